#include "Platform/Scene/ArrowKeys.h"

#include <QQuickItem>

namespace Velmora {
namespace {

QObject* GroupOf(const QQuickItem* item)
{
    return item->property("arrowGroup").value<QObject*>();
}

} // namespace

bool ArrowKeys::Move(QQuickItem* from, bool forward)
{
    QObject* group = from ? GroupOf(from) : nullptr;
    if (!group)
        return false;
    // The chain goes round the whole window, so it comes back to `from` once it has passed every control.
    for (QQuickItem* item = from->nextItemInFocusChain(forward); item && item != from;
         item = item->nextItemInFocusChain(forward)) {
        if (GroupOf(item) == group && item->isVisible() && item->isEnabled()) {
            item->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

} // namespace Velmora
