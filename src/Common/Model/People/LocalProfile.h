#pragma once

#include "Common/Model/People/Gender.h"
#include "Platform/Data/Value.h"

namespace Velmora::Common::Model {

/// Whom content is chosen for: a kid, the whole family or the parents.
struct LocalProfile {
    static constexpr auto FamilyProfileId = "<FamilyProfileSpecialReservedId>";
    static constexpr auto ParentProfileId = "<ParentProfileSpecialReservedId>";

    static LocalProfile FamilyProfile();
    static LocalProfile ParentProfile();

    bool IsChildProfile() const { return Id != FamilyProfileId && Id != ParentProfileId; }

    QString Id;
    bool IsModifiable = false;
    QString Name;
    Model::Gender Gender = Model::Gender::Male;
    QString Rank;
    QDateTime BirthDate;
    QString Icon;
    QString Metafilter;
};

struct Metafilter {
    Metafilter() = default;
    Metafilter(QString id, const Velmora::Value& fields);

    QString Id;
    QString Name;
    QString Value;
};

} // namespace Velmora::Common::Model
