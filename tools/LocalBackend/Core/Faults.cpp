/*
 * Reads faults from their JSON form and picks the one that a request meets. Faults::Take walks the
 * list from its newest entry, counts the match down and returns a copy; used-up faults stay in the
 * list and are passed over, so an older one can take their place.
 */
#include "LocalBackend/Core/Faults.h"

#include "LocalBackend/Core/Exchange.h"

namespace Velmora::LocalBackend {

Fault Fault::FromValue(const Value& value)
{
    // In the order of FaultMode.
    static const QStringList modes{"drop", "http500", "unauthenticated", "refuse", "garbage", "cut", "delay"};
    const qsizetype mode = modes.indexOf(value["mode"].AsString());
    if (mode < 0 || value["operation"].AsString().isEmpty())
        throw StatusError(ErrorCode::InvalidArgument,
                          R"(A fault needs an "operation" and a "mode": )" + modes.join(", "));
    // Keeps given counts apart from Always, which is -1, and from 0, which marks a fault as used
    // up.
    if (value.Contains("times") && value["times"].AsInt32() < 1)
        throw StatusError(ErrorCode::InvalidArgument, R"("times" must be a whole number above 0.)");

    Fault fault{value["operation"].AsString(), static_cast<FaultMode>(mode), value["times"].AsInt32(Always)};
    fault.delaySeconds = value["seconds"].AsDouble(fault.delaySeconds);
    return fault;
}

std::optional<Fault> Faults::Take(const QString& service, const QStringList& operations)
{
    // Telemetry goes out at moments of its own, and would use up faults meant for the next action.
    const bool isTelemetry = QStringList{"analytics", "mixpanel", "crashReports"}.contains(service);
    for (Fault& fault : m_faults) {
        // "*" spares telemetry, yet a fault that names such a service or its operation still hits
        // it.
        const bool applies = fault.operation == "*"
                                 ? !isTelemetry
                                 : fault.operation == service || operations.contains(fault.operation);
        if (!applies || fault.times == 0)
            continue;
        if (fault.times != Fault::Always)
            --fault.times;
        return fault;
    }
    return std::nullopt;
}

} // namespace Velmora::LocalBackend
