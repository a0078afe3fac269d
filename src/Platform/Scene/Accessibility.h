#pragma once

class QObject;

namespace Velmora {

/// The item's `Accessible` attached object, the one that Qt's bridge to the platform reads; null when the item has
/// none. None is made for it, since an item with one becomes a node of the accessibility tree.
QObject* AccessibleOf(const QObject* item);

} // namespace Velmora
