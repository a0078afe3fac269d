#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Properties.h"
#include "QEV/Model/GraphQL/FocusReport.h"
#include "QEV/Util/ColorUtil.h"

#include <QQmlComponent>

namespace Velmora::QEV::UI::Widget {

using HomeworkReports = std::vector<Model::HomeworkReport>;

/// A figure, and how it compares with last month's.
class ValuePercentChangeCard : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, value)
    VIEW_STATE(QString, percentage)
    VIEW_STATE(QString, description)
    VIEW_STATE(bool, isIncrease)

public:
    using Component::Component;

    void Init(double figure, double percentChange, const QString& descriptionText);
};

/// A bar of practices for each week.
class HomeworkPracticeBarCard : public Component {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(QQuickItem*, trackingBarContainer)
    TEMPLATE_PART(QQmlComponent*, trackingBarPrefab)
    VIEW_STATE(QString, totalRepText)
    VIEW_STATE(bool, noAnswers)

public:
    using Component::Component;

    void Init(const HomeworkReports& reports);
};

/// The weekly practices as a line graph.
class HomeworkReportGraphCard : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, headerText)
    VIEW_STATE(QString, footerText)
    /// A point for each week: its index and its practices.
    VIEW_STATE(QVariantList, points)
    /// The extent of the axes, in weeks and in practices.
    VIEW_STATE(QSizeF, viewSize, 1, 1)
    VIEW_STATE(QColor, pointColor)
    VIEW_STATE(QColor, lineColor)
    VIEW_STATE(bool, noAnswers)

public:
    using Component::Component;

    void Init(const HomeworkReports& reports, const QString& header, const QString& footer,
              const Util::PillarColorSet& colors);

private:
    void SetupGraph(const HomeworkReports& reports);
};

/// The at-home part of a month's report.
class HomeworkReportWidget : public Component {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(Velmora::QEV::UI::Widget::HomeworkPracticeBarCard*, homeworkBarCard)
    TEMPLATE_PART(Velmora::QEV::UI::Widget::ValuePercentChangeCard*, totalPracticesCard)
    TEMPLATE_PART(Velmora::QEV::UI::Widget::ValuePercentChangeCard*, meanPracticesPerWeekCard)
    TEMPLATE_PART(Velmora::QEV::UI::Widget::HomeworkReportGraphCard*, graphCard)
    VIEW_STATE(QString, temporalDesc)
    VIEW_STATE(QString, homeworkRankingCardText)

public:
    using Component::Component;

    void Init(const QString& temporalText, int ranking, const HomeworkReports& current, const HomeworkReports& previous,
              const Util::PillarColorSet& colors);

private:
    void SetupPercentageCards(const HomeworkReports& current, const HomeworkReports& previous);
};

} // namespace Velmora::QEV::UI::Widget
