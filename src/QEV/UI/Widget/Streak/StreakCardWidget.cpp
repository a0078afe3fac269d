#include "QEV/UI/Widget/Streak/StreakCardWidget.h"

#include "Common/Manager/DialogManager.h"
#include "Common/Util/AwaitUtils.h"
#include "Platform/Async/Clock.h"
#include "Platform/Core/Format.h"
#include "Platform/Core/Guarded.h"
#include "Platform/Core/Log.h"
#include "Platform/Data/Record.h"
#include "Platform/Data/TimeText.h"
#include "Platform/Device/Preferences.h"
#include "QEV/Manager/DataManager.h"
#include "QEV/Manager/NetworkManager.h"
#include "QEV/Model/Config.h"
#include "QEV/UI/Dialog/Trophy/StreakIncreaseDialog.h"
#include "QEV/UI/Dialog/Trophy/TrophyDetailDialog.h"
#include "QEV/Util/QevAnalyticUtils.h"
#include "QEV/Util/TrophyUtils.h"

namespace Velmora::QEV::UI::Widget {

FIELD_TABLE(StreakCardWidget::ViewedStreak, FIELD(CurrentStreak), FIELD(HighestStreak), FIELD(EarnedTrophies))
FIELD_TABLE(StreakCardWidget::LastViewedStreaks, FIELD(KidsStreaks))

namespace {

using namespace Util;
using Common::Manager::DialogManager;
using LastViewedStreaks = StreakCardWidget::LastViewedStreaks;

constexpr int WARNING_THRESHOLD = 5;
constexpr char TOKEN_BREAKDATE[] = "{break_date}";
constexpr char TOKEN_BREAKDAYS[] = "{break_days}";
constexpr char DATE_FORMAT[] = "MM.dd.yy";
constexpr int ManifestTimeoutMs = 4999;

LastViewedStreaks LoadViewedStreaks()
{
    return TryFromJsonText<LastViewedStreaks>(Preferences::GetString(StreakCardWidget::STREAKS_PREF_KEY))
        .value_or(LastViewedStreaks());
}

void SaveViewedStreaks(const LastViewedStreaks& streaks)
{
    Preferences::SetString(StreakCardWidget::STREAKS_PREF_KEY, ToJsonText(ToValue(streaks)));
    Preferences::Save();
}

/// Longest streak first.
std::vector<Model::Trophy> StreakTrophiesAmong(std::vector<Model::Trophy> trophies)
{
    std::erase_if(trophies, [](const Model::Trophy& trophy) {
        const auto definition = trophy.FullDefinition();
        return !definition || definition->GroupId != "attendance_streak";
    });
    std::ranges::stable_sort(trophies, std::greater(), [](const Model::Trophy& trophy) {
        const auto unlock = trophy.FullDefinition()->UnlockCriteria;
        return unlock && !unlock->Criteria.empty() ? std::optional(unlock->Criteria.front().ConstantValue)
                                                   : std::nullopt;
    });
    return trophies;
}

/// The backend writes "no deadline" as the smallest date.
bool IsSmallestDate(const QDateTime& time)
{
    return !time.isValid() || time.date().year() <= 1;
}

} // namespace

void StreakCardWidget::Init(const CardPtr& card, const SharedData&)
{
    if (!card || card->CardType != Model::CardTypes::AttendanceStreak)
        return Log::Warning(Format("Streak card initialized with incorrect data: {0}",
                                   card ? QString(EnumName(card->CardType)) : QString()));
    if (const auto kid = Manager::DataManager::SelectedKid())
        Bind(kid);
}

Task<> StreakCardWidget::Bind(std::shared_ptr<Model::Kid> kid)
{
    m_kidId = kid->Id;
    const auto unlocked = kid->GetUnlockedTrophies().value_or(std::vector<Model::Trophy>());
    if (!unlocked.empty())
        co_await Common::Util::AwaitUtils::WaitUntilOrTimeout(TrophyUtils::ManifestLoaded, ManifestTimeoutMs);
    const auto streaksTrophies = StreakTrophiesAmong(unlocked);
    QStringList earnedIds;
    for (const Model::Trophy& trophy : streaksTrophies)
        earnedIds << trophy.Definition->Id;

    const Model::AttendanceStreak streak = kid->AttendanceStreak.value_or(Model::AttendanceStreak());
    if (streak.Deadline && IsSmallestDate(*streak.Deadline))
        Log::Info("No attendance streak deadline found. Assuming they're not at risk");
    else
        SetAttendanceStreakBreakMessage(kid);

    LastViewedStreaks lastViewedStreaks = LoadViewedStreaks();
    const ViewedStreak viewed = lastViewedStreaks.KidsStreaks[kid->Id];
    lastViewedStreaks.KidsStreaks.Set(kid->Id, {streak.Current, std::max(streak.Highest, streak.Current),
                                                earnedIds.isEmpty() ? viewed.EarnedTrophies : earnedIds});
    SaveViewedStreaks(lastViewedStreaks);

    m_streakDifference = streak.Current - viewed.CurrentStreak;
    m_newStreakIncrease = m_streakDifference > 0;
    if (!m_newStreakIncrease)
        co_return InitBar(streak.Current);

    std::optional<Model::Trophy> newTrophy;
    if (!earnedIds.isEmpty() && !viewed.EarnedTrophies.value_or(QStringList()).contains(earnedIds.first()))
        newTrophy = streaksTrophies.front();
    m_bar->Init(viewed.CurrentStreak, [this, newTrophy] { ProgressAddedCallback(newTrophy); });
    QevAnalyticUtils::LogNewStreakViewed(viewed.CurrentStreak, streak.Current);
    AnnounceIncreaseWhenDue();
}

void StreakCardWidget::StaticInit(const std::shared_ptr<Model::Kid>& kid)
{
    InitBar(kid && kid->AttendanceStreak ? kid->AttendanceStreak->Current : 0);
    SetAttendanceStreakBreakMessage(kid);
}

void StreakCardWidget::SetAttendanceStreakBreakMessage(const std::shared_ptr<Model::Kid>& kid)
{
    if (!kid)
        return;
    const auto deadline = kid->AttendanceStreak ? kid->AttendanceStreak->Deadline : std::nullopt;
    if (!deadline || IsSmallestDate(*deadline)) {
        m_txtStreakWarningMessage = QString();
        return Log::Info("No attendance streak deadline found.");
    }

    const int days = WholeLocalDays(Clock::Now(), *deadline);
    QString streakWarningMessage = Manager::NetworkManager::Instance()
                                       ->GetConfigValue(Model::Config::QEVStreakBreakWarningMessage)
                                       .StringValue();
    streakWarningMessage.replace(TOKEN_BREAKDATE, FormatTime(deadline->toLocalTime(), DATE_FORMAT))
        .replace(TOKEN_BREAKDAYS, QString::number(days));
    m_txtStreakWarningMessage = days < WARNING_THRESHOLD ? streakWarningMessage : QString();
}

void StreakCardWidget::OnFinishedLoading()
{
    m_hasFadedIn = true;
    AnnounceIncreaseWhenDue();
}

void StreakCardWidget::AnnounceIncreaseWhenDue()
{
    if (!m_hasFadedIn || !std::exchange(m_newStreakIncrease, false))
        return;
    QevAnalyticUtils::LogDialogEvent("streak_increase_dialog", GetCardType());
    if (auto* dialog = DialogManager::QueueDialog<Dialog::StreakIncreaseDialog>()) {
        dialog->Init(m_streakDifference, Guarded(this, [this] { StreakIncreasedCallback(m_streakDifference); }));
        dialog->BelongToKid(m_kidId);
    }
}

void StreakCardWidget::StreakIncreasedCallback(int progress)
{
    auto* dialogs = DialogManager::Instance();
    if (!dialogs->AnyShowing())
        return AddProgress(progress);
    connect(
        dialogs, &DialogManager::dialogsClosed, this, [this, progress] { AddProgress(progress); },
        Qt::SingleShotConnection);
}

void StreakCardWidget::ProgressAddedCallback(const std::optional<Model::Trophy>& trophy)
{
    if (!trophy)
        return;
    QevAnalyticUtils::LogDialogEvent("trophy_detail_dialog", GetCardType());
    if (auto* dialog = DialogManager::QueueDialog<Dialog::TrophyDetailDialog>()) {
        dialog->Init(*trophy, true);
        dialog->BelongToKid(m_kidId);
    }
}

void StreakCardWidget::ResetLastStreaks()
{
    SaveViewedStreaks({});
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_StreakCardWidget.cpp"
