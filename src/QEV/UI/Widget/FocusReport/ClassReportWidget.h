/*
 * Declares the three levels of a class report, from the whole down to a single answer. Data goes
 * down through the Init calls, and each level offers its results to the template as view state.
 * The template has to supply the containers and prefabs before the upper two levels are
 * initialised.
 */
#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Properties.h"
#include "QEV/Model/GraphQL/FocusReport.h"
#include "QEV/Util/ColorUtil.h"

#include <QQmlComponent>

namespace Velmora::QEV::UI::Widget {

/// One week's answer in a report.
class SurveyReportAnswerWidget : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, indexLabel)
    VIEW_STATE(QString, answerText)
    VIEW_STATE(QColor, color, Qt::transparent)

public:
    using Component::Component;

    // The tint is taken by value, as its alpha is changed before use.
    void Init(const Model::UserAnswer& answer, QColor tint, const QString& label);
};

/// What the parent answered about one class activity, week by week.
class ClassReportActivitySurveyCard : public Component {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(QQuickItem*, answerContainer)
    TEMPLATE_PART(QQmlComponent*, answerPrefab)
    VIEW_STATE(QString, summaryText)
    VIEW_STATE(bool, noAnswers)

public:
    using Component::Component;

    // Only the secondary colour of the set is used, for the answer rows.
    void Init(const Model::ClassSurveyReport& report, const Util::PillarColorSet& colors);
};

/// The in-class part of a month's report.
class ClassReportWidget : public Component {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(QQuickItem*, surveyCardContainer)
    TEMPLATE_PART(QQmlComponent*, surveyCardPrefab)
    VIEW_STATE(QString, temporalDescription)

public:
    using Component::Component;

    // An empty list changes nothing, not even the description.
    void Init(const QString& temporalText, const std::vector<Model::ClassSurveyReport>& reports,
              const Util::PillarColorSet& colors);
};

} // namespace Velmora::QEV::UI::Widget
