#pragma once

#include "Platform/Data/FieldTable.h"
#include "Platform/Data/Value.h"

namespace Velmora::Common::Model {

/// The older form of a timeline record, which other apps still store.
struct TimelineEntry {
    static FieldTable Fields();

    TimelineEntry() = default;
    explicit TimelineEntry(const Velmora::Value& fields);
    ValueMap AsDictionary() const;

    QString AtId;
    QString AtName;
    QString ById;
    QString ByName;
    QString AttendanceId;
    QDateTime On;
    QString Topic;
    OrderedMap<QString> Value;
    QString Count;
};

} // namespace Velmora::Common::Model
