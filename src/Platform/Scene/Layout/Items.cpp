#include "Platform/Scene/Layout/Items.h"

namespace Velmora {

void RebuildLayout(QQuickItem* item)
{
    if (!item)
        return;
    // Widths are handed down, and heights come back up.
    item->ensurePolished();
    for (QQuickItem* child : item->childItems())
        RebuildLayout(child);
    item->ensurePolished();
}

} // namespace Velmora
