/*
 * Serves a kid's timeline from memory, then from a JSON file with a length prefix, then from the
 * network. The public calls first reduce their argument to the bare kid id, which is the key in
 * `memory`; the file name is made from the same id. `FindEntry` looks for a stored list and
 * `TryGetTimelineEventList` fetches a new one, combines its milestones and writes it to the file.
 * File errors and failed fetches are logged and count as a missing list, so a caller sees either
 * events or nothing.
 */
#include "QEV/Util/Timeline/TimelineEventCache.h"

#include "Common/Manager/CacheManager.h"
#include "Common/Util/AwaitUtils.h"
#include "Common/Util/Cache/DownloadCache.h"
#include "Platform/Async/Clock.h"
#include "Platform/Async/Worker.h"
#include "Platform/Core/AppStatic.h"
#include "Platform/Core/Log.h"
#include "Platform/Data/Record.h"
#include "Platform/Device/Files.h"
#include "QEV/Manager/NetworkManager.h"

#include <QFileInfo>

namespace Velmora::QEV::Util::TimelineEventCache {

using Common::Manager::CacheManager;

namespace {

constexpr QLatin1String FileNamePrefix("timeline-events_");
constexpr int FreshSeconds = 5 * 60;
constexpr int RecheckSeconds = 15 * 60;
// Five groups of seven bits give 35 bits, enough for a 32-bit length. A longer prefix is taken as
// damage.
constexpr int MaxLengthBytes = 5;

struct TimelineEventListCacheItem {
    QDateTime LastModified;
    EventList Value;
    /// Invalid until a fetch has ended, well or badly.
    QDateTime LastChecked;
};
using Entry = std::shared_ptr<TimelineEventListCacheItem>;

AppStatic<QHash<QString, Entry>> memory;

QString FilePath(const QString& key)
{
    const QString folder = CacheManager::Instance() ? CacheManager::Instance()->CachePath() : QString();
    if (folder.isEmpty())
        throw std::runtime_error("There is no cache folder for the timeline");
    return folder + '/' + Files::SafeName(ConvertToFileName(key));
}

/// The byte count in groups of seven bits, lowest first, and then the text.
QByteArray WithLengthPrefix(const QByteArray& text)
{
    QByteArray bytes;
    qsizetype length = text.size();
    // The high bit says that another group follows. A text of 300 bytes gets the prefix AC 02: the
    // low seven bits, 2C, with the high bit set, and then 300 >> 7 = 2.
    for (; length >= 0x80; length >>= 7)
        bytes += char(length | 0x80);
    return bytes + char(length) + text;
}

QByteArray WithoutLengthPrefix(const QByteArray& bytes)
{
    qint64 length = 0;
    for (qsizetype at = 0; at < std::min<qsizetype>(bytes.size(), MaxLengthBytes); ++at) {
        length |= qint64(bytes[at] & 0x7F) << (7 * at);
        if (bytes[at] & 0x80)
            continue;
        // `at` is the last prefix byte, so `size - at - 1` bytes follow it. With the prefix AC 02,
        // a file of 302 bytes is complete and one of 301 is cut off.
        if (length >= bytes.size() - at)
            break;
        return bytes.mid(at + 1, length);
    }
    throw DataError("The timeline's cache file is cut off");
}

// Null stands for a missing file as well as for one that cannot be read, so a damaged file leads
// to a new fetch.
Task<Entry> ReadFileCache(QString key)
{
    try {
        const QFileInfo file(FilePath(key));
        if (!file.exists())
            co_return nullptr;
        const Value list = co_await RunOnWorker(
            [path = file.filePath()] { return ParseJson(WithoutLengthPrefix(Files::Read(path))); });
        if (!list.IsList())
            throw DataError("The timeline's cache file holds no list");
        // The file's own time serves as `LastModified`. `LastChecked` stays invalid, as the file
        // does not tell when the service was last asked.
        co_return std::make_shared<TimelineEventListCacheItem>(
            TimelineEventListCacheItem{file.lastModified(), FromValue<EventList>(list), {}});
    } catch (const std::exception& failure) {
        Log::Exception(failure);
        co_return nullptr;
    }
}

Task<> UpdateFileCache(QString key, EventList events)
{
    try {
        // Years of classes take longer to write out than a frame lasts. The worker gets copies, as showing an event
        // sorts its milestones meanwhile.
        std::vector<Common::Model::TimelineEvent> copies;
        copies.reserve(events.size());
        for (const auto& event : events)
            copies.push_back(*event);
        // The path is worked out before the worker starts, so `CacheManager` is not touched from
        // there. A failed write is only logged, and the fetched list remains usable.
        co_await RunOnWorker([path = FilePath(key), copies = std::move(copies)] {
            Files::Write(path, WithLengthPrefix(ToJson(ToValue(copies), JsonLayout::Indented)));
        });
    } catch (const std::exception& failure) {
        Log::Exception(failure);
    }
}

Task<std::optional<EventList>> TryGetTimelineEventList(QString childId, Entry entry)
{
    std::optional<EventList> fetched;
    try {
        fetched = co_await Manager::NetworkManager::Instance()->GetTimelineForKid(childId);
    } catch (const std::exception& failure) {
        Log::Exception(failure);
    }
    // With neither a new nor a stored list nothing is recorded, so the next call tries again at
    // once.
    if (!fetched && !entry)
        co_return std::nullopt;

    if (!entry) {
        entry = std::make_shared<TimelineEventListCacheItem>();
        // Another call may have stored an entry during the fetch; that one stays.
        if (!memory->contains(childId))
            memory->insert(childId, entry);
    }
    // Set after a failed fetch too, so that an entry in memory does not cause a new request at
    // each load while the service is down.
    entry->LastChecked = Clock::UtcNow();
    if (fetched) {
        entry->Value = CombineMilestones(*fetched);
        entry->LastModified = Clock::Now();
        co_await UpdateFileCache(childId, entry->Value);
    }
    co_return entry->Value;
}

bool IsRefreshDue(const TimelineEventListCacheItem& entry, const QDateTime& externalLastModified)
{
    // A change reported up to five minutes after the stored list's time counts as covered. For a
    // list from 12:00, a change at 12:04 asks for nothing, while one at 12:06 leaves the decision
    // to the time of the last check.
    if (externalLastModified.isValid() && entry.LastModified.secsTo(externalLastModified) <= FreshSeconds)
        return false;
    return !entry.LastChecked.isValid() || entry.LastChecked.secsTo(Clock::UtcNow()) > RecheckSeconds;
}

/// The kid's entry in memory, else as its file holds it.
Task<Entry> FindEntry(QString childId)
{
    if (Entry entry = memory->value(childId))
        co_return entry;
    if (co_await Common::Util::AwaitUtils::WaitUntilOrTimeout([] { return CacheManager::Instance() != nullptr; }))
        co_return co_await ReadFileCache(childId);
    Log::Error("CacheManager did not instantiate, and await timed out.");
    co_return nullptr;
}

} // namespace

Task<std::optional<EventList>> LoadFromCacheOrDownload(QString childId, QDateTime externalLastModified)
{
    childId = ConvertToChildId(childId);
    const Entry entry = co_await FindEntry(childId);
    if (!entry)
        co_return co_await TryGetTimelineEventList(childId, nullptr);
    // Not awaited: the caller gets the stored list now, and the fetched one shows up in a later
    // call.
    if (IsRefreshDue(*entry, externalLastModified))
        TryGetTimelineEventList(childId, entry);
    co_return entry->Value;
}

Task<std::optional<EventList>> Refresh(QString childId)
{
    childId = ConvertToChildId(childId);
    const Entry entry = co_await FindEntry(childId);
    // A list read from the file goes into memory before the fetch, which then updates that same
    // shared entry.
    if (entry && !memory->contains(childId))
        memory->insert(childId, entry);
    co_return co_await TryGetTimelineEventList(childId, entry);
}

void ClearCache(const QString& childId)
{
    memory->remove(ConvertToChildId(childId));
    Common::Util::DownloadCache::DeleteFiles(Files::SafeName(ConvertToFileName(childId)));
}

QString ConvertToFileName(const QString& childId)
{
    return childId.contains(FileNamePrefix) ? childId : QString(FileNamePrefix + childId);
}

QString ConvertToChildId(const QString& filename)
{
    const qsizetype at = filename.indexOf(FileNamePrefix);
    return at < 0 ? filename : QString(filename).remove(at, FileNamePrefix.size());
}

// Events are shared rather than copied, so the source's milestones change too, and combining the
// same list twice would add each type twice. Milestones A and B of one class and C without a class
// give A with [A, B] and C with [C]; B is dropped.
EventList CombineMilestones(const EventList& sourceList)
{
    EventList combined;
    QHash<QString, Common::Model::MilestoneEvent*> firstOfSession;
    for (const auto& event : sourceList) {
        if (auto& milestone = event->TimelineEventData.Milestone) {
            const QString session = event->ClassSessionId();
            // Falls back to the event's own milestone, so the first of a class also lists its own
            // type. An empty session is never stored and therefore never matches.
            auto* first = firstOfSession.value(session, &*milestone);
            first->CombinedEventMilestones.push_back(milestone->MilestoneType);
            if (first != &*milestone)
                continue;
            if (!session.isEmpty())
                firstOfSession.insert(session, first);
        }
        combined.push_back(event);
    }
    return combined;
}

} // namespace Velmora::QEV::Util::TimelineEventCache
