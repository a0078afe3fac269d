#pragma once

#include "Common/Model/Timeline/TimelineEvent.h"

/// Makes timeline events from reply maps, and names their types and awards.
namespace Velmora::Common::Util::TimelineUtils {

/// Null, with a warning in the log, for a missing or unknown type.
std::shared_ptr<Model::TimelineEvent> CreateModel(const Value& fields);
/// The same on any thread: the ranks are looked up in `ranks`, which `RankUtils::CopyRankList` gave.
std::shared_ptr<Model::TimelineEvent> CreateModel(const Value& fields, const std::optional<Model::RankList>& ranks);

std::optional<TimelineEventType> ConvertStringToTimelineEventType(const QString& value);
/// The content type for analytics, which is not always the text that is read.
QString ConvertTimelineEventTypeToString(TimelineEventType type);
std::optional<TimelineEventType> PhotoTagToTimelineEventType(const QString& tag);
std::optional<TimelineCardType> ConvertMilestoneToTimelineCardType(Model::Milestone milestone);

QString CoachAwardTypeToReadableString(const QString& key);
QString ParentAwardToReadableString(const QString& key);

} // namespace Velmora::Common::Util::TimelineUtils
