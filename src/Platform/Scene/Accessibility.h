#pragma once

class QObject;

namespace Velmora {

/// The item's `Accessible` attached object, the one that Qt's bridge to the platform reads; null when the item has
/// none. None is made for it, since an item with one becomes a node of the accessibility tree.
QObject* AccessibleOf(const QObject* item);

/// Has screen readers hear each item as the kind that its `Accessible` names, and an item that is not enabled as
/// unavailable, neither of which Qt 6.4 does on its own. An item that the bridge has met already keeps what Qt made for
/// it, so the stage calls this before it shows anything.
void HearItemsAsDeclared();

} // namespace Velmora
