#pragma once

#include "Platform/Async/Task.h"
#include "Platform/Scene/Scrolling/ScrollView.h"

#include <deque>

namespace Velmora::QEV::UI::Widget {

/// The part of an `InfiniteScroll` list that knows nothing of its data: it moves rows from one end to the other,
/// behind a spacer that stands in for the rows scrolled past.
class RowRecycler : public QObject {
public:
    RowRecycler(ScrollView* scrollRect, QQuickItem* container);

    /// Creates the spacer and up to `maxCount` rows. Scrolling is followed from the next frame on.
    void Init(int maxCount);
    /// Moves at most one row.
    virtual void Refresh();
    /// Stops following the view and scrolls it to the top. The rows and the spacer are the host's to destroy.
    void Clear();

    /// The data indices of the first and the last row.
    int FirstIndex() const { return m_firstIndex; }
    int LastIndex() const { return m_firstIndex + int(m_currentContent.size()) - 1; }

protected:
    virtual int DataCount() const = 0;
    virtual QQuickItem* CreateRow() = 0;
    virtual void BindRow(QQuickItem* row, int dataIndex) = 0;

    bool IsNearEnd() const;
    void ReserveRoom();

private:
    Task<> StartFollowing();
    Task<> CatchUp();
    bool HasRows() const;
    bool HasGap() const;
    /// How far the rows reach beyond the view's top and bottom; negative where they leave it blank.
    double ReachAbove() const;
    double ReachBelow() const;

    void LoadPreviousEntry();
    void LoadNextEntry();
    void InitEntry(QQuickItem* row, int dataIndex);

    QPointer<ScrollView> m_scrollRect;
    QPointer<QQuickItem> m_container;
    QPointer<QQuickItem> m_offsetTop;
    std::deque<QPointer<QQuickItem>> m_currentContent;
    int m_firstIndex = 0;
    double m_spacing = 0;
    double m_lastY = 0;
    bool m_goingUp = false;
    bool m_initOngoing = false;
    bool m_moving = false;
    Task<> m_catchUp;
};

} // namespace Velmora::QEV::UI::Widget
