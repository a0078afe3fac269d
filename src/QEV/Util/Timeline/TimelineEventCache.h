#pragma once

#include "Common/Model/Timeline/TimelineEvent.h"

/// Keeps each kid's timeline in memory and in a file, so that it shows at once and is refreshed in the background.
namespace Velmora::QEV::Util::TimelineEventCache {

using EventList = std::vector<std::shared_ptr<Common::Model::TimelineEvent>>;

/// The kid's events with their milestones combined; nothing when there is no stored list and the fetch fails, so that
/// a failure does not read as a kid without moments.
Task<std::optional<EventList>> LoadFromCacheOrDownload(QString childId, QDateTime externalLastModified = {});
/// Fetches the kid's events now. Only a successful fetch replaces the stored list: after a failure the stored list,
/// if any, is the result and stays as it was.
Task<std::optional<EventList>> Refresh(QString childId);
void ClearCache(const QString& childId);

// Both take either form.
QString ConvertToFileName(const QString& childId);
QString ConvertToChildId(const QString& filename);

/// Folds the milestone events of each class into the first of them. One without a class stays on its own.
EventList CombineMilestones(const EventList& sourceList);

} // namespace Velmora::QEV::Util::TimelineEventCache
