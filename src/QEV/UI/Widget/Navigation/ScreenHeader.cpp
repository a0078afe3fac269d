/*
 * Dresses the header from events: a new screen supplies its layout, colours, title and back
 * action, and a change of kid updates the avatar. A state transition fades the content out, and
 * the next announced screen fades it back in. `Init` needs the event bus to exist already but
 * waits for the data manager itself.
 */
#include "QEV/UI/Widget/Navigation/ScreenHeader.h"

#include "Common/Manager/AppStateManager.h"
#include "Common/Manager/DialogManager.h"
#include "Common/Manager/EventManager.h"
#include "Platform/Async/Waits.h"
#include "Platform/Scene/Text/Labels.h"
#include "QEV/AppState/States.h"
#include "QEV/Manager/DataManager.h"
#include "QEV/UI/Dialog/Settings/ProfileDialog.h"
#include "QEV/Util/CenterUtils.h"

namespace Velmora::QEV::UI {

using Common::Manager::AppStateManager;
using Common::Manager::EventManager;
using Manager::DataManager;

Task<> ScreenHeader::Init()
{
    EventManager* bus = EventManager::Instance();
    // Listening starts before the wait below, so that events arriving meanwhile are not missed.
    bus->AddListener(this, &ScreenHeader::OnNewScreenEvent);
    bus->AddListener(this, &ScreenHeader::OnAppStateTransitionEvent);
    bus->AddListener(this, &ScreenHeader::OnSelectedKidEvent);
    bus->AddListener(this, &ScreenHeader::OnNavLayerToggle);

    co_await WaitUntil([] { return DataManager::Instance() != nullptr; });
    // `Init` may run again, and the unique connection keeps `SetImage` from being connected twice.
    // Qt can check this for a member function but not for a lambda.
    connect(DataManager::Instance(), &DataManager::OnCurrentKidChanged, this, &ScreenHeader::SetImage,
            Qt::UniqueConnection);
    SetImage();
    m_title = Util::CenterUtils::GetCenterNameForCurrentKid();
}

void ScreenHeader::SetImage()
{
    // Without a kid this clears the picture, so that no earlier family's stays.
    m_avatarImage->SetImageFromKid(DataManager::SelectedKid());
}

void ScreenHeader::SetHeaderState(HeaderState state)
{
    using enum HeaderState;
    m_backImageShown = state == TitleNoProfile || state == TitleWithBack;
    m_closeImageShown = state == TitleWithClose;
    m_mainImageShown = state == TitleWithImage;
    m_titleShown = state != None;
    // `None` hides the title but keeps the avatar; `TitleNoProfile` is the one layout without it.
    m_avatarShown = state != TitleNoProfile;
}

void ScreenHeader::DoFade(bool fadeOut)
{
    // A fade-out from a transition may still be running when a screen asks for the fade-in; both
    // would write the same opacity.
    m_curFadeTween.Kill();
    m_curFadeTween = Tweens::Fade(m_contentCanvas, fadeOut ? 0 : 1, m_fadeDuration).SetEase(m_fadeEase);
}

void ScreenHeader::Profile()
{
    Dialog::ProfileDialog::Open("screen_header");
}

void ScreenHeader::OnButton()
{
    // The action may announce another one.
    if (const auto action = m_onButton)
        action();
}

bool ScreenHeader::OnNewScreenEvent(const Event::NewScreenEvent& evt)
{
    SetHeaderState(evt.headerState);
    // Replaced even when the new action is empty, so that a previous screen's action cannot run
    // from this one.
    m_onButton = evt.backButtonAction;
    m_backgroundColor = evt.headerBackgroundColor;
    m_textColor = evt.headerTextColor;
    m_title = evt.headerTitle;
    // A reader hears the title as the focus enters what it heads.
    if (auto* dialogs = Common::Manager::DialogManager::Instance())
        dialogs->SetFrontTitle(Labels::ToAccessibleName(Labels::ToPlainText(m_title)));
    DoFade(false);
    return EventManager::ContinueProcessing;
}

bool ScreenHeader::OnAppStateTransitionEvent(const Common::Event::AppStateTransitionEvent&)
{
    // The content stays faded until a screen is announced, so the old title does not linger over
    // the new state.
    DoFade(true);
    return EventManager::ContinueProcessing;
}

bool ScreenHeader::OnSelectedKidEvent(const Event::KidSelectedEvent&)
{
    SetImage();
    // The home title is the name of the kid's center and has to follow the kid. Elsewhere the
    // announced title stays.
    if (AppStateManager::IsCurrentState<AppState::HomeScreenState>())
        m_title = Util::CenterUtils::GetCenterNameForCurrentKid();
    return EventManager::ContinueProcessing;
}

bool ScreenHeader::OnNavLayerToggle(const Event::ToggleNavLayerEvent& evt)
{
    DoSlide(evt.headerToggle);
    return EventManager::ContinueProcessing;
}

} // namespace Velmora::QEV::UI

#include "moc_ScreenHeader.cpp"
