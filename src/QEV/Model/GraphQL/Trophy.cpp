/*
 * Ties the trophy records to their field tables and adds the two steps that go beyond plain data.
 * `GetTexture` loads a picture into the appearance itself, and `FullDefinition` exchanges a
 * trophy's own definition for the one that `TrophyUtils` finds under the same id.
 */
#include "QEV/Model/GraphQL/Trophy.h"

#include "Common/Util/Cache/TextureCache.h"
#include "Platform/Async/Clock.h"
#include "Platform/Data/Record.h"
#include "QEV/Util/TrophyUtils.h"

namespace Velmora::QEV::Model {

// The quoted texts are the values in the data, so they stay as they are even if an enumerator is
// renamed.
ENUM_TABLE(LogicalConnective, ENUM_ENTRY(And, "AND"), ENUM_ENTRY(Or, "OR"))
FIELD_TABLE(CriterionOperator, FIELD(Id))
FIELD_TABLE(TrophyCriterion, FIELD(Metric), FIELD(Begin), FIELD(End), FIELD(Operator), FIELD(EvaluatedValue),
            FIELD(ConstantValue))
FIELD_TABLE(TrophyCriteria, FIELD(Criteria), FIELD(Connective))
FIELD_TABLE(TrophyAppearance, FIELD(DisplayName), FIELD(DetailText), FIELD(ImageUrl), FIELD(BackgroundColor))
FIELD_TABLE(TrophyDefinition, FIELD(Id), FIELD(GroupId), FIELD(Tags), FIELD(TrackCriteria), FIELD(UnlockCriteria),
            FIELD(Appearance))
FIELD_TABLE(TrophyDefinitionManifestResponse, FIELD(TrophyDefinitions))
FIELD_TABLE(Trophy, FIELD(Id), FIELD(Definition), FIELD(UnlockedAt), FIELD(Unlocked))

Task<> TrophyAppearance::GetTexture()
{
    // A trophy's picture may be replaced under the same address, so a cached copy counts as possibly stale.
    if (!ImageUrl.trimmed().isEmpty())
        Texture = co_await Common::Util::TextureCache::LoadFromCacheOrDownload(ImageUrl, Clock::Now());
}

// Nothing is kept here: each call looks again, so a caller that got null may ask later.
std::shared_ptr<TrophyDefinition> Trophy::FullDefinition() const
{
    // Without a definition there is no id to look up.
    return Definition ? Util::TrophyUtils::GetTrophyDefinition(Definition->Id) : nullptr;
}

} // namespace Velmora::QEV::Model
