#pragma once

#include "Common/Model/Timeline/ClassPhoto.h"
#include "Common/Model/Timeline/TimelineEventData.h"
#include "Common/Util/TimelineTypes.h"

namespace Velmora::Common::Model {

/// Something that happened to a kid at the centre. Its JSON form is that of the timeline's cache file.
struct TimelineEvent {
    static FieldTable Fields();

    TimelineEvent() = default;
    /// Throws DataError for a broken timestamp or streak value; any other bad value leaves its default.
    /// An advancement's ranks are looked up in `ranks`, a copy of the rank list.
    TimelineEvent(Util::TimelineEventType type, const Value& fields, const std::optional<RankList>& ranks);

    /// The event's own, else its payload's; empty when there is neither.
    QString ClassSessionId() const;

    Util::TimelineEventType TimelineEventType = Util::TimelineEventType::Attendance;
    Velmora::Timestamp Timestamp;
    std::optional<Velmora::Timestamp> ClassStartTimestamp;
    QString CenterId;
    QString StaffUserId;
    std::optional<std::vector<std::shared_ptr<ClassPhoto>>> Photos;
    Model::TimelineEventData TimelineEventData;

private:
    void ReadEventData(const Value& fields, const std::optional<RankList>& ranks);

    QString m_classSessionId;
};

enum class TimelineItemType { Graphic, Image, ImageGroup };

/// One entry of the timeline's list.
struct TimelineItem {
    Model::TimelineItemType TimelineItemType = Model::TimelineItemType::Graphic;
    std::shared_ptr<Model::TimelineEvent> TimelineEvent;
    /// Empty for a graphic.
    std::vector<std::shared_ptr<ClassPhoto>> ClassPhotos;
};

} // namespace Velmora::Common::Model
