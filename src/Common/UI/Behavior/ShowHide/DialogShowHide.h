#pragma once

#include "Platform/Scene/Behaviour.h"
#include "Platform/Scene/Tween.h"

#include <QQuickItem>

namespace Velmora::Common::UI::Behavior {

/// Animates the dialog in whose template it is declared, and reports the end of each animation to it.
/// A behaviour without a target reports the end at once.
class AbstractDialogShowHide : public Behaviour {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using Behaviour::Behaviour;

    virtual void Show() = 0;
    virtual void Hide() = 0;

    Q_INVOKABLE void ReportEnd(bool shown) const;

protected:
    /// Plays `tween` in place of the one before, and reports its end.
    void Play(const Tween& tween, bool show);

private:
    Tween m_tween;
};

/// Sets "bShow" on an object of the template, whose animations call `ReportEnd`.
class AnimatorShowHide : public AbstractDialogShowHide {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_SETTING(QObject*, animator)

public:
    using AbstractDialogShowHide::AbstractDialogShowHide;

    void Show() override { Set(true); }
    void Hide() override { Set(false); }

private:
    void Set(bool show);
};

/// Fades a dialog in and out.
class FadeInShowHide : public AbstractDialogShowHide {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_SETTING(QQuickItem*, canvasGroup)
    TEMPLATE_SETTING(double, duration, 1)
    TEMPLATE_SETTING(QEasingCurve, showEase, QEasingCurve::InOutCubic)
    TEMPLATE_SETTING(QEasingCurve, hideEase, QEasingCurve::InOutCubic)

public:
    using AbstractDialogShowHide::AbstractDialogShowHide;

    void Show() override;
    void Hide() override;

protected:
    void OnCreated() override;
};

/// Grows a dialog's content from nothing, and shrinks it away.
class PopupShowHide : public AbstractDialogShowHide {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_SETTING(QQuickItem*, content)
    TEMPLATE_SETTING(double, endScale, 1)
    TEMPLATE_SETTING(double, duration, 1)
    TEMPLATE_SETTING(QEasingCurve, showEase, QEasingCurve::InOutCubic)
    TEMPLATE_SETTING(QEasingCurve, hideEase, QEasingCurve::InOutCubic)

public:
    using AbstractDialogShowHide::AbstractDialogShowHide;

    void Show() override;
    void Hide() override;
};

/// Slides a dialog's content in from one edge of its parent. The content has a size but no anchor along that axis.
class DrawerShowHide : public AbstractDialogShowHide {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class Direction { Right, Left, Bottom, Top };
    Q_ENUM(Direction)

    TEMPLATE_SETTING(QQuickItem*, drawerContent)
    TEMPLATE_SETTING(QEasingCurve, curve, QEasingCurve::InOutCubic)
    /// Slides per second.
    TEMPLATE_SETTING(double, speed, 2)
    TEMPLATE_SETTING(double, targetPosOffset, 0)
    TEMPLATE_SETTING(Direction, direction, Direction::Right)
    TEMPLATE_SETTING(bool, adjustForSafeArea, false)

public:
    using AbstractDialogShowHide::AbstractDialogShowHide;

    void Show() override;
    void Hide() override { Slide(false); }

protected:
    void OnCreated() override;

private:
    void Slide(bool show);
    void Place();
    double SafeAreaOffset() const;

    /// 0 is just outside the edge, 1 in place. A fraction, so that the drawer keeps its place when sizes change.
    double m_openness = 0;
};

} // namespace Velmora::Common::UI::Behavior
