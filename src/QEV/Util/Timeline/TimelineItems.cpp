/*
 * Orders a kid's events by the time shown for them and spreads each event into list entries.
 * Attendance and challenge events appear through their photos alone, which `AddClassPhotos`
 * divides into single pictures and a group; other events give a graphic followed by their photos.
 * The entries share the events and photos with the source list.
 */
#include "QEV/Util/Timeline/TimelineItems.h"

#include "Platform/Data/TimeText.h"

namespace Velmora::QEV::Util::TimelineItems {

using namespace Common::Model;
using Common::Util::TimelineEventType;

namespace {

using Photos = std::vector<std::shared_ptr<ClassPhoto>>;

constexpr size_t MinGroupSize = 3;

/// How often a class photo is listed for being tagged with the kid.
qsizetype TaggedCount(const ClassPhoto& photo, const QString& kidId)
{
    if (!photo.ChildTags || !photo.ChildTags->Keys().contains(kidId))
        return 0;
    const QStringList tags = (*photo.ChildTags)[kidId];
    // A kid listed without tags counts once; a kid with tags but no `FirstClass` among them counts
    // zero times.
    return tags.isEmpty() ? 1 : tags.count("FirstClass");
}

void AddSingles(std::vector<TimelineItem>& items, const std::shared_ptr<TimelineEvent>& event, const Photos& photos)
{
    for (const auto& photo : photos)
        items.push_back({TimelineItemType::Image, event, {photo}});
}

void AddClassPhotos(std::vector<TimelineItem>& items, const std::shared_ptr<TimelineEvent>& event, const QString& kidId)
{
    Photos untagged;
    for (const auto& photo : event->Photos.value_or(Photos())) {
        AddSingles(items, event, Photos(TaggedCount(*photo, kidId), photo));
        // A photo tagged with exactly one kid is left out here, whichever kid that is. One tagged
        // with several can appear both on its own and in the group.
        if (!photo->ChildTags || photo->ChildTags->Keys().size() != 1)
            untagged.push_back(photo);
    }
    // Two such photos become two entries, three become one group.
    if (untagged.size() < MinGroupSize)
        AddSingles(items, event, untagged);
    else
        items.push_back({TimelineItemType::ImageGroup, event, untagged});
}

} // namespace

Timestamp ShownTime(const TimelineEvent& event)
{
    return event.ClassStartTimestamp.value_or(event.Timestamp);
}

QString ShownDate(const TimelineEvent& event, const QString& pattern)
{
    return FormatTime(ShownTime(event).ToLocalTime(), pattern);
}

void SortEventsByClassTime(TimelineEventCache::EventList& events)
{
    std::ranges::stable_sort(events, std::greater(), [](const auto& event) { return ShownTime(*event); });
}

std::vector<TimelineItem> ConvertEventsToItems(const TimelineEventCache::EventList& events, const QString& kidId)
{
    std::vector<TimelineItem> items;
    for (const auto& event : events) {
        if (const auto type = event->TimelineEventType;
            type == TimelineEventType::Attendance || type == TimelineEventType::Challenge) {
            // Without photos such an event adds no entry.
            AddClassPhotos(items, event, kidId);
        } else {
            items.push_back({TimelineItemType::Graphic, event, {}});
            AddSingles(items, event, event->Photos.value_or(Photos()));
        }
    }
    return items;
}

} // namespace Velmora::QEV::Util::TimelineItems
