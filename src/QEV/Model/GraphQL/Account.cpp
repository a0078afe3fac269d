/*
 * Lists the serialised fields of the account types. Those read back are listed by member name
 * alone, while the setting input and its request wrapper spell out lower-camel-case keys.
 */
#include "QEV/Model/GraphQL/Account.h"

#include "Platform/Data/Record.h"

namespace Velmora::QEV::Model {

FIELD_TABLE(AccountSettingsValue, FIELD(Id), FIELD(InternalID), FIELD(BooleanValue), FIELD(StringValue))
FIELD_TABLE(AccountSetting, FIELD(Id), FIELD(InternalId), FIELD(Title), FIELD(Description), FIELD(DefaultValue))
FIELD_TABLE(Account, FIELD(Id), FIELD(Access), FIELD(Center), FIELD(Settings), FIELD(Kids))
FIELD_TABLE(AccountResponse, FIELD(Account))
FIELD_TABLE(AccountSettingInput, FIELD_AS(InternalSettingId, "internalSettingId"),
            FIELD_AS(BooleanValue, "booleanValue"), FIELD_AS(StringValue, "stringValue"))
FIELD_TABLE(AccountSettingRequest, FIELD_AS(Input, "input"))

} // namespace Velmora::QEV::Model
