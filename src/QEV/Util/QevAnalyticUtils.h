#pragma once

#include "Common/Analytics/NamedProperty.h"

#include <QDateTime>

#include <memory>

namespace Velmora::Common::Model {
struct Rank;
} // namespace Velmora::Common::Model

namespace Velmora::QEV::Model {
struct FocusActivity;
struct RoadMapEntry;
struct ZenProgram;
} // namespace Velmora::QEV::Model

/// The parent app's analytics events. Each says first who is looking at which kid on which screen.
namespace Velmora::QEV::Util::QevAnalyticUtils {

using Common::Analytics::NamedProperties;
using OptionalText = std::optional<QString>;

/// The path of every event, and the way to send one that has no function below.
void LogEvent(const QString& eventName, const NamedProperties& properties = {});
NamedProperties DefaultProperties();
OptionalText GetCurrentScreenName();

void LogNavEvent(const OptionalText& toScreen, const QString& navComponent);
void LogDialogEvent(const QString& dialogName, const QString& navComponent);
void LogErrorEvent(const QString& error, const QString& navComponent);
void LogStoreEvent(const QString& storeUrl, const QString& navComponent, const OptionalText& promoTitle = {});
void LogUpdateNotificationResponse(const QString& userVersion, const QString& availableVersion,
                                   const QString& minVersion, bool didAccept);

void LogParentCheckin(const OptionalText& classId, const OptionalText& className, bool success);
void LogClassFeedback(int score, const OptionalText& classSessionId, const OptionalText& message, const QString& tags,
                      bool isEdit);
void LogNewStreakViewed(int previousStreak, int newStreak);
void LogRankUpViewed(const std::shared_ptr<Common::Model::Rank>& newRank);

void LogImageShared(const OptionalText& contentType, const QString& navComponent);
void LogImageDownloaded(const OptionalText& contentType, const QString& navComponent);

// These four send nothing for null, and nothing while the focus preview tool is on.
void LogFocusActivityCompleted(const Model::FocusActivity* activity, const QString& surveyAnswer);
void LogFocusActivityDetailViewed(const Model::FocusActivity* activity);
void LogActivityFeedback(const Model::FocusActivity* activity, const QString& reviewAnswer);
void LogRoadmapDetailViewed(const Model::RoadMapEntry* roadMapEntry);

void LogFocusPreviewFetch(const QDateTime& dateTime, const Model::ZenProgram* program);

} // namespace Velmora::QEV::Util::QevAnalyticUtils
