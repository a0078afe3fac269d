#pragma once

#include "QEV/UI/Widget/Trophy/TrophyWidget.h"

#include <QQmlComponent>

namespace Velmora::QEV::UI::Widget {

/// The current kid's newest trophies, with a way to the trophy case.
class LatestTrophiesWidget : public Component {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(QQuickItem*, trophyContainer)
    TEMPLATE_PART(QQmlComponent*, trophyWidget)

public:
    static constexpr size_t NUMBER_OF_TROPHIES_TO_SHOW = 3;

    using Component::Component;

    Task<> Init();
    Q_INVOKABLE void OnTrophyCaseButton();
};

/// The trophy case's grid, in which placeholders complete the last row and add another.
class TrophyShowcaseContainerWidget : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int columns READ Columns CONSTANT)
    TEMPLATE_PART(QQmlComponent*, trophyWidget)
    TEMPLATE_PART(QQmlComponent*, placeholderPrefab)
    TEMPLATE_PART(QQuickItem*, trophiesContainer)
    TEMPLATE_SETTING(double, logMultiplier, 1)
    TEMPLATE_SETTING(double, tweenTime)
    VIEW_STATE(int, trophyCount)
    VIEW_STATE(bool, noTrophyContent)

public:
    static constexpr int GRID_LAYOUT_COLUMNS = 3;
    static constexpr size_t MAX_TWEENABLES = 20;

    using Component::Component;

    static int Columns() { return GRID_LAYOUT_COLUMNS; }
    void Init(const std::vector<Model::Trophy>& trophies);
    void TweenItems();
    /// Ends the entrances with every cell in place.
    void KillTweens();

private:
    std::vector<ITweenable*> m_tweenables;
    std::vector<Tween> m_entrances;
};

/// Newest first; empty without a kid.
std::vector<Model::Trophy> CurrentKidsTrophies();

} // namespace Velmora::QEV::UI::Widget
