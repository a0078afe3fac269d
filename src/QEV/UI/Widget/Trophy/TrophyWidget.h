#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Properties.h"
#include "Platform/Scene/Tween.h"
#include "QEV/Model/GraphQL/Trophy.h"

#include <QColor>
#include <QImage>

namespace Velmora::QEV::UI::Widget {

/// A cell of a trophy grid that can play an entrance.
class ITweenable {
public:
    virtual Tween TweenIn(float duration, float delay) = 0;

protected:
    ~ITweenable() = default;
};

/// A trophy's medal, with or without its name, detail text and date.
class TrophyWidget : public Component, public ITweenable {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(QQuickItem*, medal)
    VIEW_STATE(QImage, imageTrimmed)
    VIEW_STATE(QString, trophyName)
    VIEW_STATE(QString, trophyDetails)
    /// Tagged text.
    VIEW_STATE(QString, trophyEarnedDate)
    VIEW_STATE(bool, detailsShown)
    VIEW_STATE(bool, dateShown)
    VIEW_STATE(bool, clickable)
    TEMPLATE_SETTING(QColor, textColor)

public:
    enum class TrophyWidgetLayout { NoDetail, NoDate, FullDetail };
    enum class TrophyContainer { RenderOnly, RecentTrophiesWidget, TrophyScreen };
    Q_ENUM(TrophyContainer)

    using Component::Component;

    /// An invalid `textColor` leaves the template's.
    Task<> Init(Model::Trophy trophy, TrophyWidgetLayout layout, TrophyContainer containerType, bool clickable = true,
                bool justEarned = false, QColor textColor = {});
    void SetDetailsLayout(TrophyWidgetLayout layout);
    void SetMedalScale(float scale) { m_medal->setScale(scale); }
    Tween TweenIn(float duration, float delay) override;
    Q_INVOKABLE void OnClicked();

private:
    Model::Trophy m_trophy;
    TrophyContainer m_container = TrophyContainer::RenderOnly;
    bool m_justEarned = false;
    Tween m_curSequence;
};

/// An empty place in the trophy case.
class TrophyPlaceholder : public Component, public ITweenable {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(QQuickItem*, content)

public:
    using Component::Component;

    Tween TweenIn(float duration, float delay) override;

private:
    Tween m_curSequence;
};

} // namespace Velmora::QEV::UI::Widget
