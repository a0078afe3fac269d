#pragma once

#include "Common/Event/Events.h"
#include "QEV/UI/Dialog/QevAbstractDialog.h"
#include "QEV/UI/Widget/FadeIn/ContentFadeIn.h"
#include "QEV/UI/Widget/Standard/DisableButton.h"

#include <QQmlComponent>

namespace Velmora::QEV::UI::Dialog {

/// Base of the pages that lie over the settings screen and borrow its header bar.
class SettingsPage : public QevAbstractDialog {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using QevAbstractDialog::QevAbstractDialog;

    /// The header of the settings screen itself.
    static void AnnounceSettings();

    /// For the header's back button and the back key. The base closes the page and gives the header back.
    virtual void Btn_Back();
    void OnBackPressed() override { Btn_Back(); }

protected:
    void Announce(const QString& title);
    /// Whether the back action closes the page even when it is hidden.
    virtual bool ClosesHidden() const { return true; }

private:
    bool OnAppStateTransitionEvent(const Common::Event::AppStateTransitionEvent& evt);
};

/// The signed-in address, and the way to the membership portal.
class AccountsDialog : public SettingsPage {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, emailText)
    VIEW_STATE(bool, ctnMembership)
    VIEW_STATE(bool, btnMembership)

public:
    using SettingsPage::SettingsPage;

    void Init();
    Q_INVOKABLE void Btn_ManageMembership();

protected:
    /// A page that a forced dialog has hidden stays for when that dialog closes.
    bool ClosesHidden() const override { return false; }

private:
    QString m_manageMembershipUrl;
};

/// The links to support and to the feedback form.
class HelpDialog : public SettingsPage {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(Velmora::QEV::UI::Widget::DisableButton*, btnSupportTicket)
    TEMPLATE_PART(Velmora::QEV::UI::Widget::DisableButton*, btnFeedback)

public:
    using SettingsPage::SettingsPage;

    void Init();
    Q_INVOKABLE void Btn_SupportTicket();
    Q_INVOKABLE void Btn_Feedback();

private:
    QString m_supportTicketUrl;
    QString m_feedbackUrl;
};

/// A switch for each boolean setting of the account.
class NotificationManagementDialog : public SettingsPage {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(QQmlComponent*, notifEntryPrefab)
    TEMPLATE_PART(QQuickItem*, listContainer)
    TEMPLATE_PART(Velmora::QEV::UI::Widget::ContentFadeIn*, fadeInScript)

public:
    using SettingsPage::SettingsPage;

    void Init();
};

} // namespace Velmora::QEV::UI::Dialog
