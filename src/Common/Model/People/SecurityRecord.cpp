#include "Common/Model/People/SecurityRecord.h"

namespace Velmora::Common::Model {

namespace {

std::optional<SecurityRecord::Flags> ReadFlags(const Value& value)
{
    return TryMapOf<bool>(value, &Value::TryBool);
}

} // namespace

SecurityRecord::SecurityRecord(const Value& fields)
    : Email(fields["email"].AsString())
    , Apps(ReadFlags(fields["apps"]))
    , Centers(TryMapOf<Flags>(fields["centers"], ReadFlags))
    , Roles(TryMapOf<Flags>(fields["roles"], ReadFlags))
{
}

} // namespace Velmora::Common::Model
