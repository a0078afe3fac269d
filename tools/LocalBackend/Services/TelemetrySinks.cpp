/*
 * Accepts analytics events, profile updates and crash reports, and answers as their clients expect
 * without touching the world. The Mixpanel route decodes its payload through MixpanelItems both to
 * reply and to describe the request.
 */
#include "LocalBackend/Services/Services.h"
#include "Platform/Data/Json.h"

namespace Velmora::LocalBackend {
namespace {

ValueList MixpanelItems(const Request& request)
{
    // fromBase64 skips invalid characters by default, so a garbled payload shows up as a JSON
    // failure or a non-list.
    const std::optional<Value> items = TryParseJson(QByteArray::fromBase64(request.Form("data").toLatin1()));
    if (!items || !items->IsList())
        throw StatusError(ErrorCode::InvalidArgument, R"("data" must be a JSON list in base64.)");
    return items->AsList();
}

Operation DescribeMixpanel(const Request& request)
{
    // Updates pass through unchanged, while "track" items are reshaped below to name and params.
    if (request.captures.first() == "engage")
        return {request.captures, {{"updates", MixpanelItems(request)}}};
    ValueList events;
    for (const Value& item : MixpanelItems(request))
        events << Value{{"name", item["event"]}, {"params", item["properties"]}};
    return {request.captures, {{"events", events}}};
}

} // namespace

// The sinks keep nothing: what they received is in the request log.
void ServeTelemetry(Registry& registry)
{
    registry.Serve("POST", "/analytics/mp/collect", "analytics", [](World&, const Request& request) {
        // The result is dropped; the reply is an empty 204 whatever the object holds.
        request.JsonObject();
        return Response{204, {}, {}};
    });
    Route& mixpanel
        = registry.Serve("POST", "/mixpanel/(track|engage)", "mixpanel", [](World&, const Request& request) {
              // An empty list answers 0, a list with items 1.
              return Response::Json(MixpanelItems(request).isEmpty() ? 0 : 1);
          });
    mixpanel.describe = DescribeMixpanel;
    registry.Serve("POST", "/crash-reports", "crashReports", [](World&, const Request& request) {
        // A prefix test, because a multipart header goes on with its boundary. Such bodies are not
        // parsed as JSON.
        if (!request.headers.Get("Content-Type").startsWith("multipart/form-data"))
            request.JsonObject();
        return Response::Json({{"response", "ok"}, {"_rxid", NewId()}});
    });
}

} // namespace Velmora::LocalBackend
