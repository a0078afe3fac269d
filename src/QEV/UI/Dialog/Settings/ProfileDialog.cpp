/*
 * Shows the account's kids to switch between, and a profile page for the current one. A row only
 * emits signals: the switcher answers them by calling Select, which marks the row and makes its
 * kid current, and then closes or slides in the profile. That page fills itself from the current
 * kid and passes its own way back along when it opens the jersey page, so each step back can
 * rebuild the page before.
 */
#include "QEV/UI/Dialog/Settings/ProfileDialog.h"

#include "Common/Manager/DialogManager.h"
#include "Common/Util/RankUtils.h"
#include "Common/Util/TransformExtensions.h"
#include "Platform/Core/Format.h"
#include "Platform/Scene/Layout/Items.h"
#include "Platform/Scene/Templates.h"
#include "Platform/Scene/Text/Labels.h"
#include "QEV/Manager/DataManager.h"
#include "QEV/Manager/NetworkManager.h"
#include "QEV/UI/Dialog/Settings/JerseySelectionDialog.h"
#include "QEV/UI/Widget/Settings/KidEntries.h"
#include "QEV/Util/AccountUtils.h"
#include "QEV/Util/KidUtils.h"
#include "QEV/Util/QevAnalyticUtils.h"

namespace Velmora::QEV::UI::Dialog {

using Common::Manager::DialogManager;
using Manager::DataManager;
using Manager::NetworkManager;
using Widget::ProfileChildEntry;

void ProfileDialog::Open(const QString& navComponent)
{
    // Logged before queueing, so the event is sent even if no dialog is obtained.
    Util::QevAnalyticUtils::LogDialogEvent("profile_dialog", navComponent);
    if (auto* dialog = DialogManager::QueueDialog<ProfileDialog>())
        dialog->Init();
}

void ProfileDialog::Init()
{
    const auto currentKid = DataManager::SelectedKid();
    const auto isCurrent = [&](const auto& kid) { return currentKid && kid->Id == currentKid->Id; };
    // Stays empty without an account, and then the message for no kids is shown.
    DataManager::KidList kids;
    if (const auto account = DataManager::Instance()->CurrentUserAccount()) {
        // Changes the order in the account itself, not just in the copy taken below.
        std::ranges::stable_partition(account->Kids, isCurrent);
        kids = account->Kids;
    }

    Common::Util::TransformExtensions::DestroyAllChildren(m_childContainer);
    m_noKidsMessage = kids.empty();
    for (const auto& kid : kids) {
        auto* row = Instantiate<ProfileChildEntry>(m_profileChildEntryPrefab, m_childContainer);
        row->Init(kid, isCurrent(kid));
        // The handler holds its own shared pointer, so the kid lives as long as the connection.
        connect(row, &ProfileChildEntry::selected, this, [this, kid] {
            Select(kid);
            CloseDialog();
        });
        connect(row, &ProfileChildEntry::profileRequested, this, [this, kid] {
            // Must precede the slide-in, because the profile page reads the current kid in its
            // Init.
            Select(kid);
            DialogManager::SlideInAndInit<KidProfileDialog>(
                [] { return DialogManager::SlideInAndInit<ProfileDialog>(); });
        });
    }
}

void ProfileDialog::Select(const std::shared_ptr<Model::Kid>& kid)
{
    // Compares pointers, not ids, so the kid has to be the very object the row was given.
    for (ProfileChildEntry* row : ChildItemsOf<ProfileChildEntry>(m_childContainer))
        row->SetSelected(row->Kid() == kid);
    DataManager::Instance()->SetCurrentKid(kid);
}

void ProfileDialog::Button_SignOut()
{
    Util::AccountUtils::SignOut();
}

void KidProfileDialog::Init(std::function<Task<>()> onClosedCallback)
{
    // Stored before the kid is checked, so that CloseButton can lead back even from an unfilled
    // page.
    m_onClosed = std::move(onClosedCallback);
    const auto kid = DataManager::SelectedKid();
    if (!kid)
        return;
    m_txtFirstName = kid->FirstName;
    if (Common::Util::RankUtils::HasRankList()) {
        const auto rank
            = Common::Util::RankUtils::GetRankFromString(kid->Progression ? kid->Progression->Rank : std::nullopt);
        // A kid without progression counts as level 1, and the trim removes the leading space if
        // the rank name comes out empty.
        m_txtStudentRank = Format("{0} Level {1}", Labels::Isolate(rank ? rank->DisplayName : QString()),
                                  kid->Progression ? kid->Progression->Level : 1)
                               .trimmed();
    } else {
        m_txtStudentRank = Util::KidUtils::RankNotKnownYet;
        // Until the ranks arrive a placeholder stands in, then Init fills the page again. It takes
        // the callback by value, so moving it into the same member loses nothing.
        NetworkManager::RefreshWhenRanksArrive(this, [this] { Init(m_onClosed); });
    }
    m_txtJerseySize = kid->JerseySizeDisplayText();
    m_avatarImage->SetImageFromKid(kid);
}

void KidProfileDialog::OpenJerseyDialog()
{
    DialogManager::SlideInAndInit<JerseySelectionDialog>(
        [onClosed = m_onClosed] { return DialogManager::SlideInAndInit<KidProfileDialog>(onClosed); });
}

Task<> KidProfileDialog::CloseButton()
{
    // The earlier page is brought back first, and only if this one is still showing.
    if (m_onClosed && IsShowingOrShown())
        co_await m_onClosed();
    CloseDialog();
}

} // namespace Velmora::QEV::UI::Dialog

#include "moc_ProfileDialog.cpp"
