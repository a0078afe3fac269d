#pragma once

#include "Common/Event/Events.h"
#include "Common/Manager/DialogManager.h"
#include "QEV/UI/Dialog/QevAbstractDialog.h"
#include "QEV/UI/Widget/FadeIn/ContentFadeIn.h"
#include "QEV/UI/Widget/Standard/DisableButton.h"

namespace Velmora::QEV::UI::Dialog {

/// A page over the settings screen, which lends the header bar its title and its back action.
class SettingsPage : public QevAbstractDialog {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using QevAbstractDialog::QevAbstractDialog;

    static void AnnounceSettingsHeader();

    /// Slides a page in and hands `arguments` to its `Init`.
    template <class Page, class... Arguments>
    static Task<> SlideIn(Arguments... arguments)
    {
        if (Page* page = co_await Common::Manager::DialogManager::SlideInDialog<Page>())
            page->Init(arguments...);
    }

    /// Gives the header back to the settings screen and closes the page.
    void CloseDialog();
    /// Also what the header's back button does.
    void OnBackPressed() override { CloseDialog(); }

protected:
    void OnCreated() override;
    void AnnounceHeader(const QString& title);

    /// Set once the parent has gone back, while the page may still be sliding out.
    bool m_left = false;

private:
    bool OnAppStateTransition(const Common::Event::AppStateTransitionEvent& evt);
};

/// The signed-in address and the way to the membership site.
class AccountsDialog : public SettingsPage {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, emailText)
    VIEW_STATE(bool, membershipShown)
    VIEW_STATE(QString, manageMembershipUrl)

public:
    using SettingsPage::SettingsPage;

    void Init();
    Q_INVOKABLE void Btn_ManageMembership();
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

/// A switch for each of the account's on/off settings.
class NotificationManagementDialog : public SettingsPage {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(QQmlComponent*, notifEntryPrefab)
    TEMPLATE_PART(QQuickItem*, listContainer)
    TEMPLATE_PART(Velmora::QEV::UI::Widget::ContentFadeIn*, fadeInScript)
    VIEW_STATE(bool, isEmpty, true)

public:
    using SettingsPage::SettingsPage;

    void Init();
};

} // namespace Velmora::QEV::UI::Dialog
