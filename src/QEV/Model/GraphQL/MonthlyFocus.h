/*
 * Carries a month's focus for two queries: one by account and kid, whose answer nests a list under
 * both, and one by programme name pattern, which gives a single focus. Foci and activities are
 * held by shared_ptr, so copying a list or a week shares them, and a change made through one copy
 * shows in the others.
 */
#pragma once

#include "QEV/Model/GraphQL/FocusActivity.h"

#include <memory>

/// What a programme works on for one month, week by week, and the queries that ask for it.
namespace Velmora::QEV::Model {

struct FocusWeeklyContent {
    static FieldTable Fields();

    std::vector<std::shared_ptr<FocusActivity>> HomeActivities;
    std::vector<std::shared_ptr<FocusActivity>> ClassActivities;
    int WeekIndex = 0;
};

struct MonthlyFocus {
    static FieldTable Fields();

    /// That of the first programme.
    std::optional<QString> ProgramDisplayName() const;
    // Falls back to index 0, so read ActiveWeekIndex where no active week must differ from the
    // first index.
    int CurrentWeekIndex() const { return ActiveWeekIndex.value_or(0); }

    QString Id;
    QString Title;
    QString Description;
    std::optional<FocusPillar> Pillar;
    QString TemporalDescription;
    std::vector<ZenProgram> Programs;
    std::vector<FocusWeeklyContent> WeeklyContent;
    std::optional<int> ActiveWeekIndex;
};

using MonthlyFocusList = std::vector<std::shared_ptr<MonthlyFocus>>;

struct MonthlyFocusRequest {
    static FieldTable Fields();

    QString accountId;
    QString kidId;
};

struct FocusKid {
    static FieldTable Fields();

    QString Id;
    // Optional, so that a missing list stays distinct from an empty one.
    std::optional<MonthlyFocusList> MonthlyFoci;
};

struct FocusAccount {
    static FieldTable Fields();

    std::optional<FocusKid> Kid;
};

struct MonthlyFocusResponse {
    static FieldTable Fields();

    std::optional<MonthlyFocusList> MonthlyFociForKid() const;

    std::optional<FocusAccount> Account;
};

struct FocusPreviewRequest {
    static FieldTable Fields();

    QString programNamePattern;
    // May be left out, so a preview can be asked for without a date.
    std::optional<QDateTime> date;
};

struct FocusPreviewResponse {
    static FieldTable Fields();

    // Null until a focus has been read, so test it before use.
    std::shared_ptr<MonthlyFocus> MonthlyFocusByProgram;
};

/// The programme and focus being viewed.
struct CurrentFocusInfo {
    // Compares all three texts, so infos that differ only in a display name are unequal.
    bool operator==(const CurrentFocusInfo&) const = default;

    QString ProgramNamePattern;
    QString ProgramDisplayName;
    QString FocusTitle;
};

} // namespace Velmora::QEV::Model
