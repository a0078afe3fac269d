#include "Common/Manager/DialogManager.h"

#include "Common/Util/TransformExtensions.h"
#include "Platform/Core/Guarded.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/Stage.h"
#include "Platform/Scene/Templates.h"

#include <QQmlProperty>
#include <QQuickWindow>

namespace Velmora::Common::Manager {

using UI::Dialog::AbstractDialog;

void DialogManager::OnCreated()
{
    connect(Stage::Instance()->Window(), &QQuickWindow::activeFocusItemChanged, this, &DialogManager::KeepFocusInDialog,
            Qt::QueuedConnection);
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
    if (QQuickItem* before = std::exchange(m_focusBeforeDialogs, nullptr); IsAlive(before) && !focusMovedOn)
        before->forceActiveFocus();
}

Task<> DialogManager::AnimateDialogFromDirection(Direction)
{
    emit dialogShowing();
    co_return;
}

void DialogManager::KeepFocusInDialog()
{
    // The keyboard must not reach what a dialog covers. A page leaves the header bar in reach.
    AbstractDialog* dialog = CurrentDialog();
    QQuickItem* focused = Stage::Instance()->Window()->activeFocusItem();
    if (!dialog || dialog->IsPage() || !focused || focused == dialog || dialog->isAncestorOf(focused))
        return;
    const bool controlRemembered = IsAlive(m_focusBeforeDialogs) && m_focusBeforeDialogs->activeFocusOnTab();
    if (!controlRemembered && !m_dialogRoot->isAncestorOf(focused))
        m_focusBeforeDialogs = focused;
    dialog->forceActiveFocus();
}

} // namespace Velmora::Common::Manager

#include "moc_DialogManager.cpp"
