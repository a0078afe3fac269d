#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Properties.h"
#include "QEV/Model/GraphQL/FocusActivity.h"

#include <QColor>

namespace Velmora::QEV::UI::Widget {

/// Says whether an activity is yet to come, in progress or complete.
class ActivityStatusTagWidget : public Component {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_SETTING(bool, showWhenNotAvailable)
    VIEW_STATE(bool, notAvailableTag)
    VIEW_STATE(bool, inProgressTag)
    VIEW_STATE(bool, completeTag)
    /// Tagged text.
    VIEW_STATE(QString, notAvailableText)

public:
    using Component::Component;

    void SetState(Model::ActivityState activityState, const QString& notAvailableMessage = {});
};

/// Names a pillar, with its icon, or a sub-pillar. Without either it hides.
class PillarTagWidget : public Component {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_SETTING(bool, changeColor, true)
    VIEW_STATE(QString, text)
    VIEW_STATE(bool, characterIcon)
    VIEW_STATE(bool, physicalIcon)
    VIEW_STATE(bool, mentalIcon)
    VIEW_STATE(QColor, color, Qt::black)

public:
    using Component::Component;

    void SetPillar(const std::optional<Model::FocusPillar>& pillar);
    void SetPillar(const std::optional<Model::FocusSubpillar>& subpillar);
    /// Without a text the tag has the pillar's own name.
    void SetPillar(Common::Model::Pillar pillar, const std::optional<QString>& displayText);
    void SetColors(const QColor& tint);

private:
    void Show(const QString& name, Common::Model::Pillar colors, Common::Model::Pillar icon);
};

/// A coach's advice on an activity.
class CoachTipWidget : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, tip)

public:
    using Component::Component;

    void Init(const QString& coachTip) { m_tip = coachTip; }
};

} // namespace Velmora::QEV::UI::Widget
