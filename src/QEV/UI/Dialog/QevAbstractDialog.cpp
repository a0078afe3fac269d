/*
 * Runs a stored action once the dialog has been shown, and closes the dialog when the kid it is
 * about is no longer current. BelongToKid stores the kid's id and listens for changes in
 * DataManager, and DoReset clears id and action for the next use.
 */
#include "QEV/UI/Dialog/QevAbstractDialog.h"

#include "QEV/Manager/DataManager.h"

namespace Velmora::QEV::UI::Dialog {

void QevAbstractDialog::OnFinishedShowing()
{
    AbstractDialog::OnFinishedShowing();
    // Taken out before the call, so that it runs once.
    if (const auto action = std::exchange(m_whenShown, {}))
        action();
    emit finishedShowing();
}

void QevAbstractDialog::OnFinishedHiding()
{
    AbstractDialog::OnFinishedHiding();
    emit finishedHiding();
}

void QevAbstractDialog::WhenShown(std::function<void()> action)
{
    if (ShowState == DialogShowState::Shown)
        return action();
    m_whenShown = std::move(action);
}

void QevAbstractDialog::DoReset()
{
    // The connection outlives the reset, but does nothing while no id is set.
    m_kidId.reset();
    m_whenShown = {};
}

void QevAbstractDialog::BelongToKid(std::optional<QString> kidId)
{
    using Manager::DataManager;
    const auto idOf = [](const std::shared_ptr<Model::Kid>& kid) { return kid ? kid->Id : QString(); };
    m_kidId = kidId.value_or(idOf(DataManager::SelectedKid()));
    auto* session = DataManager::Instance();
    // Connects once per dialog. Without a session the flag stays false, so a later call can still
    // connect.
    if (session && !std::exchange(m_followsKid, true))
        connect(session, &DataManager::OnCurrentKidChanged, this,
                [this, idOf](const std::shared_ptr<Model::Kid>& kid) { CloseUnlessAbout(idOf(kid)); });
    CloseUnlessAbout(idOf(DataManager::SelectedKid()));
}

void QevAbstractDialog::CloseUnlessAbout(const QString& currentKidId)
{
    // A popup that waits behind the kid switcher would otherwise show under the kid that was chosen there.
    if (m_kidId && *m_kidId != currentKidId) {
        m_whenShown = {};
        CloseDialog(true);
    }
}

} // namespace Velmora::QEV::UI::Dialog

#include "moc_QevAbstractDialog.cpp"
