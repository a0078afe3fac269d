#pragma once

#include "Platform/Async/Task.h"
#include "QEV/Model/GraphQL/Attendance.h"
#include "QEV/Model/SettingsDocuments.h"

namespace Velmora::QEV::Util {

/// What the feed's rating card and the attendance history share.
namespace ParentFeedbackUtils {

inline constexpr int HighestScore = 5;

struct Texts {
    QString title;
    QString text;
};

/// Null while remote config holds nothing readable; once read, it stays.
const Model::ClassFeedbackConfig* FeedbackConfig();
// What a score is answered with, before and after it is sent. Nothing without a configuration.
std::optional<Texts> QuestionFor(int score);
std::optional<Texts> ThanksFor(int score);

/// Notes an accepted rating on the record in memory, which is not fetched again for it.
void StoreFeedback(Model::Attendance& attendance, int score, const QString& message, const QStringList& tags);

/// The gateway has no operation that changes a rating in place, so this only reports the failure. A rating is
/// replaced by submitting it again.
Task<bool> UpdateFeedback();

} // namespace ParentFeedbackUtils

} // namespace Velmora::QEV::Util
