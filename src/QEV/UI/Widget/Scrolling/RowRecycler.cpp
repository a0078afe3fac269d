#include "QEV/UI/Widget/Scrolling/RowRecycler.h"

#include "Platform/Async/Waits.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/Layout/Items.h"

#include <QScopedValueRollback>

namespace Velmora::QEV::UI::Widget {

RowRecycler::RowRecycler(ScrollView* scrollRect, QQuickItem* container)
    : m_scrollRect(scrollRect)
    , m_container(container)
{
}

void RowRecycler::Init(int maxCount)
{
    if (maxCount <= 0) {
        Log::Info(
            Format("Supplied max entry count for infinite scroll is {0}. Will not create any entries.", maxCount));
        return;
    }
    m_initOngoing = true;
    m_spacing = m_container->property("spacing").toDouble();
    m_offsetTop = new QQuickItem(m_container);
    m_offsetTop->setObjectName("OffsetTop");
    // With the spacing that follows it, it takes no room. A column skips what has no width.
    m_offsetTop->setSize({1, -m_spacing});

    for (int i = 0; i < std::min(maxCount, DataCount()); ++i)
        InitEntry(m_currentContent.emplace_back(CreateRow()), i);
    m_container->ensurePolished();
    StartFollowing();
}

Task<> RowRecycler::StartFollowing()
{
    co_await NextFrame();
    m_initOngoing = false;
    if (!HasRows())
        co_return;
    ReserveRoom();
    connect(m_scrollRect, &ScrollView::valueChanged, this, [this] {
        if (m_moving)
            return;
        Refresh();
        if (m_catchUp.IsDone())
            m_catchUp = CatchUp();
    });
}

Task<> RowRecycler::CatchUp()
{
    // The view may have come to rest several rows away from where the rows are.
    const auto moveRow = [this] {
        const int before = m_firstIndex;
        Refresh();
        return m_firstIndex != before;
    };
    do {
        co_await EndOfFrame();
        while (HasGap() && moveRow()) {}
    } while (moveRow());
}

void RowRecycler::Clear()
{
    m_currentContent.clear();
    if (!m_scrollRect)
        return;
    m_scrollRect->disconnect(this);
    m_scrollRect->StopMovement();
    m_scrollRect->SetRoomBelow(0);
    m_scrollRect->SetContentY(0);
}

bool RowRecycler::HasRows() const
{
    return !m_initOngoing && IsAlive(m_scrollRect) && IsAlive(m_offsetTop) && !m_currentContent.empty()
           && std::ranges::all_of(m_currentContent, [](const auto& row) { return IsAlive(row); });
}

bool RowRecycler::HasGap() const
{
    return HasRows() && (ReachAbove() < 0 || ReachBelow() < 0);
}

double RowRecycler::ReachAbove() const
{
    return -m_currentContent.front()->mapToItem(m_scrollRect->Viewport(), {}).y();
}

double RowRecycler::ReachBelow() const
{
    const QQuickItem* last = m_currentContent.back();
    return last->mapToItem(m_scrollRect->Viewport(), {0, last->height()}).y() - m_scrollRect->ViewportHeight();
}

bool RowRecycler::IsNearEnd() const
{
    return HasRows() && ReachBelow() <= m_currentContent.back()->height();
}

void RowRecycler::Refresh()
{
    if (m_moving || !HasRows())
        return;
    const QScopedValueRollback moving(m_moving, true);
    if (const double y = m_scrollRect->ContentY(); y != m_lastY)
        m_goingUp = y < m_lastY;

    // With few rows the view is near both ends at once. A row moves only when it is out of sight, and only against
    // the scrolling or into a gap, or it would go back and forth without end.
    const double firstHeight = m_currentContent.front()->height();
    const double lastHeight = m_currentContent.back()->height();
    // Near the top when the view's top is no further down the content than the first row's height beyond the spacer.
    const bool nearTop = m_scrollRect->ContentY() <= firstHeight + m_offsetTop->height();
    const bool needsPrevious = ReachAbove() < 0 || (m_goingUp && nearTop);
    const bool needsNext = ReachBelow() < 0 || (!m_goingUp && IsNearEnd());
    if (needsPrevious && m_firstIndex > 0 && ReachBelow() >= lastHeight + m_spacing)
        LoadPreviousEntry();
    else if (needsNext && LastIndex() < DataCount() - 1 && ReachAbove() >= firstHeight + m_spacing)
        LoadNextEntry();
    m_lastY = m_scrollRect->ContentY();
}

void RowRecycler::LoadPreviousEntry()
{
    QQuickItem* row = m_currentContent.back();
    m_currentContent.pop_back();
    m_currentContent.emplace_front(row);
    row->stackAfter(m_offsetTop);
    InitEntry(row, --m_firstIndex);

    // A row may come back with another height than it left with. The spacer must still run out exactly at the first
    // element, so the view takes up the difference.
    const double shrunk = m_offsetTop->height() - row->height() - m_spacing;
    const double height = m_firstIndex == 0 ? -m_spacing : std::max(shrunk, 1.0);
    const double y = m_scrollRect->ContentY() + height - shrunk;
    m_offsetTop->setHeight(height);
    ReserveRoom();
    if (std::abs(height - shrunk) >= 1)
        m_scrollRect->SetContentY(y);
}

void RowRecycler::LoadNextEntry()
{
    QQuickItem* row = m_currentContent.front();
    row->stackAfter(m_currentContent.back());
    m_currentContent.pop_front();
    m_currentContent.emplace_back(row);
    ++m_firstIndex;
    m_offsetTop->setHeight(m_offsetTop->height() + row->height() + m_spacing);
    InitEntry(row, LastIndex());
    ReserveRoom();
}

void RowRecycler::InitEntry(QQuickItem* row, int dataIndex)
{
    BindRow(row, dataIndex);
    RebuildLayout(row);
}

void RowRecycler::ReserveRoom()
{
    if (!HasRows())
        return;
    // A fling is cut to the room there is when it starts, so the rows to come are counted in at the average height.
    double heights = 0;
    for (const auto& row : m_currentContent)
        heights += row->height() + m_spacing;
    const double room = heights / double(m_currentContent.size()) * (DataCount() - 1 - LastIndex());
    // The view pulls back at once from beyond its end: the extent must not dip between the two changes.
    m_scrollRect->SetRoomBelow(room + heights);
    m_container->ensurePolished();
    m_scrollRect->SetRoomBelow(room);
}

} // namespace Velmora::QEV::UI::Widget
