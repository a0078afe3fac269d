/*
 * Answers a class rating with texts chosen by score, and notes the rating on the attendance
 * record. The texts come from remote config, which is parsed on first need and then shared through
 * `feedbackConfig`.
 */
#include "QEV/Util/ParentFeedbackUtils.h"

#include "Common/UI/Dialog/ErrorDialog.h"
#include "Platform/Async/Clock.h"
#include "Platform/Core/AppStatic.h"
#include "Platform/Core/Log.h"
#include "Platform/Data/Record.h"
#include "QEV/Manager/NetworkManager.h"
#include "QEV/Model/Config.h"

namespace Velmora::QEV::Util::ParentFeedbackUtils {
namespace {

AppStatic<std::optional<Model::ClassFeedbackConfig>> feedbackConfig;

void ReadConfig()
{
    const QString text
        = Manager::NetworkManager::Instance()->GetConfigValue(Model::Config::QevClassFeedbackConfig).StringValue();
    // Blank text is not treated as an error. The configuration stays empty, and the next request
    // for it reads again.
    if (text.trimmed().isEmpty())
        return;
    // Text that cannot be parsed is logged and leaves the configuration empty, so callers get no
    // texts instead of an exception.
    try {
        *feedbackConfig = FromJsonText<std::optional<Model::ClassFeedbackConfig>>(text);
        Log::Info("Fetched feedback config");
    } catch (const DataError& failure) {
        Log::Error(QString("Ran into an issue deserializing feedback text data: ") + failure.what());
    }
}

} // namespace

const Model::ClassFeedbackConfig* FeedbackConfig()
{
    if (!*feedbackConfig)
        ReadConfig();
    // The pointer leads into the shared object, so callers do not own it.
    return *feedbackConfig ? &**feedbackConfig : nullptr;
}

std::optional<Texts> QuestionFor(int score)
{
    const auto* config = FeedbackConfig();
    if (!config)
        return std::nullopt;
    // Only a score of exactly 5 gets the high texts; 4 is answered with the same low texts as 1.
    return score == HighestScore ? Texts{config->HighFeedbackTitle, config->HighFeedbackText}
                                 : Texts{config->LowFeedbackTitle, config->LowFeedbackText};
}

std::optional<Texts> ThanksFor(int score)
{
    const auto* config = FeedbackConfig();
    if (!config)
        return std::nullopt;
    return score == HighestScore ? Texts{config->HighSubmittedTitle, config->HighSubmittedText}
                                 : Texts{config->LowSubmittedTitle, config->LowSubmittedText};
}

void StoreFeedback(Model::Attendance& attendance, int score, const QString& message, const QStringList& tags)
{
    // A repeated rating keeps the id of the one it replaces, while time, score, message and tags
    // are all new. A first rating has an empty id.
    const QString id = attendance.ParentFeedback ? attendance.ParentFeedback->Id : QString();
    attendance.ParentFeedback = Model::GraphQL::ParentFeedback{id, Clock::Now(), score, message, tags};
}

Task<bool> UpdateFeedback()
{
    Log::Error("The gateway has no operation to update class feedback");
    Common::UI::Dialog::ErrorDialog::Queue("Unable to update class feedback. Please try again.");
    co_return false;
}

} // namespace Velmora::QEV::Util::ParentFeedbackUtils
