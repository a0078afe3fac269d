#pragma once

#include "Platform/Data/Value.h"

namespace Velmora::Common::Model {

/// A record with a JSON form of its own for cache files.
class ICacheableModel {
public:
    virtual ~ICacheableModel() = default;

    virtual Value ToJsonNode() const = 0;
    virtual void FromJsonNode(const Value& node) = 0;
};

} // namespace Velmora::Common::Model
