/*
 * Compares a kid's attendance streak with what was last noted for that kid in the preferences, and
 * turns the difference into popups and a growing bar. Bind works out what is new, but nothing is
 * announced until the card has also faded in, and the two can happen in either order. An increase
 * runs as a chain: its popup, then the bar's growth, then the popup for a new trophy. News is
 * noted only when its popup is shown, so what went unseen turns up again at a later Bind.
 */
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
using ViewedStreak = StreakCardWidget::ViewedStreak;

constexpr int WARNING_THRESHOLD = 5;
constexpr char TOKEN_BREAKDATE[] = "{break_date}";
constexpr char TOKEN_BREAKDAYS[] = "{break_days}";
constexpr char DATE_FORMAT[] = "MM.dd.yy";
constexpr int ManifestTimeoutMs = 4999;

// Missing or unreadable text gives an empty record, as if nothing had been noted yet.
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

/// Changes one kid's entry as it is stored now, so that what other cards noted meanwhile stays.
void NoteForKid(const QString& kidId, const std::function<void(ViewedStreak&)>& change)
{
    LastViewedStreaks streaks = LoadViewedStreaks();
    // The entry is a copy, so a change counts only once it is set back and the whole record is
    // saved.
    ViewedStreak entry = streaks.KidsStreaks[kidId];
    change(entry);
    streaks.KidsStreaks.Set(kidId, entry);
    SaveViewedStreaks(streaks);
}

void NoteStreak(ViewedStreak& entry, int current, int highest, bool trophyStillDue)
{
    entry.CurrentStreak = current;
    entry.HighestStreak = std::max(highest, current);
    // An empty list, unlike none, says that the kid's streak trophies are known and the newest is still to be seen.
    if (trophyStillDue && !entry.EarnedTrophies)
        entry.EarnedTrophies = QStringList();
}

void NoteTrophies(ViewedStreak& entry, const QStringList& earnedIds)
{
    // No ids may only mean that the trophy definitions did not load in time, so an empty list must
    // not wipe out what was noted.
    if (!earnedIds.isEmpty())
        entry.EarnedTrophies = earnedIds;
}

/// Longest streak first.
std::vector<Model::Trophy> StreakTrophiesAmong(std::vector<Model::Trophy> trophies)
{
    std::erase_if(trophies, [](const Model::Trophy& trophy) {
        const auto definition = trophy.FullDefinition();
        return !definition || definition->GroupId != "attendance_streak";
    });
    // An optional without a value compares as smaller, so trophies without a criterion come last.
    // The filter above has to run first, as the projection uses the definition unchecked.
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
    // Bind is not awaited, so the card may still be unbound when this returns.
    if (const auto kid = Manager::DataManager::SelectedKid())
        Bind(kid);
}

// The kid is taken by value so that the coroutine keeps it alive while it waits.
Task<> StreakCardWidget::Bind(std::shared_ptr<Model::Kid> kid)
{
    m_kidId = kid->Id;
    const auto unlocked = kid->GetUnlockedTrophies().value_or(std::vector<Model::Trophy>());
    // Streak trophies can be told from others only by their definitions. After the timeout the
    // work goes on, and trophies still lacking a definition are dropped.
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

    // Read before anything is noted below, because the bar has to start from the old streak. With
    // 3 noted and 5 now, the difference is 2 and the bar starts at 3. A fall from 7 to 1 gives -6,
    // which is no increase and is noted at once, so that a later 2 counts as growth of 1.
    const ViewedStreak viewed = LoadViewedStreaks().KidsStreaks[kid->Id];
    m_streakDifference = streak.Current - viewed.CurrentStreak;
    m_newStreakIncrease = m_streakDifference > 0;
    m_currentStreak = streak.Current;
    m_highestStreak = streak.Highest;
    m_earnedIds = earnedIds;
    m_newTrophy.reset();
    // Only the longest trophy is compared. Of two new ones, the longer is celebrated and both are
    // noted with it.
    if (!earnedIds.isEmpty() && !viewed.EarnedTrophies.value_or(QStringList()).contains(earnedIds.first()))
        m_newTrophy = streaksTrophies.front();
    // Without an increase, a trophy is celebrated only when an earlier popup for it closed unseen; the trophies of a
    // kid for whom nothing was noted yet are only noted.
    if (!m_newStreakIncrease && !viewed.EarnedTrophies)
        m_newTrophy.reset();
    // False whenever there is an increase, since the trophy then waits for the bar's callback.
    m_trophyDueAlone = !m_newStreakIncrease && m_newTrophy.has_value();

    // What needs no popup is noted now; each popup notes its part once the parent has seen it.
    NoteForKid(m_kidId, [&](ViewedStreak& entry) {
        if (!m_newStreakIncrease)
            NoteStreak(entry, m_currentStreak, m_highestStreak, m_newTrophy.has_value());
        if (!m_newTrophy)
            NoteTrophies(entry, earnedIds);
    });

    if (!m_newStreakIncrease) {
        InitBar(streak.Current);
        co_return AnnounceIncreaseWhenDue();
    }
    m_bar->Init(viewed.CurrentStreak, [this] { ProgressAddedCallback(m_newTrophy); });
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
    // The message is shown at 4 days and is empty at 5.
    m_txtStreakWarningMessage = days < WARNING_THRESHOLD ? streakWarningMessage : QString();
}

void StreakCardWidget::OnFinishedLoading()
{
    m_hasFadedIn = true;
    AnnounceIncreaseWhenDue();
}

// Called from both Bind and OnFinishedLoading; whichever comes second does the work. The exchanges
// clear the flags, so a further call does not queue the same popup again.
void StreakCardWidget::AnnounceIncreaseWhenDue()
{
    if (!m_hasFadedIn)
        return;
    if (std::exchange(m_trophyDueAlone, false))
        return ProgressAddedCallback(m_newTrophy);
    if (!std::exchange(m_newStreakIncrease, false))
        return;
    QevAnalyticUtils::LogDialogEvent("streak_increase_dialog", GetCardType());
    if (auto* dialog = DialogManager::QueueDialog<Dialog::StreakIncreaseDialog>()) {
        dialog->Init(m_streakDifference, Guarded(this, [this] { StreakIncreasedCallback(m_streakDifference); }));
        dialog->BelongToKid(m_kidId);
        // Copies are captured instead of the card, so the note does not need the card to exist
        // when the popup appears. If the popup is never shown, the old streak stays stored and the
        // increase is found again.
        dialog->WhenShown([kidId = m_kidId, current = m_currentStreak, highest = m_highestStreak,
                           trophyDue = m_newTrophy.has_value()] {
            NoteForKid(kidId, [&](ViewedStreak& entry) { NoteStreak(entry, current, highest, trophyDue); });
        });
    }
}

void StreakCardWidget::StreakIncreasedCallback(int progress)
{
    // The growth waits until no dialog is showing. The connection fires once and ends with the
    // card.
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
        dialog->WhenShown([kidId = m_kidId, earnedIds = m_earnedIds] {
            NoteForKid(kidId, [&](ViewedStreak& entry) { NoteTrophies(entry, earnedIds); });
        });
    }
}

void StreakCardWidget::ResetLastStreaks()
{
    // With nothing noted, a current streak of 4 is announced again as an increase of 4.
    SaveViewedStreaks({});
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_StreakCardWidget.cpp"
