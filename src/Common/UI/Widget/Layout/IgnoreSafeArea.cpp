/*
 * Moves the top and bottom anchor margins outwards by the safe area insets and adds the same
 * amounts to the layout's padding. Each refresh, at the start and on every metrics change, works
 * from the values captured by the first one.
 */
#include "Common/UI/Widget/Layout/IgnoreSafeArea.h"

#include "Platform/Device/Display.h"

#include <QQmlProperty>

namespace Velmora::Common::UI::Widget {

void IgnoreSafeArea::OnStarted()
{
    connect(&Device::Display::Instance(), &Device::Display::metricsChanged, this, [this] { Refresh(); });
    Refresh();
}

QMargins IgnoreSafeArea::LayoutPadding() const
{
    if (!m_offsetLayoutGroup)
        return {};
    return {0, m_offsetLayoutGroup->property("topPadding").toInt(), 0,
            m_offsetLayoutGroup->property("bottomPadding").toInt()};
}

void IgnoreSafeArea::Refresh(std::optional<QMargins> basePadding)
{
    const QQmlProperty topMargin(this, "anchors.topMargin");
    const QQmlProperty bottomMargin(this, "anchors.bottomMargin");
    // Captured once, because later margins and paddings already contain the bands and would grow
    // with each refresh.
    if (!m_startOffsets) {
        m_startOffsets = QMarginsF(0, topMargin.read().toReal(), 0, bottomMargin.read().toReal());
        m_startPadding = LayoutPadding();
    }
    const auto stretch = [this](const QQmlProperty& margin, qreal offset, const char* padding, int base, qreal band) {
        // An offset of 10, a base padding of 20 and a band of 44 give a margin of -34 and a
        // padding of 64.
        margin.write(offset - band);
        if (m_offsetLayoutGroup)
            m_offsetLayoutGroup->setProperty(padding, base + int(band));
    };
    const QMargins base = basePadding.value_or(m_startPadding);
    const QMarginsF bands = Device::Display::Instance().SafeAreaInsets();
    if (m_stretchUp)
        stretch(topMargin, m_startOffsets->top(), "topPadding", base.top(), bands.top());
    if (m_stretchDown)
        stretch(bottomMargin, m_startOffsets->bottom(), "bottomPadding", base.bottom(), bands.bottom());
}

} // namespace Velmora::Common::UI::Widget

#include "moc_IgnoreSafeArea.cpp"
