#pragma once

#include "Common/Manager/FocusKeeper.h"
#include "Common/UI/Dialog/AbstractDialog.h"
#include "Platform/Scene/Singleton.h"

#include <QSet>
#include <QTimer>

#include <functional>

namespace Velmora::Common::Manager {

/// Creates dialogs from their templates and keeps the queue whose head is the visible one.
/// When the queue runs empty, every dialog is destroyed.
///
/// The three requests give null when the template is missing or there is no manager. An empty `id` stands for the
/// dialog's class name; a stored dialog with that id is reset and reused.
class DialogManager : public Behaviour, public Singleton<DialogManager> {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(QQuickItem*, dialogRoot)
    /// The parent of dialogs that are pages.
    TEMPLATE_PART(QQuickItem*, pageRoot)
    TEMPLATE_SETTING(QString, templateFolder, "Common/Prefabs/Dialogs")

public:
    using AbstractDialog = UI::Dialog::AbstractDialog;
    using Direction = UI::Behavior::DrawerShowHide::Direction;

    using Behaviour::Behaviour;

    /// Puts the dialog at the end of the queue.
    template <std::derived_from<AbstractDialog> T>
    static T* QueueDialog(const QString& id = {})
    {
        return static_cast<T*>(Instance() ? Instance()->Queue(T::staticMetaObject, id) : nullptr);
    }

    /// Hides the others, which come back later, and shows the dialog; only an alert stays in front of it.
    template <std::derived_from<AbstractDialog> T>
    static Task<T*> ForceDialog(QString id = {})
    {
        co_return static_cast<T*>(Instance() ? co_await Instance()->Force(T::staticMetaObject, id) : nullptr);
    }

    /// Shows the dialog at once and destroys the one it covers, unless that is an alert.
    /// The slide itself is the business of the dialog's behaviour.
    template <std::derived_from<AbstractDialog> T>
    static Task<T*> SlideInDialog(QString id = {}, Direction = Direction::Right)
    {
        co_return static_cast<T*>(Instance() ? Instance()->SlideIn(T::staticMetaObject, id) : nullptr);
    }

    /// Slides the dialog in and hands the arguments to its `Init`.
    template <std::derived_from<AbstractDialog> T, class... Arguments>
    static Task<> SlideInAndInit(Arguments... arguments)
    {
        if (T* dialog = co_await SlideInDialog<T>())
            dialog->Init(std::move(arguments)...);
    }

    /// Whether the dialog is in the queue and not on its way out.
    bool IsQueued(const AbstractDialog* dialog) const
    {
        return m_dialogQueue.contains(dialog) && !m_closing.contains(dialog);
    }
    /// The head of the queue while it is showing or shown.
    AbstractDialog* CurrentDialog() const;
    /// True while any dialog is stored, visible or not.
    bool AnyShowing() const { return !m_dialogStore.isEmpty(); }

    Task<> Close(QPointer<AbstractDialog> dialog);
    /// Closes the dialogs that are queued now, alerts too. One that is requested meanwhile stays.
    Task<> CloseAll();
    /// Closes the dialogs that wait behind the current one.
    Task<> CloseHiddenDialogs();
    Task<> HideAllDialogs();
    /// Destroys every dialog at once.
    void CleanupDialogs();
    /// Shows the head of the queue, or cleans up when there is none.
    void EnsureDialogShowing();
    Task<> AnimateDialogFromDirection(Direction direction);
    /// What keeps the focus on a control that can be used, in dialogs and on screens.
    FocusKeeper* Focus() const { return m_focus; }
    /// Names the page in front, or else the current screen, for screen readers.
    void SetFrontTitle(const QString& title);

signals:
    void dialogShowing();
    void dialogsClosed();

protected:
    void OnCreated() override;
    /// Keeps Tab and Shift+Tab within what the current dialog leaves in reach.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AbstractDialog* GetOrCreate(const QMetaObject& type, QString id);
    AbstractDialog* Queue(const QMetaObject& type, const QString& id);
    Task<AbstractDialog*> Force(const QMetaObject& type, QString id);
    AbstractDialog* SlideIn(const QMetaObject& type, const QString& id);
    AbstractDialog* CoveredBySlideIn() const;
    void Forget(const QObject* dialog);
    void KeepFocusInDialog();
    /// What the current dialog covers: the items behind it, from its own up to the stage's. Empty without a dialog.
    QList<QQuickItem*> Covered() const;
    bool InReach(const QQuickItem* item, const QList<QQuickItem*>& covered) const;
    /// Not behind the current dialog, nor on a screen that is not the current one.
    bool InReach(const QQuickItem* item) const;
    bool ReadyForFocus(const QQuickItem* area) const;
    /// Moves the keyboard focus to the next control that is in reach, if there is one.
    bool MoveFocus(QQuickItem* from, bool forward, const std::function<bool(const QQuickItem*)>& accept);
    Qt::FocusReason FocusReason(bool forward = true) const;
    /// Takes what the dialog covers out of the accessibility tree, and gives back what it no longer covers.
    void HideCoveredFromAccessibility();

    QList<QPointer<AbstractDialog>> m_dialogQueue;
    QList<QPointer<AbstractDialog>> m_dialogStore;
    /// Dialogs on their way out. A new request for one calls its closing off.
    QSet<const QObject*> m_closing;
    /// While a forced dialog waits for the others to hide, nothing is shown or cleaned up.
    int m_forcesUnderWay = 0;
    FocusKeeper::Spot m_focusBeforeDialogs;
    FocusKeeper* m_focus = nullptr;
    QList<QPointer<QQuickItem>> m_hiddenFromAccessibility;
    QTimer m_accessibilityRefresh;
};

} // namespace Velmora::Common::Manager
