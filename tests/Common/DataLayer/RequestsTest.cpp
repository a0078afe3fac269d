/*
 * Follows requests through the DataLayerManager: joining those in flight, serving and refreshing
 * cached items, storing them on disk and routing them to a source. The sample request types put
 * fixed answers on top of the real request kinds, and Send aims them at the scripted server. The
 * tests then count the requests that reached the server, which tells a joined or cached call from
 * a fetched one. Changing server.reply between calls shows whether a result is old or new.
 */
#include "Common/DataLayer/Caches/RequestDataCache.h"
#include "Common/DataLayer/DataLayerTest.h"
#include "Platform/Data/Utf16.h"
#include "Platform/Device/Files.h"

#include <QDirIterator>

namespace Velmora::Testing {
namespace {

using namespace Common::DataLayer;

template <class Kind>
struct Sample : Kind {
    QString Endpoint() const override { return endpoint; }
    DataSourceType DefaultDataSource() const override { return source; }
    ValueMap GetRequestData() const override { return data; }

    QString endpoint;
    DataSourceType source = DataSourceType::Http;
    ValueMap data{{HttpDataSource::HttpMethodParameterName, "POST"}, {"fresh", false}};
};

template <class Kind>
struct CachedSample : Sample<Kind> {
    // The key is the same whatever the endpoint, so the endpoint has to keep the cache entries
    // apart.
    QString RequestCacheKey() const override { return "a"; }
    // A background refresh sends this in place of the "fresh": false in the normal data.
    ValueMap GetBackgroundRequestOverrides() const override { return {{"fresh", true}}; }
};

using Plain = Sample<UncachedRequest<Note>>;
using List = CachedSample<CachedListRequest<Note>>;

struct Single : CachedSample<CachedSingleRequest<Note>> {
    void ModifyResult(Note& note) const override { note.Text += '!'; }
};

struct Separate : CachedSample<CachedSeparateRequest<QStringList, Note>> {
    // For ["a", "note"] this gives Id "a" and Text "a note".
    std::shared_ptr<Note> Transform(const std::shared_ptr<QStringList>& words) const override
    {
        return FromValue<std::shared_ptr<Note>>({{"Id", words->first()}, {"Text", words->join(' ')}});
    }
};

struct StaffName : Sample<UncachedRequest<QString>> {
    std::shared_ptr<QString> ParseData(const Value& map) const override
    {
        return std::make_shared<QString>(map["userInfo"]["userId"].AsString());
    }
};

class RequestsTest : public DataLayerTest {
protected:
    void SetUp() override
    {
        Start();
        server.reply = {R"({"id": "a", "text": "one", "at": {"_seconds": 90, "_nanoseconds": 0}})"};
    }

    template <class R>
    auto Send(const QString& target = "/note", const ValueMap& data = {})
    {
        // Each call makes a new object, so requests can be joined by their contents but not by
        // identity.
        auto request = std::make_shared<R>();
        request->endpoint = server.Url(target).toString();
        request->data.Merge(data);
        return manager->SendRequest(request);
    }

