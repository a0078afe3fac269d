#pragma once

#include "QEV/Util/Timeline/TimelineEventCache.h"

/// Turns a kid's events into the entries that the timeline lists.
namespace Velmora::QEV::Util::TimelineItems {

/// The start of the event's class, else the event's own time.
Timestamp ShownTime(const Common::Model::TimelineEvent& event);
/// The shown time in the local zone, written by a pattern of `FormatTime`.
QString ShownDate(const Common::Model::TimelineEvent& event, const QString& pattern = "MM.dd.yyyy");
/// Newest first.
void SortEventsByClassTime(TimelineEventCache::EventList& events);
std::vector<Common::Model::TimelineItem> ConvertEventsToItems(const TimelineEventCache::EventList& events,
                                                              const QString& kidId);

} // namespace Velmora::QEV::Util::TimelineItems
