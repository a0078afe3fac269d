/*
 * Drives the cache manager and a small cache of byte arrays through start-up, budgeting, eviction,
 * saving and loading. Most tests go through a restart helper: closing the stage writes the caches
 * to their file, and the next cache set up with the same type name reads it back. Tests that plant
 * a file of their own must therefore close the stage first, or the closing would write over it.
 */
#include "Common/Manager/CacheManager.h"

#include "Common/DataLayer/Caches/AbstractCache.h"
#include "Common/DataLayer/DataLayerFlags.h"
#include "Platform/Data/Json.h"
#include "Platform/Device/Files.h"
#include "Platform/Device/Folders.h"
#include "Platform/Device/System.h"
#include "Support/SceneTest.h"
#include "Support/ScopedTimeZone.h"

#include <QFile>
#include <QRegularExpression>

namespace Velmora::Testing {
namespace {

using namespace Common::DataLayer;
using Common::Manager::CacheManager;

// Items are stored as they are, so an item of n bytes adds n to the cache's size and the sums in
// the tests can be done by hand. The fixed type name gives each instance the same file.
class BytesCache : public AbstractCache<QByteArray> {
public:
    BytesCache()
        : AbstractCache("BytesCache", "List<byte>")
    {
    }

    void Put(const QString& key, int size, bool fetched = false)
    {
        Update(key, std::make_shared<QByteArray>(size, 'x'), fetched);
    }

private:
    QByteArray Serialize(const QByteArray& item) const override { return item; }
    std::shared_ptr<QByteArray> Deserialize(const QByteArray& bytes) const override
    {
        return std::make_shared<QByteArray>(bytes);
    }
};

class CacheManagerTest : public SceneTest {
protected:
    // Closes the old stage first, so that the previous cache is saved before the new one loads.
    // Caching is switched on before InitCache, and the returned pointer keeps the cache alive
    // after its stage has closed.
    std::shared_ptr<BytesCache> RestartWithCache(int budget = 100)
    {
        CloseStage();
        auto* manager = Show<CacheManager>("CacheManager {}");
        DataLayerFlags::Instance().IsCachingEnabled = true;
        auto cache = std::make_shared<BytesCache>();
        manager->InitCache(cache, true, budget);
        return cache;
    }
};

TEST_F(CacheManagerTest, StartUpDeletesOnlyUnusedFilesDirectlyInThePersistentFolder)
{
    const QString folder = Device::PersistentDataPath() + "/cache/";
    for (const char* name : {"old", "recent", "1.0/old"}) {
        Files::Write(folder + name, "content");
        QFile file(folder + name);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        const QDateTime written = file.fileTime(QFileDevice::FileModificationTime);
        // Only the access time is moved, to either side of a limit of about 30 days: 29 days must
        // survive and 31 must not. The modification time stays recent, so a clean-up that went by
        // it would delete nothing.
        file.setFileTime(written.addDays(QString(name) == "recent" ? -29 : -31), QFileDevice::FileAccessTime);
    }

    // With the alternate path type, even one that points at the same data folder, start-up leaves
    // "old" in place for the second manager to delete.
    const QString alternate = "CacheManager { pathType: CacheManager.Alternate; alternateDataPath: '%1' }";
    Await(Show<CacheManager>(alternate.arg(Device::PersistentDataPath()))->InitManager());
    EXPECT_TRUE(QFile::exists(folder + "old"));

    Await(Show<CacheManager>("CacheManager {}")->InitManager());
    EXPECT_FALSE(QFile::exists(folder + "old"));
    EXPECT_TRUE(QFile::exists(folder + "recent") && QFile::exists(folder + "1.0/old"));
}

TEST_F(CacheManagerTest, CachesAreCountedOnceAndOverAllocationIsWarnedAbout)
{
    constexpr int Budget = 40 << 20;
    const auto first = RestartWithCache(Budget);
    auto* manager = CacheManager::Instance();
    // The same cache again, with a budget of 1: the call must change nothing, so the total below
    // is 2 * 41943040 = 83886080, still under the maximum of 104857600. A third cache brings it to
    // 125829120 and causes the warning.
    manager->InitCache(first, true, 1);
    manager->InitCache(std::make_shared<BytesCache>(), false, Budget);
    EXPECT_EQ(manager->GetMaxCacheSpaceByType("List<byte>"), 2 * Budget);
    EXPECT_FALSE(Logged("exceeded max"));

    manager->InitCache(std::make_shared<BytesCache>(), false, Budget);
    EXPECT_TRUE(Logged("exceeded max of 104857600"));
    first->Put("key", 10);
    EXPECT_EQ(manager->GetTotalCacheMemory(), 10);
    // Three distinct caches are counted, although only the first holds an item.
    EXPECT_EQ(manager->ClearAllCaches(), 3);
    EXPECT_EQ(manager->GetTotalCacheMemory(), 0);
}

TEST_F(CacheManagerTest, ACacheEvictsTheLeastRecentlyUsed)
{
    const auto cache = RestartWithCache();
    cache->Put("a", 50, true);
    cache->Put("b", 40);
    // Moves the clock on, so that the reading of "a" is later than the writing of "b". Adding "c"
    // makes 50 + 40 + 30 = 120, over the budget of 100, and dropping "b" leaves 80.
    Skip(1);
    cache->Get("a");
    cache->Put("c", 30);
    EXPECT_FALSE(cache->Get("b"));
    EXPECT_EQ(cache->GetCurrentCacheSize(), 80);

    // An entry larger than the whole budget pushes out the others but stays itself. This Put is
    // not a fetch, so the fetch time of the first one, a second ago, is kept.
    cache->Put("a", 200);
    EXPECT_EQ(cache->GetCurrentCacheEntries(), 1);
    EXPECT_EQ(cache->GetCachedItem("a")->FetchedAt->secsTo(Clock::Now()), 1);
}

TEST_F(CacheManagerTest, ACacheIsSavedAtQuitAndADamagedFileIsDropped)
{
    auto cache = RestartWithCache();
    const QString file = cache->CacheFilename();
    EXPECT_TRUE(file.endsWith("/cache/" + Device::AppVersion() + "-dev/dev/CacheManager_List_byte_v1.json")) << file;
    cache->Put("fetched", 40, true);
    cache->Put("local", 20);

    // The budget of 10 is below the 60 bytes on file: loading does not evict, so both items are
    // there to be checked.
    cache = RestartWithCache(10);
    EXPECT_EQ(cache->GetCurrentCacheSize(), 60);
    EXPECT_EQ(*cache->Get("local"), QByteArray(20, 'x'));
    EXPECT_TRUE(cache->GetCachedItem("fetched")->WasFetched());
    EXPECT_FALSE(cache->GetCachedItem("local")->WasFetched());

    CloseStage();
    Files::Write(file, "{ not JSON");
    EXPECT_EQ(RestartWithCache()->GetCurrentCacheEntries(), 0);
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(CacheManagerTest, TheFileHoldsLocalTimesWithTheirOffsetAndOlderFilesStillLoad)
{
    const std::pair<const char*, const char*> zones[] = {
        {"UTC0", R"(^2027-03-16T15:00:\d\d\.\d{3}\+00:00$)"},
        {ScopedTimeZone::NewZealand, R"(^2027-03-17T04:00:\d\d\.\d{3}\+13:00$)"},
    };
    for (const auto& [name, pattern] : zones) {
        const ScopedTimeZone zone(name);
        auto cache = RestartWithCache();
        cache->Put("fetched", 4, true);
        CloseStage();
        // Each entry is JSON text held as a string inside the outer JSON, hence the two parses.
        const Value entry = ParseJson(ParseJson(Files::Read(cache->CacheFilename()))["fetched"].AsString());
        const QRegularExpression form(pattern);
        EXPECT_TRUE(form.match(entry["Timestamp"].AsString()).hasMatch()) << entry;
        EXPECT_TRUE(form.match(entry["LastFetched"].AsString()).hasMatch()) << entry;
    }

    const QString file = RestartWithCache()->CacheFilename();
    CloseStage();
    const QDateTime written(QDate(2027, 3, 16), QTime(14, 0), Qt::UTC);
    const Value old{
        {"ByteData", "eHh4"}, {"Timestamp", "2027-03-16T14:00:00Z"}, {"LastFetched", "2027-03-16T14:00:00Z"}};
    // The older form writes its times in UTC with a "Z" in place of an offset; they must load as
    // the same instants.
    Files::Write(file, ToJson({{"old", ToJsonText(old)}}));
    const auto cache = RestartWithCache();
    EXPECT_EQ(cache->GetTimestamp("old"), written);
    EXPECT_EQ(cache->GetCachedItem("old")->FetchedAt, written);
    EXPECT_EQ(*cache->Get("old"), "xxx");
}

} // namespace
} // namespace Velmora::Testing
