#include "LocalBackend/Core/GraphQL.h"
#include "LocalBackend/Core/Tokens.h"
#include "LocalBackend/Services/Services.h"

namespace Velmora::LocalBackend {
namespace {

Value DataOf(const Request& request)
{
    const Value body = request.JsonObject();
    if (!request.headers.Get("Content-Type").startsWith("application/json") || body.Size() != 1
        || !body.Contains("data"))
        throw StatusError(ErrorCode::InvalidArgument, "Bad Request");
    return body["data"];
}

Response CallFunction(const Registry& registry, World& world, const Request& request)
{
    const Registry::CloudFunction function = registry.functions.value(request.captures.first());
    if (!function.resolver)
        throw StatusError(ErrorCode::NotFound, "There is no function of that name.");
    Call call{world, {}, DataOf(request), {}};
    if (function.needsSignIn || request.headers.Contains("Authorization"))
        call.userId = Tokens::Authenticate(world, request);
    return Response::Json({{"result", {{"success", true}, {"data", function.resolver(call)}}}});
}

} // namespace

void ServeFunctions(Registry& registry)
{
    Route& route
        = registry.Serve("POST", "/functions/([^/]+)", "functions", std::bind_front(CallFunction, std::cref(registry)));
    route.describe = [](const Request& request) { return Operation{request.captures, DataOf(request)}; };
    route.refuse = [](const Refusal& refusal) {
        const Value error{{"errorType", refusal.Type()}, {"errorMessage", refusal.what()}};
        return Response::Json({{"result", {{"success", false}, {"error", error}}}});
    };
}

void ServeGateway(Registry& registry)
{
    Route& route = registry.Serve("POST", "/gateway", "gateway", [&registry](World& world, const Request& request) {
        return GraphQL::Execute(registry.gateway, world, Tokens::Authenticate(world, request), request);
    });
    route.describe = GraphQL::Describe;
    route.refuse = GraphQL::Refuse;
}

} // namespace Velmora::LocalBackend
