#include "Common/Model/People/LocalProfile.h"

namespace Velmora::Common::Model {

LocalProfile LocalProfile::FamilyProfile()
{
    return {.Id = FamilyProfileId,
            .Name = "Family",
            .Gender = Model::Gender::Unknown,
            .Rank = "Get the whole family involved!",
            .Icon = "account-multiple",
            .Metafilter = "family"};
}

LocalProfile LocalProfile::ParentProfile()
{
    return {.Id = ParentProfileId,
            .Name = "Parents",
            .Gender = Model::Gender::Unknown,
            .Rank = "Get resources for parents!",
            .Icon = "human-male-female",
            .Metafilter = "parents"};
}

Metafilter::Metafilter(QString id, const Velmora::Value& fields)
    : Id(std::move(id))
    , Name(fields["name"].AsString())
    , Value(fields["value"].AsString())
{
}

} // namespace Velmora::Common::Model
