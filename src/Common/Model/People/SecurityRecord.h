#pragma once

#include "Platform/Data/Value.h"

namespace Velmora::Common::Model {

/// What a member of staff may do. A flag that is no boolean grants nothing.
struct SecurityRecord {
    using Flags = OrderedMap<bool>;

    SecurityRecord() = default;
    explicit SecurityRecord(const Value& fields);

    QString Email;
    std::optional<Flags> Apps;
    std::optional<OrderedMap<Flags>> Centers;
    /// By centre id, then by role name.
    std::optional<OrderedMap<Flags>> Roles;
};

} // namespace Velmora::Common::Model
