/*
 * Moves a dialog through its show states and waits for hide animations to end. `ShowState` is
 * shared with the show/hide behaviour, whose reports advance it and thereby release a waiting
 * `HideDialog`. Closing goes through the manager.
 */
#include "Common/UI/Dialog/AbstractDialog.h"

#include "Common/Manager/DialogManager.h"
#include "Platform/Async/Waits.h"

namespace Velmora::Common::UI::Dialog {

void AbstractDialog::ShowDialog()
{
    if (IsShowingOrShown())
        return;
    // Siblings that come later are drawn on top, so the dialog moves behind the last one in the
    // list.
    if (const QQuickItem* front = parentItem() ? parentItem()->childItems().constLast() : this; front != this)
        stackAfter(front);
    setVisible(true);
    DoShow();
    // The state is set before the animation starts, because a behaviour without a target reports
    // the end at once, and `Showing` would then overwrite `Shown`.
    ShowState = m_dialogShowHide ? DialogShowState::Showing : DialogShowState::Shown;
    if (m_dialogShowHide)
        m_dialogShowHide->Show();
}

Task<> AbstractDialog::HideDialog()
{
    if (KeepOnTop || !IsShowingOrShown())
        co_return;
    ShowState = DialogShowState::Hiding;
    DoHide();
    if (m_dialogShowHide) {
        m_dialogShowHide->Hide();
        // Ends when the behaviour reports `Hidden`, or when `ShowDialog` sets a new state
        // meanwhile.
        co_await WaitWhile([this] { return ShowState == DialogShowState::Hiding; });
    }
    // A show has overtaken this hide.
    if (IsShowingOrShown())
        co_return;
    ShowState = DialogShowState::Hidden;
    setVisible(false);
}

Task<> AbstractDialog::CloseDialog(bool forceClose)
{
    auto* manager = Manager::DialogManager::Instance();
    // Without a manager, or for a hidden dialog that is not forced, the result is an empty task.
    return manager && (forceClose || ShowState != DialogShowState::Hidden) ? manager->Close(this) : Task<>();
}

void AbstractDialog::CloseDialogFromButton(bool forceClose)
{
    CloseDialog(forceClose);
}

void AbstractDialog::OnBackPressed()
{
    CloseDialog();
}

Task<> AbstractDialog::DestroyDialog()
{
    co_await CloseDialog();
    Destroy(this);
}

} // namespace Velmora::Common::UI::Dialog

#include "moc_AbstractDialog.cpp"
