#pragma once

class QObject;

namespace Velmora {

/// False for null, and for an object that was destroyed (or lies below one that was) and only awaits its deletion.
bool IsAlive(const QObject* object);

/// Makes `IsAlive` false for the object and everything below it. `Destroy` does this and the rest.
void MarkDead(QObject* object);

} // namespace Velmora
