/*
 * Keeps one shared programme list, which `GetPrograms` replaces and `Programs` hands out by
 * reference, so a later load also changes what holders of that reference see.
 */
#include "QEV/Util/ProgramUtils.h"

#include "Platform/Core/AppStatic.h"
#include "Platform/Core/Log.h"
#include "QEV/Util/GatewayUtils.h"
#include "QEV/Util/GraphQlQueries.h"

namespace Velmora::QEV::Util::ProgramUtils {

namespace {
AppStatic<std::vector<Model::ZenProgram>> programs;
} // namespace

const std::vector<Model::ZenProgram>& Programs()
{
    return *programs;
}

Task<> GetPrograms()
{
    const auto response
        = co_await GatewayUtils::GraphQLRequest<Model::GetProgramsResponse>(GraphQlQueries::GetPrograms);
    if (!response)
        co_return;
    // Errors win over any data that came with them. An answer with neither errors nor programmes
    // counts as a success and empties the list.
    if (!response->Errors.isEmpty())
        Log::Error(response->Errors.join(", "));
    else if (response->Data && response->Data->programs)
        *programs = *response->Data->programs;
    else
        programs->clear();
}

} // namespace Velmora::QEV::Util::ProgramUtils
