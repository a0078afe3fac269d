#pragma once

#include "Platform/Data/Value.h"

#include <vector>

namespace Velmora::LocalBackend {

/// A selected field or, when `name` is empty, an inline fragment.
struct Selection {
    QString alias;
    QString name;
    /// With the variables filled in.
    Value arguments;
    QString typeCondition;
    std::vector<Selection> selections;
};

struct GraphQLOperation {
    bool isMutation = false;
    std::vector<Selection> selections;
};

/// Reads one query or mutation without named fragments or directives, which is all that the app sends.
/// Throws `DataError` for a syntax error, an undeclared variable and a missing required one.
GraphQLOperation ParseGraphQL(const QString& text, const Value& variables);

} // namespace Velmora::LocalBackend
