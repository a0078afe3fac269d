/*
 * Fills the home screen with the selected kid's feed of cards, and loads it again when the kid or
 * account changes or the parent pulls to refresh. Loads go through UpdateFeed, which lets one run
 * at a time and repeats LoadCards until its kid is still the selected one at the end. LoadCards
 * fetches the feed, filters it and creates the widgets. The session's signals are connected after
 * the first load, and Cleanup cancels the fetch and disconnects them.
 */
#include "QEV/UI/Screen/Home/HomeScreen.h"

#include "Common/Manager/AppStateManager.h"
#include "Common/Manager/DialogManager.h"
#include "Common/Manager/EventManager.h"
#include "Common/UI/Dialog/NotificationDialog.h"
#include "Common/Util/TransformExtensions.h"
#include "Platform/Async/Waits.h"
#include "Platform/Core/Guarded.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/Layout/Items.h"
#include "Platform/Scene/Templates.h"
#include "QEV/Manager/DataManager.h"
#include "QEV/Manager/NetworkManager.h"
#include "QEV/Model/Config.h"
#include "QEV/UI/Widget/Card/JerseyCardWidget.h"
#include "QEV/Util/CenterUtils.h"
#include "QEV/Util/NavLayerUtils.h"

namespace Velmora::QEV::UI::Screen {
namespace {

using namespace Common::Manager;
using namespace Util;
using Manager::DataManager;
using Manager::NetworkManager;
using Model::CardTypes;

constexpr char UpgradeNotice[]
    = "We have a new platform to manage all things Velmora! Please download our new app and remove this one. With the "
      "new Velmora Member app, you'll enjoy enhanced features like rescheduling classes, updating your membership and "
      "more!<br><br>You can now find all pictures and class progress in the after-class email. If you want to keep any "
      "pictures from this app, please download them before you remove the app.";

// Types not named here pass, so a new card type is let through by default. A trophy card needs at
// least one unlocked trophy.
bool PassesFilter(CardTypes type, Model::Kid& kid)
{
    switch (type) {
    case CardTypes::Assessment:
    case CardTypes::ChallengeInfo:
        return false;
    case CardTypes::Store:
        return NetworkManager::Instance()->GetConfigValue(Model::Config::StoreEnabled).BooleanValue();
    case CardTypes::Trophy:
        return std::ranges::any_of(kid.Trophies, &Model::Trophy::Unlocked);
    case CardTypes::Jersey:
        return Widget::JerseyCardWidget::IsDue(kid);
    case CardTypes::CheckIn:
        return !DataManager::Instance()->IsGlofoxCenter;
    default:
        return true;
    }
}

} // namespace

void HomeScreen::Activate(Common::App::AbstractAppState*)
{
    AppStateManager::ClearPreviousStates();
    const QString centerName = CenterUtils::GetCenterNameForCurrentKid();
    NavLayerUtils::QueueNewScreenEvent(centerName.isEmpty() ? "Velmora" : centerName, Model::ScreenName::Home, {},
                                       HeaderState::TitleWithImage);
    NavLayerUtils::QueueToggleNavLayerEvent(true, true);
    m_loaderWidget->ForceLoading(false);
    LoadAndFollowSession();
}

void HomeScreen::Cleanup(Common::App::AbstractAppState*)
{
    m_cancellationGroup.CancelTasks();
    // The session object may already be gone by the time the screen is cleaned up.
    if (auto* session = DataManager::Instance())
        session->disconnect(this);
}

Task<> HomeScreen::LoadAndFollowSession()
{
    // The signals are connected only after this wait, so changes during the first load do not call
    // back here. A change of kid in that time is caught by the loop in UpdateFeed.
    co_await UpdateFeed(false);
    connect(DataManager::Instance(), &DataManager::OnCurrentKidChanged, this, &HomeScreen::KidChangedEvent);
    connect(DataManager::Instance(), &DataManager::OnCurrentUserAccountChanged, this,
            &HomeScreen::UserAccountChangedEvent);
    ListenForKidSelection();
}

bool HomeScreen::OnKidSelectedEvent(const Event::KidSelectedEvent&)
{
    // The session's own signal comes first, and a quick backend can have answered it by now.
    if (IsFeedStale())
        UpdateFeed(false);
    return EventManager::ContinueProcessing;
}

Task<> HomeScreen::OnPullToRefresh()
{
    co_await EndOfFrame();
    UpdateFeed(true);
}

Task<> HomeScreen::UpdateFeed(bool refreshAccount)
{
    if (isLoading())
        co_return;

    // Ids are compared instead of pointers, so a reloaded object for the same kid does not throw
    // the parent back to the top of the feed.
    const auto idOf = [](const std::shared_ptr<Model::Kid>& kid) { return kid ? kid->Id : QString(); };
    const QString shownKidId = idOf(m_feedKid);
    SetLoading(true);
    // Clearing once, before the loop, is enough: a round that finds itself stale after its fetch
    // returns before it adds a card.
    Common::Util::TransformExtensions::DestroyAllChildren(m_cardsRoot);
    try {
        // If the kid changes from A to B during the fetch, the first round adds nothing and a
        // second one loads B. The exchange clears the flag, so the account is reloaded in the
        // first round at most.
        do
            co_await LoadCards(std::exchange(refreshAccount, false));
        while (IsFeedStale());
    } catch (const std::exception& failure) {
        // The failure ends here, so the steps below still run and the screen does not stay in its
        // loading state.
        Log::Exception(failure);
        m_loadFailed = true;
    }
    m_isEmpty = CardWidgets().isEmpty();
    SetLoading(false);
    // Another kid's feed starts at its top, not where the last one was left.
    if (idOf(m_feedKid) != shownKidId)
        m_feedScrollView->SetVerticalNormalizedPosition(1);
    m_contentFadeIn->FadeInContent(true);
}

Task<> HomeScreen::LoadCards(bool refreshAccount)
{
    m_loadFailed = false;
    if (refreshAccount)
        co_await NetworkManager::Instance()->LoadProfileInfoAsync();

    // Read after the account reload, which may have replaced the kid, and before the fetch, so
    // that IsFeedStale can tell whether the selection moved during the wait.
    m_feedKid = DataManager::SelectedKid();
    const auto fetch = NetworkManager::Instance()->FetchHomeScreenFeed();
    const auto token = m_cancellationGroup.AddTaskAndCancelOthers(fetch);
    ShowUpgradeNoticeOnce();

    if (m_feedKid) {
        const auto feed = (co_await fetch).value;
        if (token.IsCancellationRequested() || IsFeedStale())
            co_return;
        // A missing feed is a failure, but a feed without cards is not: that one leaves loadFailed
        // false and the screen merely empty.
        m_loadFailed = !feed;
        for (const auto& card : feed ? feed->Cards : std::vector<Widget::CardPtr>()) {
            if (PassesFilter(card->CardType, *m_feedKid))
                CreateCardWidget(m_cardPrefabMap->TemplateFor(card->CardType), card, feed->SharedData);
        }
    }
    // The notice needs a list known to be empty; when there is no list at all, nothing is added.
    // Its widget is given a null card.
    if (const auto kids = DataManager::Instance()->AccountKids(); kids && kids->empty())
        CreateCardWidget(m_cardPrefabMap->TemplateFor(CardTypes::NoKidsNotice), nullptr, std::nullopt);
}

bool HomeScreen::IsFeedStale() const
{
    // Compares pointers, so a new object for the same kid also counts as a change and its feed is
    // loaded again.
    return m_feedKid != DataManager::SelectedKid();
}

void HomeScreen::SetLoading(bool loading)
{
    m_loaderWidget->SetLoading(loading);
    // More than view state: UpdateFeed tests this flag to turn away a second load.
    m_isLoading = loading;
}

void HomeScreen::ShowUpgradeNoticeOnce()
{
    auto* session = DataManager::Instance();
    // The order matters: at a centre that is not a Glofox one the exchange is not reached, so the
    // notice remains unshown and can still appear later in the session.
    if (!session->IsGlofoxCenter || std::exchange(session->HasShownGlofoxAlert, true))
        return;
    if (auto* notice = DialogManager::QueueDialog<Common::UI::Dialog::NotificationDialog>())
        notice->Init(UpgradeNotice, m_glofoxAlertPrefab, [] { DialogManager::Instance()->CloseAll(); });
}

void HomeScreen::CreateCardWidget(QQmlComponent* prefab, const Widget::CardPtr& card,
                                  const Widget::SharedData& sharedCardData)
{
    // A card type without a template is left out, and the rest of the feed still loads.
    if (!prefab)
        return;
    auto* widget = Instantiate<Widget::AbstractCardWidget>(prefab, m_cardsRoot);
    widget->FullInit(card, sharedCardData, this);
    // A card that changes size has the column laid out anew. The request goes through polish, so
    // several changes before the next frame lead to one layout pass.
    widget->SetOnDimensionsChangeCallback(Guarded(this, [this] { OnAnyCardDimensionsChanged(); }));
}

QList<Widget::AbstractCardWidget*> HomeScreen::CardWidgets() const
{
    return ChildItemsOf<Widget::AbstractCardWidget>(m_cardsRoot);
}

} // namespace Velmora::QEV::UI::Screen

#include "moc_HomeScreen.cpp"
