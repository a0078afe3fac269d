#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Properties.h"
#include "QEV/Model/GraphQL/FocusActivity.h"

#include <QColor>

namespace Velmora::QEV::UI::Widget {

/// How often an activity was practised and, on the details screen, the button that logs it.
class ActivityFooter : public Component {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_SETTING(QColor, startPracticeColor)
    TEMPLATE_SETTING(QColor, completePracticeColor)
    /// Tagged text.
    VIEW_STATE(QString, title)
    VIEW_STATE(QString, subtitle)
    VIEW_STATE(bool, subtitleShown)
    VIEW_STATE(QString, buttonText)
    VIEW_STATE(bool, buttonShown)
    VIEW_STATE(bool, buttonInteractable)
    /// Empty while there is no count to show.
    VIEW_STATE(QString, countTag)
    VIEW_STATE(QColor, countTagColor, Qt::transparent)
    VIEW_STATE(int, repsShown)
    VIEW_STATE(int, repsRequested)
    VIEW_STATE(bool, completedIcon)
    VIEW_STATE(bool, lockedIcon)

public:
    using Component::Component;

    void Init(std::shared_ptr<Model::FocusActivity> activity, Model::ActivityState activityState, bool showButton);
    /// Never true of a class activity.
    bool CheckActivityCompleted() const;

private:
    void SetState(Model::ActivityState activityState);
    void SetTexts(Model::ActivityState activityState);
    void SetCount(Model::ActivityState activityState);

    std::shared_ptr<Model::FocusActivity> m_activity;
    bool m_showButton = false;
};

} // namespace Velmora::QEV::UI::Widget
