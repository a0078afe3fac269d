/*
 * Keeps telemetry items in order and sends them in batches from the front. Add schedules both a
 * save and a delayed flush; SendBatches removes a batch once its reply allows it, and otherwise
 * leaves it in place and schedules another attempt. The flags for a scheduled flush and save let
 * many Add calls share one of each. With a file, Load restores the queue in the constructor.
 */
#include "Platform/Telemetry/Outbox.h"

#include "Platform/Async/Clock.h"
#include "Platform/Async/Waits.h"
#include "Platform/Core/Format.h"
#include "Platform/Core/Log.h"
#include "Platform/Data/DataError.h"
#include "Platform/Data/Json.h"
#include "Platform/Device/Files.h"
#include "Platform/Device/Folders.h"
#include "Platform/Net/Http.h"

#include <QFileInfo>

namespace Velmora {
namespace {

// The wait doubles with each failure in a row, from 5 seconds to 10, 20 and at most 320.
constexpr int MaxBackOffDoublings = 6;

} // namespace

Outbox::Outbox(size_t batchSize, Packer packer, Storage storage)
    : m_batchSize(batchSize)
    , m_packer(std::move(packer))
    , m_storage(std::move(storage))
{
    Load();
    if (!m_entries.empty())
        FlushLater();
}

Outbox::~Outbox()
{
    // What the last frame added, or what a full disk refused, is not lost at the end.
    if (m_saveScheduled || m_unsaved)
        Save();
}

void Outbox::Add(Value item, Value group)
{
    // A full queue refuses the new item and keeps the older ones.
    if (m_entries.size() >= MaxEntries)
        return;
    m_entries.push_back({std::move(item), std::move(group), Clock::UtcNow().toMSecsSinceEpoch()});
    SaveSoon();
    FlushLater();
}

Task<> Outbox::Flush()
{
    // Only one send may run, or two would post the same entries from the front. Later callers
    // share the running task.
    if (m_sending.IsDone())
        m_sending = SendBatches();
    return m_sending;
}

Task<> Outbox::FlushLater()
{
    if (std::exchange(m_scheduled, true))
        co_return;
    co_await WaitRealSeconds(DelaySeconds * (1 << std::min(m_failures, MaxBackOffDoublings)));
    // Cleared before the flush, because a failed batch calls FlushLater again and would otherwise
    // be turned away.
    m_scheduled = false;
    Flush();
}

Task<> Outbox::SendBatches()
{
    while (!m_entries.empty()) {
        const Value group = m_entries.front().group;
        ValueList items;
        // A batch ends at the size limit or at the first entry of another group, which keeps the
        // order. With a size of 50, 120 entries of one group go out as 50, 50 and 20.
        for (const Entry& entry : m_entries) {
            if (std::cmp_equal(items.size(), m_batchSize) || entry.group != group)
                break;
            items << entry.item;
        }
        if (IsWorthRetrying(co_await Http::Send(m_packer(group, items)))) {
            ++m_failures;
            FlushLater();
            co_return;
        }
        m_failures = 0;
        // Add only appends during the wait for the reply, so the batch is still the first
        // items.size() entries. Refused batches are removed here as well.
        m_entries.erase(m_entries.begin(), m_entries.begin() + items.size());
        SaveSoon();
    }
}

bool Outbox::IsWorthRetrying(const HttpResponse& response) const
{
    // The service took a batch whose reply was then cut off; sending it again would count it twice.
    if (!m_storage.deduplicates && response.statusBeforeCut / 100 == 2)
        return false;
    // Overload and server errors may pass. Another refusal, such as 400, would only repeat and
    // block everything behind it.
    return response.IsConnectionFailure() || response.status == 429 || response.status >= 500;
}

QString Outbox::FilePath() const
{
    const QString folder = Device::PersistentDataPath();
    return m_storage.fileName.isEmpty() || folder.isEmpty() ? QString() : folder + '/' + m_storage.fileName;
}

void Outbox::Load()
{
    const QString path = FilePath();
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    try {
        if (QFileInfo(path).size() > MaxFileBytes)
            throw DataError("The file is larger than an outbox may be");
        // Age counts from when an item was first added, not from this start. A storage with a file
        // therefore needs a maxAgeSeconds above zero, or what an earlier run left is too old.
        const qint64 oldest = Clock::UtcNow().toMSecsSinceEpoch() - m_storage.maxAgeSeconds * 1000;
        for (const Value& entry : ParseJson(Files::Read(path)).AsList()) {
            const qint64 addedAt = entry["addedAt"].AsInt();
            if (addedAt >= oldest && m_entries.size() < MaxEntries)
                m_entries.push_back({entry["item"], entry["group"], addedAt});
        }
    } catch (const std::exception& failure) {
        Log::Warning(Format("The telemetry kept in {0} is dropped: {1}", m_storage.fileName, failure.what()));
        // Entries read before the failure go too. Saving the empty queue removes the file, so the
        // next start does not fail on it again.
        m_entries.clear();
        Save();
    }
}

void Outbox::Save()
{
    const QString path = FilePath();
    if (path.isEmpty())
        return;
    ValueList entries;
    // Filled by the loop condition below, so it ends up as the JSON of the entries that fit. 1000
    // entries shrink to 750, then 562; m_entries itself stays whole.
    QByteArray text;
    for (const Entry& entry : m_entries)
        entries << Value{{"item", entry.item}, {"group", entry.group}, {"addedAt", entry.addedAt}};
    // The newest give way when the file would grow too large.
    while (!entries.isEmpty() && (text = ToJson(entries)).size() > MaxFileBytes)
        entries.resize(entries.size() * 3 / 4);
    try {
        if (entries.isEmpty())
            Files::Remove(path);
        else
            Files::Write(path, text);
        m_unsaved = false;
    } catch (const Files::Error& failure) {
        // The queue stays in memory, and the next save tries again.
        m_unsaved = true;
        Log::Error(Format("The telemetry queue could not be saved: {0}", failure.what()));
    }
}

void Outbox::SaveSoon()
{
    // The path is checked first, so that the flag is not set when there is no file to save to.
    if (FilePath().isEmpty() || std::exchange(m_saveScheduled, true))
        return;
    // Once for all that a frame adds.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared first, so that a later change can schedule the next save.
            m_saveScheduled = false;
            Save();
        },
        Qt::QueuedConnection);
}

} // namespace Velmora
