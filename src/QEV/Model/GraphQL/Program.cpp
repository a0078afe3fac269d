/*
 * Lists the fields of the programme, pillar and roadmap types. The roadmap request and both
 * response wrappers have lower-camel-case members, the types nested in the responses do not.
 */
#include "QEV/Model/GraphQL/Program.h"

#include "Platform/Data/Record.h"

namespace Velmora::QEV::Model {

FIELD_TABLE(ZenProgram, FIELD(DisplayName), FIELD(NamePattern))
FIELD_TABLE(GetProgramsResponse, FIELD(programs))
FIELD_TABLE(FocusPillar, FIELD(Type), FIELD(DisplayName))
FIELD_TABLE(RoadMapEntry, FIELD(Id), FIELD(Title), FIELD(Description), FIELD(Pillar), FIELD(TemporalDescription),
            FIELD(FocusDate))
FIELD_TABLE(RoadMapRequest, FIELD(programId), FIELD(queryDate))
FIELD_TABLE(RoadMapEntriesResponse, FIELD(roadMapEntries))

} // namespace Velmora::QEV::Model
