#include "QEV/Manager/DataManager.h"

#include "Common/Manager/EventManager.h"
#include "Platform/Async/Clock.h"
#include "Platform/Core/Log.h"
#include "Platform/Device/Preferences.h"
#include "QEV/Event/Events.h"
#include "QEV/Manager/CrashAttributes.h"
#include "QEV/Util/AppConstants.h"
#include "QEV/Util/CenterUtils.h"
#include "QEV/Util/ProgramUtils.h"
#include "QEV/Util/TrophyUtils.h"

using namespace Velmora::QEV::Util;
using Velmora::Common::Manager::EventManager;

namespace Velmora::QEV::Manager {

namespace {

bool UsesGlofox(const auto& member)
{
    return member && member->Center && member->Center->VendorExtension == Common::Model::VendorExtension::Glofox;
}

} // namespace

void DataManager::OnCreated()
{
    SelectedFetchDate = Clock::Now();
}

void DataManager::OnStarted()
{
    if (auto* events = EventManager::Instance())
        events->AddListener(this, &DataManager::OnUserLogout);
}

std::shared_ptr<Model::Kid> DataManager::SelectedKid()
{
    return Instance() ? Instance()->CurrentKid() : nullptr;
}

std::optional<DataManager::KidList> DataManager::AccountKids() const
{
    return m_account ? std::optional(m_account->Kids) : std::nullopt;
}

void DataManager::SetCurrentUserAccount(std::shared_ptr<Model::Account> account)
{
    m_account = account;
    m_permissions.clear();
    if (!account) {
        ClearSession();
        return;
    }

    TrophyUtils::FetchTrophyDefinitionManifest();
    ProgramUtils::GetPrograms();

    for (const auto& kid : account->Kids) {
        m_permissions[kid->Id] = kid->Permissions;
        std::ranges::stable_sort(kid->Attendances, std::greater(), &Model::Attendance::BeginAt);
    }
    SelectRememberedKid();
    emit OnCurrentUserAccountChanged(account);
}

void DataManager::ClearSession()
{
    m_currentKid = nullptr;
    CurrentFocus = nullptr;
    CurrentProgram.reset();
    CurrentFocusInfo = {};
    KidToLastSelectedFocusIdMap.clear();
    FocusPreviewToolOn = false;
    IsGlofoxCenter = false;
}

void DataManager::SelectRememberedKid()
{
    const KidList& kids = m_account->Kids;
    if (kids.empty()) {
        Log::Info("Current Account has no associated Kids");
        SetCurrentKid(nullptr);
        return;
    }

    const QString rememberedId = Preferences::GetString(AppConstants::PrefsKey_SelectedKidId);
    const auto remembered = std::ranges::find(kids, rememberedId, &Model::Kid::Id);
    SetCurrentKid(remembered == kids.end() ? kids.front() : *remembered);
}

void DataManager::SetCurrentKid(std::shared_ptr<Model::Kid> kid)
{
    if (kid == m_currentKid)
        return;

    const QString kidId = kid ? kid->Id : QString();
    Log::Info(Format("Setting current kid to {0} (ID: {1})", kid ? kid->FirstName : QString(), kidId));
    m_currentKid = kid;
    IsGlofoxCenter = UsesGlofox(m_account) || UsesGlofox(kid);

    Preferences::SetString(AppConstants::PrefsKey_SelectedKidId, kidId);
    Preferences::Save();
    if (kid) {
        if (kid->Center)
            CenterUtils::UpdateCachedStudioName(kid->Center->Id);
        CrashAttributes::SetCurrentKid(*kid);
    }

    emit OnCurrentKidChanged(kid);
    EventManager::Publish(Event::KidSelectedEvent(kid ? std::optional(kidId) : std::nullopt));
}

bool DataManager::OnUserLogout(const Event::UserLogoutEvent& event)
{
    if (event.isLoggingOut)
        m_currentKid = nullptr;
    return event.isLoggingOut;
}

} // namespace Velmora::QEV::Manager

#include "moc_DataManager.cpp"
