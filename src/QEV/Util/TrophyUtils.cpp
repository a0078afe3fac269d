/*
 * Keeps the trophy definitions in memory and looks them up by id. `FetchTrophyDefinitionManifest`
 * has to finish first: it lowers `manifestLoaded` before the request and raises it after a reply
 * with at least one definition, and `GetTrophyDefinition` answers null until then.
 */
#include "QEV/Util/TrophyUtils.h"

#include "Platform/Core/AppStatic.h"
#include "Platform/Core/Log.h"
#include "QEV/Model/GraphQL/Trophy.h"
#include "QEV/Util/GatewayUtils.h"
#include "QEV/Util/GraphQlQueries.h"

namespace Velmora::QEV::Util::TrophyUtils {

namespace {
using Definitions = std::vector<std::shared_ptr<Model::TrophyDefinition>>;

AppStatic<Definitions> trophyManifest;
AppStatic<bool> manifestLoaded;
} // namespace

bool ManifestLoaded()
{
    return *manifestLoaded;
}

Task<> FetchTrophyDefinitionManifest()
{
    *manifestLoaded = false;
    const auto response = co_await GatewayUtils::GraphQLRequest<Model::TrophyDefinitionManifestResponse>(
        GraphQlQueries::GetAllTrophyDefinitions);
    // The old definitions stay in `trophyManifest`, but the lowered flag keeps lookups from using
    // them.
    if (!response || !response->Errors.isEmpty()) {
        Log::Error("Encountered an error when fetching trophy definition manifest");
        co_return;
    }

    *trophyManifest = response->Data ? response->Data->TrophyDefinitions.value_or(Definitions()) : Definitions();
    // Asking for the textures now lets the pictures load before a trophy is shown; the results are
    // not needed here.
    for (const auto& definition : *trophyManifest) {
        if (definition->Appearance)
            definition->Appearance->GetTexture();
    }
    *manifestLoaded = !trophyManifest->empty();
}

std::shared_ptr<Model::TrophyDefinition> GetTrophyDefinition(const QString& id)
{
    if (!*manifestLoaded)
        return nullptr;
    const auto& definitions = *trophyManifest;
    const auto match = std::ranges::find(definitions, id, &Model::TrophyDefinition::Id);
    return match == definitions.end() ? nullptr : *match;
}

} // namespace Velmora::QEV::Util::TrophyUtils
