#pragma once

#include "Platform/Async/Task.h"
#include "Platform/Net/HttpMessage.h"

#include <QObject>

#include <deque>
#include <functional>

namespace Velmora {

/// Collects telemetry items and posts them in batches a little later, keeping them while the service is out of reach.
class Outbox : public QObject {
public:
    /// Builds the request for a batch: items that were added in a row with the same `group`.
    using Packer = std::function<HttpRequest(const Value& group, const ValueList& items)>;

    static constexpr double DelaySeconds = 5;

    Outbox(size_t batchSize, Packer packer);

    void Add(Value item, Value group = {});
    /// Ends when everything was sent, or a batch has to wait for the next attempt.
    Task<> Flush();

private:
    struct Entry {
        Value item;
        Value group;
    };

    Task<> FlushLater();
    Task<> SendBatches();

    size_t m_batchSize;
    Packer m_packer;
    std::deque<Entry> m_entries;
    Task<> m_sending;
    bool m_scheduled = false;
    int m_failures = 0;
};

} // namespace Velmora
