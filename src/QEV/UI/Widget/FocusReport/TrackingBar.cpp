/*
 * Builds a labelled row of segments, each of which fades to its filled or empty colour, and sets
 * up numbered pips.
 */
#include "QEV/UI/Widget/FocusReport/TrackingBar.h"

#include "Common/Util/TransformExtensions.h"
#include "Platform/Scene/Templates.h"

namespace Velmora::QEV::UI::Widget {

void TrackingSegment::TurnTo(const QColor& color)
{
    // A fade still running would go on writing the same colour.
    m_curTween.Kill();
    m_curTween = Tweens::Property(m_fillImage, "color", color, m_tweenTime);
}

void TrackingBar::Init(int totalSegments, int filledSegments, const QString& labelText)
{
    m_label = labelText;
    Common::Util::TransformExtensions::DestroyAllChildren(m_segmentContainer);
    // The total bounds the row: 7 filled of 5 gives five filled segments.
    for (int i = 0; i < totalSegments; ++i) {
        auto* segment = Instantiate<TrackingSegment>(m_segmentPrefab, m_segmentContainer);
        i < filledSegments ? segment->Fill() : segment->Empty();
    }
}

void TrackingPip::Init(int index, bool toggled)
{
    m_indexText = QString::number(index);
    m_checked = toggled;
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_TrackingBar.cpp"
