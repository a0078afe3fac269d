#pragma once

#include "Platform/Scene/Scrolling/ScrollView.h"
#include "QEV/UI/Screen/QevAbstractScreen.h"
#include "QEV/UI/Widget/FadeIn/ContentFadeIn.h"

#include <QQmlComponent>
#include <QSet>

namespace Velmora::QEV::UI::Screen {

/// Lists the current kid's past classes, a page at a time, under a header for each year.
class AttendanceHistoryScreen : public QevAbstractScreen {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(QQmlComponent*, entryPrefab)
    /// Is given the year as its `text`.
    TEMPLATE_PART(QQmlComponent*, yearHeaderListItem)
    TEMPLATE_PART(QQuickItem*, listContainer)
    TEMPLATE_PART(Velmora::QEV::UI::Widget::ContentFadeIn*, fadeInScript)
    TEMPLATE_PART(Velmora::ScrollView*, scrollRect)
    VIEW_STATE(bool, canLoadMore, true)
    VIEW_STATE(bool, isEmpty)

public:
    using QevAbstractScreen::QevAbstractScreen;

    void Activate(Common::App::AbstractAppState* state) override;
    Q_INVOKABLE void LoadMoreHistoryItems() { FillList(false); }

protected:
    bool OnKidSelectedEvent(const Event::KidSelectedEvent& evt) override;

private:
    /// Adds the next page or, with `clearList`, starts over with the first.
    void FillList(bool clearList);

    int m_currentPage = 0;
    QSet<int> m_yearsInList;
};

} // namespace Velmora::QEV::UI::Screen
