#include "Common/Manager/DialogManager.h"

#include "Common/Manager/AppStateManager.h"
#include "Common/UI/Screen/AbstractScreen.h"
#include "Common/Util/TransformExtensions.h"
#include "Platform/Core/Guarded.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/Accessibility.h"
#include "Platform/Scene/Stage.h"
#include "Platform/Scene/Templates.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QQmlProperty>
#include <QQuickWindow>

namespace Velmora::Common::Manager {

using UI::Dialog::AbstractDialog;

void DialogManager::OnCreated()
{
    QQuickWindow* window = Stage::Instance()->Window();
    connect(window, &QQuickWindow::activeFocusItemChanged, this, &DialogManager::KeepFocusInDialog,
            Qt::QueuedConnection);
    window->installEventFilter(this);
    m_focus = new FocusKeeper(window,
                              {.front = [this]() -> QQuickItem* {
                                   if (AbstractDialog* dialog = CurrentDialog())
                                       return dialog;
                                   return AppStateManager::GetCurrentScreen();
                               },
                               .ready = [this](const QQuickItem* area) { return ReadyForFocus(area); },
                               .inReach = [this](const QQuickItem* item) { return InReach(item); }},
                              this);
    m_accessibilityRefresh.setInterval(250);
    connect(&m_accessibilityRefresh, &QTimer::timeout, this, &DialogManager::HideCoveredFromAccessibility);
}

bool DialogManager::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
        m_focus->SetKeyboardInUse(false);
        break;
    case QEvent::KeyPress: {
        m_focus->SetKeyboardInUse(true);
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (!tab || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            break;
        // The user moves the focus on himself: nothing is waited for any more.
        m_focus->Cancel();
        const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
        if (!CurrentDialog()) {
            // Qt would start again at the window's first item, as if the control that went had never been there.
            QQuickItem* start = m_focus->TabStart();
            return start && MoveFocus(start, forward, [this](const QQuickItem* item) { return InReach(item); });
        }
        // Qt moves on from the window's first item when the focused one is no control, which is behind the dialog.
        const QList<QQuickItem*> covered = Covered();
        QQuickItem* focused = Stage::Instance()->Window()->activeFocusItem();
        if (!focused || !InReach(focused, covered))
            focused = CurrentDialog();
        MoveFocus(focused, forward, [&](const QQuickItem* item) { return InReach(item, covered); });
        return true;
    }
    default:
        break;
    }
    return Behaviour::eventFilter(watched, event);
}

QList<QQuickItem*> DialogManager::Covered() const
{
    QList<QQuickItem*> covered;
    QQuickItem* stage = Stage::Instance()->Window()->contentItem();
    for (QQuickItem* item = CurrentDialog(); item && item != stage && item->parentItem(); item = item->parentItem()) {
        const QList<QQuickItem*> siblings = item->parentItem()->childItems();
        const qsizetype index = siblings.indexOf(item);
        for (qsizetype other = 0; other < siblings.size(); ++other) {
            const QQuickItem* sibling = siblings[other];
            const bool behind
                = sibling->z() < item->z() || (sibling->z() == item->z() && other < index && sibling != item);
            if (behind)
                covered << siblings[other];
        }
    }
    return covered;
}

bool DialogManager::InReach(const QQuickItem* item, const QList<QQuickItem*>& covered) const
{
    return std::ranges::none_of(
        covered, [item](const QQuickItem* behind) { return behind == item || behind->isAncestorOf(item); });
}

bool DialogManager::InReach(const QQuickItem* item) const
{
    if (!InReach(item, Covered()))
        return false;
    // A screen on its way out, such as the sign-in while home comes in behind it, is no longer in reach.
    const QQuickItem* screen = AppStateManager::GetCurrentScreen();
    for (const QQuickItem* other = item; other; other = other->parentItem()) {
        if (qobject_cast<const UI::Screen::AbstractScreen*>(other))
            return other == screen;
    }
    return true;
}

bool DialogManager::ReadyForFocus(const QQuickItem* area) const
{
    if (const auto* dialog = qobject_cast<const AbstractDialog*>(area))
        return dialog->ShowState == AbstractDialog::DialogShowState::Shown;
    const auto* screen = qobject_cast<const UI::Screen::AbstractScreen*>(area);
    return screen && screen->ShowState() == UI::Screen::AbstractScreen::ScreenShowState::Shown && !CurrentDialog()
           && !AppStateManager::Transitioning();
}

bool DialogManager::MoveFocus(QQuickItem* from, bool forward, const std::function<bool(const QQuickItem*)>& accept)
{
    QQuickItem* next = m_focus->NextControl(from, forward, nullptr, accept);
    if (next)
        next->forceActiveFocus(FocusReason(forward));
    return next != nullptr;
}

Qt::FocusReason DialogManager::FocusReason(bool forward) const
{
    return m_focus->Reason(forward);
}

