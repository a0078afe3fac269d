#pragma once

#include "QEV/Model/GraphQL/MonthlyFocus.h"
#include "QEV/UI/Screen/QevAbstractScreen.h"
#include "QEV/UI/Widget/Focus/FocusTags.h"
#include "QEV/UI/Widget/Scrolling/AutoCompletingScrollRect.h"
#include "QEV/UI/Widget/Scrolling/SwipableContentFeedContainer.h"
#include "QEV/UI/Widget/Scrolling/Swipe.h"
#include "QEV/UI/Widget/Selector/SelectableItemSelector.h"
#include "QEV/UI/Widget/Standard/AvatarImage.h"
#include "QEV/UI/Widget/Standard/LoaderWidget.h"

#include <QQmlComponent>

namespace Velmora::QEV::UI::Screen {

/// The current kid's monthly focus: a header in the pillar's colours over a page of activities for each week.
class FocusScreen : public QevAbstractScreen {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(QQuickItem*, contentCanvas)
    TEMPLATE_PART(Velmora::QEV::UI::Widget::AutoCompletingScrollRect*, pageScroll)
    TEMPLATE_PART(Velmora::QEV::UI::Widget::PillarTagWidget*, pillarWidget)
    TEMPLATE_PART(Velmora::QEV::UI::Widget::SwipableContentFeedContainer*, feedContainer)
    /// Turns the pages while they leave their drags to the page scroll.
    TEMPLATE_PART(Velmora::QEV::UI::Widget::Swipe*, weekSwipe)
    TEMPLATE_PART(Velmora::QEV::UI::Widget::SelectableItemSelector*, pipSelector)
    TEMPLATE_PART(Velmora::QEV::UI::Widget::AvatarImage*, avatarImage)
    TEMPLATE_PART(QQmlComponent*, activityWidgetPrefab)
    TEMPLATE_PART(Velmora::QEV::UI::Widget::LoaderWidget*, loader)
    TEMPLATE_SETTING(QString, noFocusTitle)
    TEMPLATE_SETTING(QString, noFocusMessage)
    VIEW_STATE(QString, monthText)
    VIEW_STATE(QString, programName)
    VIEW_STATE(QString, titleText)
    VIEW_STATE(QString, goalText)
    VIEW_STATE(QStringList, weekLabels)
    VIEW_STATE(int, currentWeekIndex)
    VIEW_STATE(QColor, primaryColor, Qt::black)
    VIEW_STATE(QColor, secondaryColor, Qt::white)
    VIEW_STATE(bool, programSelectorShown)
    VIEW_STATE(bool, isRoadmapEnabled)
    VIEW_STATE(bool, noFocusData)
    /// What is on show may be another kid's, and must not be used.
    VIEW_STATE(bool, isStale, true)
    /// 1 with the header in full, 0 once it has been scrolled away.
    VIEW_STATE(double, headerExpansion, 1)

public:
    using QevAbstractScreen::QevAbstractScreen;

    void Activate(Common::App::AbstractAppState* state) override;

    Q_INVOKABLE void OnPageScrollValueChanged(QPointF position);
    Q_INVOKABLE void OnFeedContentScrollTopOut() { m_pageScroll->ForceToTop(); }
    Q_INVOKABLE void ProfileButton();
    Q_INVOKABLE void FocusSelectorDialog();
    Q_INVOKABLE void Btn_Roadmap();

protected:
    bool OnKidSelectedEvent(const Event::KidSelectedEvent& evt) override;

private:
    enum class FocusDataState { WorkableData, NoFocusData };

    Task<> LoadFirstContent();
    /// Of overlapping refreshes only the newest shows its result.
    Task<> RefreshContent(bool getNewFocuses);
    /// Empty after a failure; nothing when the parent is being signed out.
    Task<std::optional<Model::MonthlyFocusList>> GetFocusContent();
    void ShowCurrentFocus();
    void SelectNewFocus(int index);
    void SetDataState(FocusDataState dataState);
    void SetNoFocusText();
    void SetImage();
    void SetupHeader(const Model::MonthlyFocus& focus);
    void SetupWeeks(const Model::MonthlyFocus& focus);
    void CreateActivityWidgets(const Model::MonthlyFocus& focus, const Model::FocusWeeklyContent& week,
                               QQuickItem* page);
    void SetRouteToParent(bool route);

    Model::MonthlyFocusList m_focuses;
    int m_focusIndex = 0;
    int m_newestRefresh = 0;
};

} // namespace Velmora::QEV::UI::Screen
