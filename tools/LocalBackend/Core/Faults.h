#pragma once

#include "Platform/Data/Value.h"

#include <optional>

namespace Velmora::LocalBackend {

enum class FaultMode {
    Drop, ///< The connection closes without a reply, and nothing is done.
    Http500, ///< Nothing is done.
    Unauthenticated, ///< HTTP 401; nothing is done.
    Refuse, ///< The service's own kind of error; nothing is done.
    Garbage, ///< HTTP 200 with a body that nothing can read; nothing is done.
    Cut, ///< The work is done, and the connection closes half-way through the reply.
    Delay, ///< The work is done, and the reply is held back.
};

/// A failure that the backend puts on for an operation.
struct Fault {
    static constexpr int Always = -1;

    /// Reads {"operation", "mode", "times", "seconds"}; refuses anything else.
    static Fault FromValue(const Value& value);

    /// A cloud function, a root field of the gateway, a service, or "*" for all but the telemetry services.
    QString operation;
    FaultMode mode = FaultMode::Drop;
    int times = Always;
    double delaySeconds = 3;
};

/// The faults in force, the newest first.
class Faults {
public:
    void Add(Fault fault) { m_faults.prepend(std::move(fault)); }
    void Clear() { m_faults.clear(); }
    /// Uses up one occurrence of the fault, if any, that applies to a request.
    std::optional<Fault> Take(const QString& service, const QStringList& operations);

private:
    QList<Fault> m_faults;
};

} // namespace Velmora::LocalBackend
