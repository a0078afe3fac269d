/*
 * Decides whether the jersey card is due, picks its wording and takes it out of the feed once a
 * size is saved. IsDue and the texts depend on the classes left until the next rank, which need
 * the rank list, so a card made before the list arrives is judged again in OnRanksArrived. The
 * configuration is read anew each time and not cached. Listening for the size event starts in
 * Init, hidden card or not, and the event collapses the card and then destroys it.
 */
#include "QEV/UI/Widget/Card/JerseyCardWidget.h"

#include "Common/Manager/DialogManager.h"
#include "Common/Manager/EventManager.h"
#include "Common/Util/RankUtils.h"
#include "Platform/Async/Clock.h"
#include "Platform/Core/Log.h"
#include "Platform/Data/Record.h"
#include "Platform/Data/TimeText.h"
#include "Platform/Scene/Text/Labels.h"
#include "QEV/AppState/States.h"
#include "QEV/Manager/DataManager.h"
#include "QEV/Manager/NetworkManager.h"
#include "QEV/Model/Config.h"
#include "QEV/Model/SettingsDocuments.h"
#include "QEV/UI/Dialog/Settings/JerseySelectionDialog.h"
#include "QEV/Util/KidUtils.h"
#include "QEV/Util/QevAnalyticUtils.h"

namespace Velmora::QEV::UI::Widget {
namespace {

using namespace Common::Manager;
using namespace Util;

std::optional<Model::QevJerseyConfig> ReadJerseyConfig()
{
    const QString text
        = Manager::NetworkManager::Instance()->GetConfigValue(Model::Config::QEVJerseyConfig).StringValue();
    // Blank text means no configuration and gives an empty result; text that does not parse throws
    // instead.
    return text.trimmed().isEmpty() ? std::nullopt : FromJsonText<std::optional<Model::QevJerseyConfig>>(text);
}

} // namespace

bool JerseyCardWidget::IsDue(Model::Kid& kid)
{
    const auto config = ReadJerseyConfig();
    // With no size on file, or no thresholds to judge by, the card is due without further tests.
    if (!kid.JerseySize || !config)
        return true;
    const auto& confirmedAt = kid.JerseySize->UpdatedAt;
    // With a threshold of 30, a size confirmed 29 whole local days ago is recent enough and 30 is
    // not. A size without a date skips this test and goes on to the rank test.
    if (confirmedAt && WholeLocalDays(*confirmedAt, Clock::Now()) < config->DaysSinceConfirmedThreshold)
        return false;
    const auto untilRankUp = KidUtils::GetClassesUntilRankUp(kid);
    // An unknown distance counts as due. With an alert at 3 classes, 3 left is due and 4 is not.
    return !untilRankUp || untilRankUp->classes <= config->ClassesUntilRankupJerseyAlert;
}

void JerseyCardWidget::Init(const CardPtr&, const SharedData&)
{
    const auto kid = Manager::DataManager::SelectedKid();
    const auto config = ReadJerseyConfig();
    if (!kid || !config)
        return;

    if (!Common::Util::RankUtils::HasRankList()) {
        // Whether the next rank is near is not known yet, and with it whether a size on file needs a look.
        setVisible(!kid->JerseySize);
        // Init carries on after this and binds what is known so far, so a card without a size on
        // file is readable while it waits.
        Manager::NetworkManager::RefreshWhenRanksArrive(this, [this, kid] { OnRanksArrived(kid); });
    }
    BindTexts(*kid, *config);
    EventManager::Instance()->AddListener(this, &JerseyCardWidget::OnJerseySizeUpdated);
}

void JerseyCardWidget::BindTexts(Model::Kid& kid, const Model::QevJerseyConfig& config)
{
    const auto untilRankUp = KidUtils::GetClassesUntilRankUp(kid);
    // The coming rank takes precedence over a missing size. When neither branch applies, the texts
    // stay empty and the template's own wording shows.
    if (untilRankUp && untilRankUp->classes <= config.ClassesUntilRankupJerseyAlert) {
        m_titleTxt = "New Rank New Jersey!";
        m_descriptionTxt = Labels::Isolate(kid.FirstName)
                           + " is ranking up soon! A new jersey will be available for you to purchase at class.";
        m_noticeTxt = "If the jersey size we have is incorrect, please contact your director to make sure the right "
                      "shirt is waiting for you.";
        m_jerseySizeTxt = "Jersey size: <b>" + Labels::Escape(kid.JerseySizeDisplayText());
    } else if (!kid.JerseySize) {
        m_titleTxt = "We need your Jersey size";
        m_descriptionTxt = "We do not have a record of your kid’s jersey size, please update so we can make sure we "
                           "have your jersey ready for when you Rank-up.";
    }
}

void JerseyCardWidget::OnRanksArrived(const std::shared_ptr<Model::Kid>& kid)
{
    // This runs as a callback, long after Init's caller has returned, so an unreadable
    // configuration is handled here: it is logged and the card leaves.
    try {
        const auto config = ReadJerseyConfig();
        if (!config || !IsDue(*kid))
            return Destroy(this);
        BindTexts(*kid, *config);
        if (!isVisible()) {
            // The feed's fade-in passed it by while it was hidden.
            setVisible(true);
            // Starting from 0 matters because the card is already visible by now and would
            // otherwise show at full strength.
            Tweens::Fade(this, 1, m_tweenDuration).From(0.0).SetEase(m_tweenEase);
        }
    } catch (const std::exception& unreadableConfig) {
        Log::Exception(unreadableConfig);
        Destroy(this);
    }
}

void JerseyCardWidget::OnClickAction()
{
    NavigateTo<AppState::ProgressScreenState>("progress_screen");
}

void JerseyCardWidget::OpenJerseyDialog()
{
    QevAnalyticUtils::LogDialogEvent("jersey_selection_dialog", GetCardType());
    if (auto* dialog = Common::Manager::DialogManager::QueueDialog<Dialog::JerseySelectionDialog>())
        dialog->Init({});
}

bool JerseyCardWidget::OnJerseySizeUpdated(const Event::KidJerseySizeUpdatedEvent&)
{
    m_curSequence.Kill();
    // The two joins run alongside the fade, so all three take m_tweenDuration together. The height
    // ends at CollapsedHeight, which includes the gap, so the cards below do not jump when Destroy
    // removes this one.
    m_curSequence = Tweens::Sequence(this)
                        .Append(Tweens::Fade(m_canvasGroup, 0, m_tweenDuration).SetEase(m_tweenEase))
                        .Join(Tweens::Scale(this, 0, m_tweenDuration).SetEase(m_tweenEase))
                        .Join(Tweens::Property(this, "height", CollapsedHeight(), m_tweenDuration).SetEase(m_tweenEase))
                        .OnComplete([this] { Destroy(this); });
    return EventManager::ContinueProcessing;
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_JerseyCardWidget.cpp"
