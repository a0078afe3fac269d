#pragma once

#include "Platform/Data/FieldTable.h"
#include "Platform/Data/Value.h"

/// What staff and the gym's software attach to a kid: notes, tags and alerts.
namespace Velmora::Common::Model {

struct ChildNote {
    static FieldTable Fields();

    ChildNote() = default;
    ChildNote(QString id, const Value& fields);
    /// Without the id, which names the document.
    ValueMap AsDictionary() const;

    QString Id;
    std::optional<QString> Title;
    std::optional<QString> TextBody;
    std::optional<QString> CreatorUserId;
    std::optional<QString> LastEditedUserId;
    bool Archived = false;
};

struct ChildTag {
    static FieldTable Fields();

    QString Id;
    QString Tag;
    QString Description;
    std::optional<bool> PrimaryView;
    qint64 Order = 0;
};

struct ZenplannerMembershipAlert {
    static FieldTable Fields();

    QString Id;
    bool IsBlocking = false;
    bool IsViewed = false;
    QString Message;
};

} // namespace Velmora::Common::Model