void DialogManager::HideCoveredFromAccessibility()
{
    // While a reader is there, what a covered screen makes later goes too.
    const bool refresh = CurrentDialog() && QAccessible::isActive();
    if (refresh != m_accessibilityRefresh.isActive())
        refresh ? m_accessibilityRefresh.start() : m_accessibilityRefresh.stop();
    // An ignored node leaves the tree but its children take its place, so every node below a covered item goes.
    QList<QPointer<QQuickItem>> hidden;
    const std::function<void(QQuickItem*)> hide = [&](QQuickItem* item) {
        if (QObject* accessible = AccessibleOf(item)) {
            // A binding of the template's own may have given the item back, as a label's does when its text changes.
            const bool ours = m_hiddenFromAccessibility.contains(item);
            if (ours || !accessible->property("ignored").toBool()) {
                hidden << item;
                accessible->setProperty("ignored", true);
            }
        }
        for (QQuickItem* child : item->childItems())
            hide(child);
    };
    for (QQuickItem* item : Covered())
        hide(item);
    for (const QPointer<QQuickItem>& item : std::as_const(m_hiddenFromAccessibility)) {
        if (QObject* accessible = IsAlive(item) && !hidden.contains(item) ? AccessibleOf(item) : nullptr)
            accessible->setProperty("ignored", false);
    }
    m_hiddenFromAccessibility = hidden;
}

AbstractDialog* DialogManager::GetOrCreate(const QMetaObject& type, QString id)
{
    const QString typeName = QString(type.className()).section("::", -1);
    if (id.isEmpty())
        id = typeName;

    for (AbstractDialog* stored : std::as_const(m_dialogStore)) {
        if (!IsAlive(stored) || stored->Id != id)
            continue;
        if (!type.cast(stored))
            throw std::invalid_argument(Format("The dialog {0} is no {1}", id, typeName).toStdString());
        m_closing.remove(stored);
        stored->ResetDialog();
        return stored;
    }

    QQmlComponent* prefab = LoadTemplate(m_templateFolder + "/" + typeName);
    if (!prefab) {
        Log::Error("Unable to find dialog: " + typeName);
        return nullptr;
    }
    auto* dialog
        = static_cast<AbstractDialog*>(Detail::Instantiate(prefab, m_dialogRoot, HiddenAndFilling(m_dialogRoot), type));
    if (dialog->IsPage()) {
        dialog->setParent(m_pageRoot);
        dialog->setParentItem(m_pageRoot);
        QQmlProperty::write(dialog, "anchors.fill", QVariant::fromValue(m_pageRoot));
    }
    dialog->Id = id;
    m_dialogStore.append(dialog);
    connect(dialog, &QObject::destroyed, this, &DialogManager::Forget);
    return dialog;
}

void DialogManager::Forget(const QObject* dialog)
{
    m_closing.remove(dialog);
    m_dialogStore.removeAll(nullptr);
    if (m_dialogQueue.removeAll(nullptr) > 0 && IsAlive(this))
        EnsureDialogShowing();
}

AbstractDialog* DialogManager::Queue(const QMetaObject& type, const QString& id)
{
    AbstractDialog* dialog = GetOrCreate(type, id);
    if (!dialog)
        return nullptr;
    if (!m_dialogQueue.contains(dialog))
        m_dialogQueue.append(dialog);
    EnsureDialogShowing();
    return dialog;
}

Task<AbstractDialog*> DialogManager::Force(const QMetaObject& type, QString id)
{
    const QPointer dialog = GetOrCreate(type, id);
    if (!dialog)
        co_return nullptr;
    {
        ++m_forcesUnderWay;
        const auto hidden = qScopeGuard(Guarded(this, [this] { --m_forcesUnderWay; }));
        co_await HideAllDialogs();
    }
    if (IsAlive(dialog)) {
        m_dialogQueue.removeAll(dialog);
        m_dialogQueue.insert(CurrentDialog() && CurrentDialog()->KeepOnTop ? 1 : 0, dialog);
    }
    EnsureDialogShowing();
    co_return IsAlive(dialog) ? dialog.data() : nullptr;
}

AbstractDialog* DialogManager::CoveredBySlideIn() const
{
    AbstractDialog* current = CurrentDialog();
    if (current && !current->KeepOnTop)
        return current;
    // An alert stays, also one that is still on its way in. The page that it interrupted is the one to go.
    const auto page
        = std::ranges::find_if(m_dialogQueue, [](auto& other) { return IsAlive(other) && other->IsPage(); });
    return page == m_dialogQueue.end() ? nullptr : page->data();
}

AbstractDialog* DialogManager::SlideIn(const QMetaObject& type, const QString& id)
{
    AbstractDialog* covered = CoveredBySlideIn();
    AbstractDialog* dialog = GetOrCreate(type, id);
    if (!dialog)
        return nullptr;
    m_dialogQueue.removeAll(dialog);
    m_dialogQueue.insert(CurrentDialog() ? 1 : 0, dialog);
    dialog->ShowDialog();
    if (covered && covered != dialog) {
        // Out of the store too, so that a request during its hide gets a fresh one.
        m_dialogQueue.removeAll(covered);
        m_dialogStore.removeAll(covered);
        covered->DestroyDialog();
    }
    EnsureDialogShowing();
    // A page is shown before it joins the queue, so the queue does not see it come.
    KeepFocusInDialog();
    return dialog;
}