    QStringList CacheFiles(const QString& name)
    {
        QStringList files;
        for (QDirIterator it(HomePath(), {name}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             it.hasNext();)
            files << it.next();
        return files;
    }
};

TEST_F(RequestsTest, IdenticalRequestsInFlightShareOneFetchOrFault)
{
    const auto first = Send<Single>(), second = Send<Single>();
    const auto uncached = Send<Plain>();
    // The calls get the same object. Plain adds no "!" itself, yet sees the one that Single put on
    // the shared note, and sees it once.
    EXPECT_EQ(Await(first).Data, Await(second).Data);
    EXPECT_EQ(Await(uncached).Data->Text, "one!");
    EXPECT_EQ(server.requests.size(), 1);

    const auto one = Send<Plain>("/note", {{"ids", ValueList{1}}}),
               other = Send<Plain>("/note", {{"ids", ValueList{2}}});
    EXPECT_NE(Await(one).Data, Await(other).Data);

    server.reply.delivery = ScriptedServer::Delivery::Cut;
    server.requests.clear();
    // Both tasks are in the list before the first is awaited, so they share the broken fetch and
    // each must throw. The later success shows that the failure was not kept.
    for (const auto& task : {Send<Plain>(), Send<Plain>()})
        EXPECT_THROW(Await(task), std::runtime_error);
    EXPECT_EQ(server.requests.size(), 1);
    server.reply.delivery = ScriptedServer::Delivery::Whole;
    EXPECT_TRUE(Await(Send<Plain>()).Success);
}

TEST_F(RequestsTest, AStaleItemIsServedAtOnceAndRefreshedInTheBackground)
{
    EXPECT_FALSE(Await(Send<Single>()).CacheHit);
    // After 10 minutes the item is a hit and causes no fetch; after 20 it is still a hit but due
    // for a refresh.
    Skip(10 * 60);
    EXPECT_TRUE(Send<Single>().Result().CacheHit);
    Frame(3);
    EXPECT_EQ(server.requests.size(), 1);

    Skip(10 * 60);
    server.reply = {"no", {}, 500};
    // A failed refresh leaves the old item in place and the next call tries again. With the first
    // fetch as request 1, this one is 2 (HTTP 500), the cut one 3 and the one that brings "two" 4.
    Send<Single>();
    EXPECT_TRUE(RunUntil([&] { return Logged("Http Error: Received"); }));

    server.reply.delivery = ScriptedServer::Delivery::Cut;
    EXPECT_EQ(Send<Single>().Result().Data->Text, "one!");
    EXPECT_TRUE(RunUntil([&] { return Logged("A background refresh failed"); }));

    server.reply = {R"({"id": "a", "text": "two"})"};
    EXPECT_EQ(Send<Single>().Result().Data->Text, "one!");
    Frame(5);
    EXPECT_EQ(Send<Single>().Result().Data->Text, "two!");
    Frame(3);
    ASSERT_EQ(server.requests.size(), 4);
    EXPECT_EQ(server.requests.last().body, R"({"fresh":true})");
}

TEST_F(RequestsTest, AListKeepsItsOrderAndMissesWhenAnItemIsGone)
{
    server.reply = {R"([{"id": "z"}, {"id": "b"}])"};
    Await(Send<List>());
    const auto hit = Await(Send<List>());
    EXPECT_TRUE(hit.CacheHit);
    EXPECT_EQ(hit.Data->at(0)->Id, "z");

    // The list relies on notes that lie in the generic cache, so deleting "b" there turns the
    // whole list into a miss.
    RequestDataCache<Note> lists(manager->GetGenericDataCache<Note>());
    lists.Update("all", hit.Data, true);
    EXPECT_EQ(lists.Get("all")->size(), 2u);
    manager->GetGenericDataCache<Note>()->Delete("b");
    EXPECT_FALSE(lists.GetCachedItem("all")->Item);

    server.reply = {"[]"};
    // This is a miss because "b" is gone; after it, the empty list is itself a proper hit.
    EXPECT_FALSE(Await(Send<List>()).CacheHit);
    EXPECT_TRUE(Await(Send<List>()).CacheHit);
    manager->DeleteFromIdCache(server.Url("/note").toString(), "a");
    EXPECT_FALSE(Await(Send<List>()).CacheHit);
}

TEST_F(RequestsTest, SeparateRequestsAreTransformedAndNeverJoined)
{
    server.reply = {R"(["a", "note"])"};
    // Both are sent before either is awaited, yet make two fetches. The third is a hit, so the
    // count stays at 2.
    for (const auto& task : {Send<Separate>(), Send<Separate>()})
        EXPECT_EQ(Await(task).Data->Text, "a note");
    EXPECT_TRUE(Await(Send<Separate>()).CacheHit);
    EXPECT_EQ(server.requests.size(), 2);
}

TEST_F(RequestsTest, CachesSurviveARestartAndEndpointsKeepTheirOwnIds)
{
    Await(Send<Single>("/first"));
    server.reply = {R"({"id": "b"})"};
    Await(Send<Single>("/second"));
    Start();

    EXPECT_EQ(CacheFiles("CacheManager_IdCacheItem_v1.json").size(), 2);
    const QString file = CacheFiles("CacheManager_Note_v1.json").value(0);
    // A stored note is wrapped several times: the file maps "a" to a string of JSON, whose
    // ByteData is base64 of UTF-16LE text, which is the note's own JSON. Its 90 seconds read as
    // 00:01:30.
    const Value entry = ParseJson(ParseJson(Files::Read(file))["a"].AsString());
    const Value stored = ParseJson(FromUtf16Le(QByteArray::fromBase64(entry["ByteData"].AsString().toLatin1())));
    EXPECT_TRUE(stored["At"].AsString().startsWith("1970-01-01T00:01:30"));
    EXPECT_EQ(Send<Single>("/first").Result().Data->At, Timestamp{90});
    EXPECT_EQ(Send<Single>("/second").Result().Data->Id, "b");

    CloseStage();
    // The file is spoiled while no stage is up, so that nothing running can write over it before
    // Start loads it.
    Files::Write(file, "{broken");
    Start();
    EXPECT_FALSE(Await(Send<Single>("/first")).CacheHit);
    EXPECT_TRUE(Logged("LoadCacheFromDisk failed on cache GenericCache"));
}

TEST_F(RequestsTest, RequestsAreRoutedByKindAndMapsAreParsed)
{
    auto request = std::make_shared<StaffName>();
    request->endpoint = "httpsApiAuthenticatePin";
    request->source = DataSourceType::Firebase;
    request->data = {{"plainPin", "2468"}};
    for (int time = 0; time < 2; ++time)
        EXPECT_EQ(*Await(manager->SendRequest(request)).Data, "marcus");
    // The key is the endpoint, the entries as name:value with a comma after each, then "=>" and
    // the source.
    EXPECT_EQ(manager->GetHandlerKey("kids", {{"centerId", 12}, {"page", 2}}, *firebase),
              "kidscenterId:12,page:2,=>Firebase");

    // Start adds a Firebase and an Http source but none of this type, so the lookup throws.
    request->source = DataSourceType::Hygraph;
    EXPECT_THROW(Await(manager->SendRequest(request)), std::out_of_range);
}

} // namespace
} // namespace Velmora::Testing
