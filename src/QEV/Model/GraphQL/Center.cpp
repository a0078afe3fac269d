/*
 * Lists the serialised fields of the centre types, each by its member name alone.
 */
#include "QEV/Model/GraphQL/Center.h"

#include "Platform/Data/Record.h"

namespace Velmora::QEV::Model {

FIELD_TABLE(PublicCenterInfo, FIELD(Id), FIELD(DisplayName), FIELD(VendorExtension))
FIELD_TABLE(CenterMapResponse, FIELD(Centers))
FIELD_TABLE(Center, FIELD(Name), FIELD(CenterId), FIELD(Email))

} // namespace Velmora::QEV::Model