AbstractDialog* DialogManager::CurrentDialog() const
{
    AbstractDialog* head = m_dialogQueue.value(0);
    return IsAlive(head) && head->IsShowingOrShown() ? head : nullptr;
}

Task<> DialogManager::Close(QPointer<AbstractDialog> dialog)
{
    m_closing.insert(dialog);
    co_await Outlive(dialog->HideDialog());
    if (IsAlive(dialog) && !m_closing.remove(dialog))
        co_return;
    m_dialogQueue.removeAll(dialog);
    EnsureDialogShowing();
}

Task<> DialogManager::CloseAll()
{
    const auto queued = m_dialogQueue;
    for (const AbstractDialog* dialog : queued)
        m_closing.insert(dialog);
    co_await HideAllDialogs();
    for (const auto& dialog : queued) {
        if (!m_closing.remove(dialog))
            continue;
        m_dialogQueue.removeAll(dialog);
        if (dialog->KeepOnTop)
            Destroy(dialog);
    }
    EnsureDialogShowing();
}

Task<> DialogManager::CloseHiddenDialogs()
{
    for (const auto& dialog : m_dialogQueue.mid(1)) {
        if (IsAlive(dialog))
            co_await Close(dialog);
    }
}

Task<> DialogManager::HideAllDialogs()
{
    const auto stored = m_dialogStore;
    for (const auto& dialog : stored) {
        if (IsAlive(dialog))
            co_await Outlive(dialog->HideDialog());
    }
}

void DialogManager::EnsureDialogShowing()
{
    m_dialogQueue.removeIf([](const auto& dialog) { return !IsAlive(dialog); });
    if (m_forcesUnderWay > 0)
        return;
    if (m_dialogQueue.isEmpty()) {
        CleanupDialogs();
        return emit dialogsClosed();
    }
    AbstractDialog* head = m_dialogQueue.first();
    if (head->IsShowingOrShown() || m_closing.contains(head))
        return;
    head->ShowDialog();
    KeepFocusInDialog();
    emit dialogShowing();
}

void DialogManager::CleanupDialogs()
{
    m_dialogQueue.clear();
    for (const auto& dialog : std::exchange(m_dialogStore, {})) {
        if (IsAlive(dialog))
            dialog->DestroyDialog();
    }
    const QQuickItem* focused = Stage::Instance()->Window()->activeFocusItem();
    const bool focusMovedOn = IsAlive(focused) && focused->activeFocusOnTab() && !m_dialogRoot->isAncestorOf(focused);
    for (QQuickItem* root : {m_dialogRoot, m_pageRoot})
        Util::TransformExtensions::DestroyAllChildren(root);
    // Back on the control that opened the first dialog, on the one that took its place, or into the screen.
    if (FocusKeeper::Spot before = std::exchange(m_focusBeforeDialogs, {}); !focusMovedOn)
        m_focus->Into(AppStateManager::GetCurrentScreen(), std::move(before));
    HideCoveredFromAccessibility();
}

Task<> DialogManager::AnimateDialogFromDirection(Direction)
{
    emit dialogShowing();
    co_return;
}

void DialogManager::SetFrontTitle(const QString& title)
{
    QQuickItem* front = CurrentDialog();
    if (!front || !CurrentDialog()->IsPage())
        front = AppStateManager::GetCurrentScreen();
    FocusKeeper::SetTitle(front, title);
}

void DialogManager::KeepFocusInDialog()
{
    // Neither the keyboard nor a screen reader may reach what a dialog covers. A page leaves the header bar in reach.
    HideCoveredFromAccessibility();
    AbstractDialog* dialog = CurrentDialog();
    QQuickItem* focused = Stage::Instance()->Window()->activeFocusItem();
    if (!dialog)
        return;
    const QList<QQuickItem*> covered = Covered();
    const bool inReach = focused && InReach(focused, covered) && !focused->isAncestorOf(dialog);
    if (inReach && focused != dialog)
        return;
    const QQuickItem* remembered = m_focusBeforeDialogs.control;
    const bool controlRemembered = IsAlive(remembered) && remembered->activeFocusOnTab();
    if (focused && !inReach && !controlRemembered && !m_dialogRoot->isAncestorOf(focused))
        m_focusBeforeDialogs = {focused, FocusKeeper::NameOf(focused)};
    // Nothing behind keeps the focus while the dialog comes in. Its first control takes it once it has come and is
    // enabled, so that Return and Space work at once, and a reader never hears it greyed.
    if (focused != dialog && !dialog->isAncestorOf(focused))
        dialog->forceActiveFocus();
    // A control of the dialog that went out of use for a moment, as a switch does while it saves, is not forgotten.
    m_focus->Into(dialog, m_focus->SpotIn(dialog));
}

} // namespace Velmora::Common::Manager

#include "moc_DialogManager.cpp"
