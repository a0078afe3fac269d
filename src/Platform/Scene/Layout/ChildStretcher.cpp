#include "Platform/Scene/Layout/ChildStretcher.h"

#include <QPointer>

namespace Velmora {
namespace {

/// QQuickItem tells only its subclasses whether a width was ever set.
struct WidthProbe : QQuickItem {
    static bool IsSet(const QQuickItem* item) { return (item->*&WidthProbe::widthValid)(); }
};

} // namespace

void ChildStretcher::componentComplete()
{
    connect(m_container, &QQuickItem::childrenChanged, this, &ChildStretcher::Stretch);
    connect(this, &ChildStretcher::widthChanged, this, &ChildStretcher::Stretch);
    Stretch();
}

void ChildStretcher::Stretch()
{
    if (m_width <= 0)
        return;
    const auto previous = std::exchange(m_givenWidths, {});
    QList<QPointer<QQuickItem>> stretched;
    for (QQuickItem* child : m_container->childItems()) {
        if (!WidthProbe::IsSet(child) || previous.value(child, -1) == child->width()) {
            m_givenWidths.insert(child, m_width);
            stretched.append(child);
        }
    }
    // A child may answer its new width by adding or removing siblings.
    for (const auto& child : stretched) {
        if (child)
            child->setWidth(m_width);
    }
}

} // namespace Velmora

#include "moc_ChildStretcher.cpp"
