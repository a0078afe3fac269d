#pragma once

#include "LocalBackend/Core/Registry.h"

/// Answers GraphQL requests from resolvers, with the selected fields only.
namespace Velmora::LocalBackend::GraphQL {

Response Execute(const Resolvers& resolvers, World& world, const QString& userId, const Request& request);
/// The root fields of a request, and the arguments of the first.
Operation Describe(const Request& request);
Response Refuse(const Refusal& refusal);

} // namespace Velmora::LocalBackend::GraphQL
