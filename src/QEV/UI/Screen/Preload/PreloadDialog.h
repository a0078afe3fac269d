#pragma once

#include "QEV/UI/Dialog/QevAbstractDialog.h"

namespace Velmora::QEV::UI::Dialog {

/// The splash: plays the logo, waits until the app can choose its first screen, and swipes away.
class PreloadDialog : public QevAbstractDialog {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(QQuickItem*, container)
    TEMPLATE_PART(QQuickItem*, errorContainer)
    /// Shown while a kept sign-in cannot reach the backend; it offers to try again.
    TEMPLATE_PART(QQuickItem*, unreachableContainer)
    TEMPLATE_SETTING(double, secondsUntilLoadExpires, 60)
    // The texts of the beta notice.
    TEMPLATE_SETTING(QString, title)
    TEMPLATE_SETTING(QString, instructions)
    TEMPLATE_SETTING(QString, helpPrompt)
    TEMPLATE_SETTING(QString, supportEmailSubject)
    TEMPLATE_SETTING(QString, actionButtonMessage)
    VIEW_STATE(QString, studioText)
    // Each starts one of the template's animations, which reports its end.
    VIEW_STATE(bool, showLogo)
    VIEW_STATE(bool, showText)
    VIEW_STATE(bool, showSwipe)

public:
    using QevAbstractDialog::QevAbstractDialog;

    /// `transition` runs once loading has succeeded, as the swipe begins.
    void Init(std::function<void()> transition);
    void OnBackPressed() override {}

    Q_INVOKABLE void OnLogoAnimationComplete();
    Q_INVOKABLE Velmora::Task<> OnTextAnimationComplete();
    Q_INVOKABLE void OnSwipeAnimationComplete();
    Q_INVOKABLE void GoToLogin();
    /// Loads the kept sign-in's profile again, and waits as at the start.
    Q_INVOKABLE void TryAgain();

private:
    void ApplyCachedStudioName();
    void OnLoadFail(QQuickItem* panel);
    void QueueBetaDialog();

    std::function<void()> m_transitionAction;
    QString m_studioName;
};

} // namespace Velmora::QEV::UI::Dialog
