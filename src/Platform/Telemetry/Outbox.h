#pragma once

#include "Platform/Async/Task.h"
#include "Platform/Net/HttpMessage.h"

#include <QObject>

#include <deque>
#include <functional>

namespace Velmora {

/// Where an `Outbox` keeps its queue across launches, and how the service treats an item sent twice.
struct OutboxStorage {
    /// A name in the app's persistent folder; empty: the queue lives in memory only.
    QString fileName;
    /// Older items are dropped, as the service would refuse or misplace them.
    qint64 maxAgeSeconds = 0;
    /// The service recognises an item that arrives twice, so that a batch whose reply was cut may be sent again.
    /// Without that, such a batch counts as delivered: it reached the service, which answered.
    bool deduplicates = false;
};

/// Collects telemetry items and posts them in batches a little later, keeping them while the service is out of reach.
/// With a file, the queue also outlasts the process, and is sent at the next start.
class Outbox : public QObject {
public:
    /// Builds the request for a batch: items that were added in a row with the same `group`.
    using Packer = std::function<HttpRequest(const Value& group, const ValueList& items)>;

    using Storage = OutboxStorage;

    static constexpr double DelaySeconds = 5;
    static constexpr size_t MaxEntries = 1000;
    static constexpr qsizetype MaxFileBytes = 1 << 20;

    Outbox(size_t batchSize, Packer packer, Storage storage = {});
    ~Outbox() override;
    Q_DISABLE_COPY_MOVE(Outbox)

    void Add(Value item, Value group = {});
    /// Ends when everything was sent, or a batch has to wait for the next attempt.
    Task<> Flush();
    size_t Size() const { return m_entries.size(); }

private:
    struct Entry {
        Value item;
        Value group;
        /// Milliseconds since the epoch.
        qint64 addedAt = 0;
    };

    Task<> FlushLater();
    Task<> SendBatches();
    bool IsWorthRetrying(const HttpResponse& response) const;
    QString FilePath() const;
    void Load();
    void Save();
    void SaveSoon();

    size_t m_batchSize;
    Packer m_packer;
    Storage m_storage;
    std::deque<Entry> m_entries;
    Task<> m_sending;
    bool m_scheduled = false;
    bool m_saveScheduled = false;
    bool m_unsaved = false;
    int m_failures = 0;
};

} // namespace Velmora
