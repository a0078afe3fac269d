#pragma once

#include "Platform/Scene/Scrolling/ScrollView.h"
#include "QEV/UI/Screen/QevAbstractScreen.h"
#include "QEV/UI/Widget/Roadmap/PathCreator.h"
#include "QEV/UI/Widget/Roadmap/RoadmapTags.h"
#include "QEV/UI/Widget/Standard/LoaderWidget.h"

#include <QColor>
#include <QQmlComponent>

namespace Velmora::QEV::UI::Screen {

/// Shows the programme's monthly foci along a winding road, which fills down to this month.
class RoadmapScreen : public QevAbstractScreen {
    Q_OBJECT
    QML_ELEMENT
    /// The parent of the tags, at the road's origin.
    TEMPLATE_PART(QQuickItem*, listContainer)
    TEMPLATE_PART(QQmlComponent*, roadMapTagLeft)
    TEMPLATE_PART(QQmlComponent*, roadMapTagRight)
    TEMPLATE_PART(QQmlComponent*, roadmapYearTag)
    TEMPLATE_PART(Velmora::ScrollView*, parallaxScrollRect)
    TEMPLATE_PART(Velmora::ScrollView*, mainScrollRect)
    TEMPLATE_PART(Velmora::QEV::UI::Widget::PathCreator*, pathCreator)
    TEMPLATE_PART(Velmora::QEV::UI::Widget::LoaderWidget*, loader)
    TEMPLATE_SETTING(double, parallaxSpeed, 0.5)
    TEMPLATE_SETTING(double, tagOffset, 42)
    TEMPLATE_SETTING(int, horizontalSize, 250)
    TEMPLATE_SETTING(int, verticalSize, 200)
    TEMPLATE_SETTING(QPointF, startPos, -125, 20)
    TEMPLATE_SETTING(QColor, backgroundColor, 245, 246, 247)
    TEMPLATE_SETTING(QColor, textColor, 9, 9, 9)
    VIEW_STATE(double, listHeight)
    /// The road's y, which is negative, down to which it is filled.
    VIEW_STATE(double, fillRate)
    VIEW_STATE(bool, isEmpty)
    VIEW_STATE(bool, hasFailed)

public:
    using QevAbstractScreen::QevAbstractScreen;

    void Activate(Common::App::AbstractAppState* state) override;
    void BackButton();
    Q_INVOKABLE void MoveParallaxBackground();
    /// Replaces the road with the current kid's. Of overlapping loads the newest wins.
    Q_INVOKABLE Velmora::Task<> LoadRoadMap();

protected:
    bool OnKidSelectedEvent(const Event::KidSelectedEvent& evt) override;
    void Update() override;

private:
    using Entries = std::vector<Model::RoadMapEntry>;

    /// Nothing when a request failed.
    Task<std::optional<Entries>> LoadRoadmapData();
    void BuildRoad();
    void LoadRoadTag(qsizetype index);
    void LoadRoadYearTag(const Widget::RoadMapYearEntry& yearEntry);
    void ClearData();

    /// Empty while the programme has to be looked up from the kid's foci.
    QString m_programID;
    Entries m_roadMapDataList;
    Widget::RoadLayout m_road;
    QPointF m_thisMonthsTagPos;
    double m_animationStart = 0;
    qsizetype m_nextTag = 0;
    int m_newestLoad = 0;
};

} // namespace Velmora::QEV::UI::Screen
