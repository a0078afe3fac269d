/*
 * Keeps serialised items in memory within a byte budget, evicts the least recently used ones, and
 * carries the rest from run to run in a JSON file. Store and Use stamp an entry with the current
 * time, and that stamp decides both the eviction order and the order of saving. Insert and Erase
 * keep the running byte total in step with the map, so entries should be added and removed through
 * them. Init fixes the budget and file name; its longer form also registers the save and loads the
 * file.
 */
#include "Common/DataLayer/Caches/CacheStore.h"

#include "Common/DataLayer/DataLayerFlags.h"
#include "Platform/Async/Clock.h"
#include "Platform/Core/Log.h"
#include "Platform/Data/Json.h"
#include "Platform/Data/TimeText.h"
#include "Platform/Device/Files.h"

#include <QCryptographicHash>
#include <QDir>

namespace Velmora::Common::DataLayer {
namespace {

// Angle brackets become underscores and trailing underscores go: "List<string>" turns into
// "List_string_" and then "List_string".
QString TypeInFileName(QString dataType)
{
    dataType.replace('<', '_').replace('>', '_');
    while (dataType.endsWith('_'))
        dataType.chop(1);
    return dataType;
}

Value WriteTime(const std::optional<QDateTime>& time)
{
    return time ? Value(ToLocalIsoText(*time)) : Value();
}

// A bad time throws, which makes LoadCacheFromDisk discard the whole file and not just this entry.
QDateTime ReadTime(const Value& text)
{
    const auto time = ParseIsoTime(text.AsString());
    if (!time)
        throw std::runtime_error("an entry's time is no date");
    return time->toLocalTime();
}

} // namespace

CacheStore::CacheStore(QString className, QString dataType)
    : m_className(std::move(className))
    , m_dataType(std::move(dataType))
{
}

void CacheStore::KeepApartFor(const QString& purpose)
{
    // A digest, since the purpose may be a whole address or query.
    m_subFolder = '/' + QCryptographicHash::hash(purpose.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
}

void CacheStore::Init(const QString& cacheRoot, const QString& cacheOwner, int maxSizeInBytes)
{
    if (std::exchange(m_isInitialized, true))
        return;
    m_allocatedBytes = maxSizeInBytes;
    // Without a root the file would land in the file system's own.
    if (cacheRoot.isEmpty())
        return;
    // The subfolder brings its own leading slash. Outside production, a root of "/c" gives
    // "/c/dev", followed by the subfolder if there is one.
    const QString folder = cacheRoot + (DataLayerFlags::Instance().IsProductionEnvironment ? "" : "/dev") + m_subFolder;
    m_cacheFilename = Format("{0}/{1}_{2}_{3}.json", folder, cacheOwner, TypeInFileName(m_dataType), CacheVersion);
    Files::MakeFolder(folder);
}

void CacheStore::Init(const QString& cacheRoot, const QString& cacheOwner, int maxSizeInBytes, SaveAction& saveDelegate)
{
    // The shorter form returns silently on a repeated call, so without this check the save would
    // be registered twice and the file loaded over live entries.
    if (m_isInitialized)
        return;
    Init(cacheRoot, cacheOwner, maxSizeInBytes);
    if (m_cacheFilename.isEmpty())
        return;
    // The stored function shares ownership, so the cache lives at least as long as its place in
    // the list.
    saveDelegate.push_back([self = shared_from_this()] { self->SaveCacheToDisk(); });
    LoadCacheFromDisk();
}

std::optional<QDateTime> CacheStore::GetTimestamp(const QString& key) const
{
    const auto found = m_entries.find(key);
    return found == m_entries.end() ? std::nullopt : std::optional(found->second.Timestamp);
}

int CacheStore::GetCurrentCacheSize() const
{
    qsizetype bytes = 0;
    for (const auto& [key, entry] : m_entries)
        bytes += entry.ByteData.size();
    return static_cast<int>(bytes);
}

void CacheStore::Clear()
{
    m_entries.clear();
    m_currentCacheSize = 0;
    if (!m_cacheFilename.isEmpty())
        QFile::remove(m_cacheFilename);
}

void CacheStore::Store(const QString& key, std::shared_ptr<void> object, const QByteArray& bytes, bool externalFetch)
{
    const CacheEntry* previous = Use(key);
    // The fetch time is copied out now because Erase destroys the entry that `previous` points to.
    // An update that is not a fetch keeps the earlier fetch time.
    const auto lastFetched = externalFetch ? Clock::Now() : previous ? previous->LastFetched : std::nullopt;
    // Erasing first keeps the old bytes of this key out of the budget check. With a budget of 100,
    // 90 in use and 30 of them under this key, a new 35 gives 60 + 35 = 95 and evicts nothing.
    Erase(key);
    if (m_currentCacheSize + bytes.size() > m_allocatedBytes) {
        MakeRoom(bytes.size());
        Log::Warning(Format("[Cache] Removed old cache entries to make room for {0}:{1} which is {2} bytes.", key,
                            m_dataType, bytes.size()));
    }
    Insert(key, {std::move(object), bytes, Clock::Now(), lastFetched});
}

const CacheStore::CacheEntry* CacheStore::Use(const QString& key)
{
    const auto found = m_entries.find(key);
    if (found == m_entries.end())
        return nullptr;
    found->second.Timestamp = Clock::Now();
    return &found->second;
}

void CacheStore::Erase(const QString& key)
{
    if (const auto node = m_entries.extract(key))
        m_currentCacheSize -= static_cast<int>(node.mapped().ByteData.size());
}

// The key must be absent: emplace would leave an existing entry in place, while the total would
// already have grown.
void CacheStore::Insert(const QString& key, CacheEntry entry)
{
    m_currentCacheSize += static_cast<int>(entry.ByteData.size());
    m_entries.emplace(key, std::move(entry));
}

void CacheStore::MakeRoom(qsizetype bytes)
{
    // The keys are a separate list, so erasing does not disturb the loop. With a budget of 100, 90
    // in use and 30 needed, dropping entries of 15 and 10 brings 120 down to 105 and then 95,
    // where it stops.
    for (const QString& key : KeysOldestFirst()) {
        if (m_currentCacheSize + bytes <= m_allocatedBytes)
            return;
        Erase(key);
    }
}

QStringList CacheStore::KeysOldestFirst() const
{
    QStringList keys;
    for (const auto& [key, entry] : m_entries)
        keys += key;
    // Entries with equal times stay in key order, since the sort is stable and the map yields
    // sorted keys.
    std::ranges::stable_sort(keys, {}, [this](const QString& key) { return m_entries.at(key).Timestamp; });
    return keys;
}

void CacheStore::SaveCacheToDisk() const
{
    try {
        // An empty cache removes its file, so entries deleted in this run do not return in the
        // next.
        if (m_entries.empty())
            return Files::Remove(m_cacheFilename);
        Value file;
        for (QStringList keys = KeysOldestFirst(); !keys.isEmpty(); keys.removeLast()) {
            const CacheEntry& entry = m_entries.at(keys.last());
            // Each entry is written as a string that itself holds JSON, newest first; LoadEntry
            // therefore parses a second time.
            file.Set(keys.last(), ToJsonText(Value{{"ByteData", QString::fromLatin1(entry.ByteData.toBase64())},
                                                   {"Timestamp", WriteTime(entry.Timestamp)},
                                                   {"LastFetched", WriteTime(entry.LastFetched)}}));
        }
        Files::Write(m_cacheFilename, ToJson(file, JsonLayout::Indented));
    } catch (const std::exception& error) {
        Log::Error(Format("SaveCacheToDisk failed on cache {0} with exeption: {1}", m_className, error.what()));
    }
}

void CacheStore::LoadCacheFromDisk()
{
    m_entries.clear();
    m_currentCacheSize = 0;
    if (!QFile::exists(m_cacheFilename))
        return;
    try {
        const Value file = ParseJson(Files::Read(m_cacheFilename));
        if (!file.IsMap())
            throw std::runtime_error("the file holds no JSON object");
        for (const auto& [key, json] : file.AsMap())
            LoadEntry(key, json.ToText());
    } catch (const std::exception& error) {
        Log::Error(Format("LoadCacheFromDisk failed on cache {0} with exception: {1}", m_className, error.what()));
        // Entries loaded before the error are dropped too, and the damaged file is removed so that
        // it is not read again.
        Clear();
    }
}

void CacheStore::LoadEntry(const QString& key, const QString& json)
{
    const Value entry = ParseJson(json);
    // An entry without a time is skipped quietly, and the others still load.
    if (!entry.Contains("Timestamp"))
        return;
    const QByteArray bytes = QByteArray::fromBase64(entry["ByteData"].AsString().toLatin1());
    const QDateTime used = ReadTime(entry["Timestamp"]);
    const Value fetched = entry["LastFetched"];
    // The last use is cut to the whole second, so 10:00:05.750 becomes 10:00:05.000; the fetch
    // time is kept as read.
    Insert(key, {Rebuild(bytes), bytes, used.addMSecs(-used.time().msec()),
                 fetched.IsNull() ? std::nullopt : std::optional(ReadTime(fetched))});
}

} // namespace Velmora::Common::DataLayer
