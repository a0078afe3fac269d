#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Properties.h"
#include "QEV/Model/GraphQL/Kid.h"

#include <QColor>

namespace Velmora::QEV::UI::Widget {

/// The classes that a kid still needs for the next level and the next rank.
class ProgressMeterCard : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, txtNumClassesLevelUpLabel)
    VIEW_STATE(QString, txtNumClassesLevelUpValue)
    VIEW_STATE(QString, txtNumClassesRankUpLabel)
    VIEW_STATE(QString, txtNumClassesRankUpValue)
    VIEW_STATE(double, levelupProgress)
    VIEW_STATE(double, rankupProgress)
    VIEW_STATE(QColor, currentRankColor)
    VIEW_STATE(QColor, nextRankColor)
    /// Without the rank list the meters would have nothing true to show.
    VIEW_STATE(bool, ranksKnown, true)

public:
    using Component::Component;

    void Init(const std::shared_ptr<Model::Kid>& kid);
};

/// The progress through one level of a rank.
class LevelBarItem : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, txtLevelVal)
    VIEW_STATE(double, fillAmount)

public:
    using Component::Component;

    void Init(int level, float progress);
};

} // namespace Velmora::QEV::UI::Widget
