/*
 * Lists the account's kids so that the parent can switch between them, and shows the profile of
 * one. Choosing a row makes its kid current and closes the switcher, while its profile action
 * makes the kid current and slides in the profile page. The pages read the current kid from
 * DataManager when they are filled, so it has to be set before they open. Each page is given its
 * way back as a callback that slides in the page before it.
 */
#include "QEV/UI/Dialog/Profile/ProfileDialogs.h"

#include "Common/Manager/DialogManager.h"
#include "Common/Util/RankUtils.h"
#include "Common/Util/TransformExtensions.h"
#include "Platform/Core/Format.h"
#include "Platform/Scene/Templates.h"
#include "QEV/Manager/DataManager.h"
#include "QEV/Util/AccountUtils.h"
#include "QEV/Util/CenterUtils.h"

namespace Velmora::QEV::UI::Dialog {

using Common::Manager::DialogManager;
using Manager::DataManager;

namespace {

Task<> SlideInSwitcher()
{
    if (auto* dialog = co_await DialogManager::SlideInDialog<ProfileDialog>())
        dialog->Init();
}

template <class Page>
Task<> SlideIn(ReturningDialog::OnClosed onClosed)
{
    if (Page* page = co_await DialogManager::SlideInDialog<Page>())
        page->Init(onClosed);
}

} // namespace

void ProfileChildEntry::Init(std::shared_ptr<Model::Kid> kid, bool isSelected,
                             std::function<void(ProfileChildEntry*)> onSelected)
{
    // The kid must not be null. The argument is empty after this move, so the lines below read the
    // member.
    m_kid = std::move(kid);
    m_onSelected = std::move(onSelected);
    m_firstName = m_kid->FirstName;
    m_studioName = Util::CenterUtils::GetCenterNameForKid(m_kid);
    m_selected = isSelected;
    m_avatarImage->SetImageFromKid(m_kid);
}

void ProfileChildEntry::Button_OnSelected()
{
    if (m_onSelected)
        m_onSelected(this);
}

void ProfileChildEntry::ButtonLoadChildProfile()
{
    // Has to come first, because KidProfileDialog::Init shows whichever kid is selected.
    DataManager::Instance()->SetCurrentKid(m_kid);
    SlideIn<KidProfileDialog>(SlideInSwitcher);
}

void ProfileDialog::Open()
{
    if (auto* dialog = DialogManager::QueueDialog<ProfileDialog>())
        dialog->Init();
}

void ProfileDialog::Init()
{
    // Emptied together with the container, so that OnChildSelected cannot reach rows that are
    // gone.
    m_childEntries.clear();
    Common::Util::TransformExtensions::DestroyAllChildren(m_childContainer);
    const auto account = DataManager::Instance()->CurrentUserAccount();
    m_noKidsMessage = !account || account->Kids.empty();
    if (!account)
        return;

    const auto currentKid = DataManager::SelectedKid();
    const auto isCurrent = [&](const auto& kid) { return currentKid && kid->Id == currentKid->Id; };
    // Reorders the account's own list in place and keeps the order of the rest: with B current, A,
    // B, C becomes B, A, C.
    std::ranges::stable_partition(account->Kids, isCurrent);
    for (const auto& kid : account->Kids) {
        auto* row = Instantiate<ProfileChildEntry>(m_profileChildEntryPrefab, m_childContainer);
        row->Init(kid, isCurrent(kid), [this](ProfileChildEntry* chosen) { OnChildSelected(chosen); });
        m_childEntries << row;
    }
}

void ProfileDialog::OnChildSelected(ProfileChildEntry* chosen)
{
    for (ProfileChildEntry* row : std::as_const(m_childEntries))
        row->SetSelected(row == chosen);
    DataManager::Instance()->SetCurrentKid(chosen->Kid());
    CloseDialog();
}

void ProfileDialog::Button_SignOut()
{
    Util::AccountUtils::SignOut();
}

void KidProfileDialog::Init(OnClosed onClosedCallback)
{
    m_onClosed = std::move(onClosedCallback);
    const auto kid = DataManager::SelectedKid();
    if (!kid)
        return;
    // A kid without progression gets a default one, so the rank text can still be built.
    const auto progression = std::optional<Model::Progression>(kid->Progression).value_or(Model::Progression());
    const auto rank = Common::Util::RankUtils::GetRankFromString(progression.Rank);
    m_txtFirstName = kid->FirstName;
    m_txtStudentRank = Format("{0} Level {1}", rank ? rank->DisplayName : QString(), progression.Level);
    m_txtJerseySize = kid->JerseySizeDisplayText();
    m_avatarImage->SetImageFromKid(kid);
}

void KidProfileDialog::OpenJerseyDialog()
{
    // The copied callback gives the reopened profile its original way back, and its Init reads the
    // jersey size afresh.
    SlideIn<JerseySelectionDialog>([onClosed = m_onClosed] { return SlideIn<KidProfileDialog>(onClosed); });
}

} // namespace Velmora::QEV::UI::Dialog

#include "moc_ProfileDialogs.cpp"
