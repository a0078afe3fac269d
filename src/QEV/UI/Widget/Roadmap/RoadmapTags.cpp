/*
 * Fills the road's month and year tags from their entries and pops them up from nothing. A month
 * tag keeps its entry, from which a click later opens the detail dialog.
 */
#include "QEV/UI/Widget/Roadmap/RoadmapTags.h"

#include "Common/Manager/DialogManager.h"
#include "Platform/Async/Clock.h"
#include "Platform/Scene/Layout/Items.h"
#include "Platform/Scene/Tween.h"
#include "QEV/Manager/DataManager.h"
#include "QEV/UI/Dialog/Roadmap/RoadMapDetailDialog.h"
#include "QEV/Util/QevAnalyticUtils.h"

namespace Velmora::QEV::UI::Widget {

namespace {

constexpr double MaxTagWidth = 320;

void AnimateTag(QQuickItem* tag)
{
    Tweens::Scale(tag, 1, 1).From(0.0).SetEase(QEasingCurve::OutBounce);
}

} // namespace

RoadMapStatus StatusOf(const Model::RoadMapEntry& entry)
{
    // Pairs compare the year first, so December 2023 lies before January 2024. An invalid date
    // reads as year 0, month 0 and counts as past.
    const auto monthOf = [](const QDateTime& time) { return std::pair(time.date().year(), time.date().month()); };
    const auto month = monthOf(entry.FocusDate);
    const auto thisMonth = monthOf(Clock::Now());
    return month == thisMonth  ? RoadMapStatus::Current
           : month < thisMonth ? RoadMapStatus::Past
                               : RoadMapStatus::Upcoming;
}

int PillarIndexOf(const Model::RoadMapEntry& entry)
{
    return int(entry.Pillar ? entry.Pillar->Type : Common::Model::Pillar::None);
}

void RoadmapMonthlyTag::Init(QPointF roadPoint, const Model::RoadMapEntry& entry)
{
    // The road's y grows upwards and the scene's downwards: (40, -150) becomes (40, 150).
    m_anchorPoint = QPointF(roadPoint.x(), -roadPoint.y());
    // The click handler needs the entry after this call, when the caller's reference may be gone.
    m_roadMapEntryData = entry;
    AnimateTag(this);
    m_txtStatus = entry.Pillar ? entry.Pillar->DisplayName : QString();
    m_txtTitle = entry.Title;
    m_txtMonth = entry.TemporalDescription;
    m_status = int(StatusOf(entry));
    m_pillar = PillarIndexOf(entry);
    if (StatusOf(entry) == RoadMapStatus::Current)
        m_avatarImage->SetImageFromKid(Manager::DataManager::SelectedKid());
    // Must follow the texts, since the width is taken from them.
    ResizeTag();
}

void RoadmapMonthlyTag::ResizeTag()
{
    RebuildLayout(this);
    // A tag 250 wide stays so, while one of 400 is cut to 320.
    setWidth(std::min(implicitWidth(), MaxTagWidth));
}

void RoadmapMonthlyTag::Btn_LoadDialog()
{
    Util::QevAnalyticUtils::LogRoadmapDetailViewed(&m_roadMapEntryData);
    // The view is logged even if no dialog is obtained.
    if (auto* dialog = Common::Manager::DialogManager::QueueDialog<Dialog::RoadMapDetailDialog>())
        dialog->Init(m_roadMapEntryData);
}

void RoadmapYearlyTag::Init(const RoadMapYearEntry& yearEntry)
{
    m_anchorPoint = QPointF(yearEntry.roadMapPoint.x(), -yearEntry.roadMapPoint.y());
    m_txtTitle = QString::number(yearEntry.date.date().year());
    AnimateTag(this);
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_RoadmapTags.cpp"
