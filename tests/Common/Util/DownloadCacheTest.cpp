/*
 * Checks the caches for pictures, texts and files against a scripted server and the real disk. A
 * test sets the server's next reply, asks a cache for the one shared URL, and then compares the
 * result with the requests the server got and the files left behind. Restart stands for a new run
 * of the app, with the files still there. Cached pictures and texts are returned first and
 * refreshed in the background, so new content often shows only at the second call.
 */
#include "Common/Util/Cache/DownloadCache.h"

#include "Common/Manager/CacheManager.h"
#include "Common/Util/Cache/CloudStorageTextCache.h"
#include "Common/Util/Cache/FileDownloadCache.h"
#include "Common/Util/Cache/TextureCache.h"
#include "Platform/Device/Files.h"
#include "Platform/Media/Textures.h"
#include "Support/FileSizeLimit.h"
#include "Support/SceneTest.h"
#include "Support/ScriptedServer.h"

#include <QCryptographicHash>
#include <QDir>
#include <QRandomGenerator>

namespace Velmora::Testing {
namespace {

using namespace Common::Util;
using Delivery = ScriptedServer::Delivery;

constexpr auto Modified = "Mon, 01 Mar 2027 10:00:00 GMT";
// The same moment as `Modified`, for comparing with file times.
const QDateTime ModifiedTime(QDate(2027, 3, 1), QTime(10, 0), Qt::UTC);
constexpr int Minute = 60;

// The fixed seed makes equal sizes give equal bytes. RGB32 takes four bytes a pixel without
// padding, so width times height words fill the picture exactly.
QByteArray NoisePng(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    QRandomGenerator(1).fillRange(reinterpret_cast<quint32*>(picture.bits()), width * height);
    return Textures::EncodePngNow(picture);
}

class DownloadCaches : public SceneTest {
protected:
    void SetUp() override { Restart(); }

    void Restart(const QString& manager = "CacheManager {}")
    {
        CloseStage();
        Show<Common::Manager::CacheManager>(manager);
    }

    // The reply stays in force for later requests until it is replaced, and each one carries the
    // same modification date, even a 304.
    void Serve(const QByteArray& body, int status = 200)
    {
        server.reply = {body, {{"last-modified", Modified}}, status};
    }
    QString File() const { return DownloadCache::FilePath(DownloadCache::KeyOf(url)); }
    // Directories are not listed, but a leftover ".part" file is.
    QStringList CachedFiles() const { return QFileInfo(File()).dir().entryList(QDir::Files); }

    /// Also lets a refresh in the background finish.
    template <class T>
    T Finish(const Task<T>& task)
    {
        const T result = Await(task);
        Frame(2);
        return result;
    }

    QImage Picture(const QDateTime& changed = {}, int maxSize = -1)
    {
        return Finish(TextureCache::LoadFromCacheOrDownload(url, changed, maxSize));
    }

    std::optional<QString> Text() { return Finish(CloudStorageTextCache::LoadFromCacheOrDownload(url)); }

    // The text of the URL serves as the key, so ClearCache has to be given the same text. A
    // progress callback that returns false stops the download.
    Task<std::optional<QString>> Download(const QDateTime& changed = {},
                                          FileDownloadCache::ProgressCallback progress = {}, bool validate = false)
    {
        return FileDownloadCache::FindInCacheOrDownload(url, url.toString(), changed, std::move(progress), validate);
    }

    ScriptedServer server;
    const QUrl url = server.Url("/item?token=secret");
    const QByteArray video = QByteArray(5000, 'v');
};

TEST_F(DownloadCaches, APictureIsServedAfterARestartAndRevalidatedOnce)
{
    Serve(NoisePng(40, 20));
    EXPECT_EQ(Picture({}, 20).size(), QSize(20, 10));
    // The file takes on the server's modification date, which is what later requests send as
    // If-Modified-Since.
    EXPECT_EQ(QFileInfo(File()).lastModified(), ModifiedTime);
    const QByteArray stored = Files::Read(File());

    Restart();
    Serve({}, 304);
    EXPECT_EQ(Picture().size(), QSize(20, 10));
    Skip(10 * Minute);
    Picture();
    // One request for the download and one after the restart; the call ten minutes later makes
    // none.
    ASSERT_EQ(server.requests.size(), 2);
    EXPECT_EQ(server.requests[1].headers["if-modified-since"], Modified);
    EXPECT_EQ(Files::Read(File()), stored);

    Skip(60 * Minute);
    // A published change 3 minutes after the file's date is too small a difference to ask the
    // server again, even though an hour has passed.
    Picture(ModifiedTime.addSecs(3 * Minute));
    EXPECT_EQ(server.requests.size(), 2);
    Serve(NoisePng(30, 30));
    // The old picture is returned while the new one loads in the background; the next call gets
    // the new one.
    EXPECT_EQ(Picture().size(), QSize(20, 10));
    EXPECT_EQ(Picture().size(), QSize(30, 30));

    Restart();
    server.Stop();
    EXPECT_EQ(Picture().size(), QSize(30, 30));
    EXPECT_TRUE(Logged("Error loading texture: "));
    // The query of the URL holds this word, so the log must not quote the whole address.
    EXPECT_FALSE(Logged("secret"));
}

TEST_F(DownloadCaches, WhatIsNoPictureIsNeitherStoredNorServed)
{
    // The first picture is refused at a width of 4 and the last for its 404 status alone, since
    // the same 9 by 9 picture is accepted with status 200 further down.
    for (const auto& [body, status] : {std::pair{NoisePng(4, 40), 200}, {"<html/>", 200}, {NoisePng(9, 9), 404}}) {
        Serve(body, status);
        EXPECT_TRUE(Picture().isNull());
    }
    EXPECT_THAT(CachedFiles(), testing::IsEmpty());

    Files::Write(File(), QByteArray(100, 'x'));
    Serve(NoisePng(9, 9));
    EXPECT_EQ(Picture().width(), 9);
    // With unreadable content on disk the request must be unconditional: a 304 would leave nothing
    // to show.
    EXPECT_FALSE(server.requests.last().headers.contains("if-modified-since"));

    EXPECT_TRUE(Await(TextureCache::LoadFromCacheOrDownload(QUrl::fromLocalFile(File()))).isNull());
}

TEST_F(DownloadCaches, ATextIsServedAtOnceAndCheckedOnceAMinute)
{
    Serve("première");
    EXPECT_EQ(Text(), "première");
    // Within a minute of the last check the text is served without a request.
    Skip(30);
    Text();
    EXPECT_EQ(server.requests.size(), 1);

    Skip(60);
    Serve("second");
    // 90 seconds after the download a check is due. The old text is still returned, and "second",
    // 6 bytes long, takes its place in memory afterwards.
    EXPECT_EQ(Text(), "première");
    EXPECT_EQ(CloudStorageTextCache::CreateSortList().at(0)->GetMemorySize(), 6);

    Restart();
    Serve({}, 304);
    const auto hook = [](HttpRequest& request) { request.headers.Set("If-Modified-Since", "hooked"); };
    const auto cached = CloudStorageTextCache::LoadFromCacheOrDownload(url, {}, hook);
    // The text from disk is ready before the server has answered.
    EXPECT_TRUE(cached.IsDone());
    EXPECT_EQ(Finish(cached), "second");
    // The hook runs after the cache has set its own date, so the hook's value is the one sent.
    EXPECT_EQ(server.requests.last().headers["if-modified-since"], "hooked");
    EXPECT_EQ(Files::Read(File()), "second");

    CloudStorageTextCache::SetUseCache(false);
    Serve("refused", 403);
    // With the cache off, a refused request gives nothing, although "second" is still on disk.
    EXPECT_EQ(Text(), std::nullopt);
    EXPECT_TRUE(CloudStorageTextCache::ClearCache(url));
    EXPECT_THAT(CachedFiles(), testing::IsEmpty());
}

TEST_F(DownloadCaches, AHooksTokenStaysWithItsOrigin)
{
    ScriptedServer other;
    other.reply.body = "moved";
    // The two servers are different origins, so the token set for the first must not follow the
    // redirect to the second.
    server.reply = {{}, {{"location", other.Url().toEncoded()}}, 302};
    const auto hook = [](HttpRequest& request) { request.headers.Set("Authorization", "bearer secret"); };

    EXPECT_EQ(Await(CloudStorageTextCache::LoadFromCacheOrDownload(url, {}, hook)), "moved");
    EXPECT_TRUE(server.requests.value(0).headers.contains("authorization"));
    EXPECT_FALSE(other.requests.value(0).headers.contains("authorization"));
}

TEST_F(DownloadCaches, TheBudgetDropsTheFirstEntryThatDoesNotFitAndAllOlderOnes)
{
    const std::pair<const char*, int> mebibytes[] = {{"kept", 30}, {"small", 1}, {"large", 33}};
    for (const auto& [key, size] : mebibytes) {
        CloudStorageTextCache::UpdateCache(key, QString(size << 20, 'x'), false);
        // Time passes between the entries so that their order of last use is clear.
        Skip(1);
    }
    EXPECT_EQ(CloudStorageTextCache::CreateSortList().size(), 3u);

    CloudStorageTextCache::GetCacheItem("kept")->LastAccessed = Clock::UtcNow();
    Skip(1);
    // The first three add up to 64 MiB and all fit. Counted from the latest used, "new" and "kept"
    // now take 32, and "large" would bring that to 65, so it is dropped. "small" would fit, but it
    // is older than "large" and goes too.
    CloudStorageTextCache::UpdateCache("new", QString(2 << 20, 'x'), false);
    EXPECT_EQ(CloudStorageTextCache::CreateSortList().size(), 2u);
    EXPECT_TRUE(CloudStorageTextCache::GetCacheItem("kept") && CloudStorageTextCache::GetCacheItem("new"));
}

TEST_F(DownloadCaches, WithoutAUsableFolderContentStaysInMemory)
{
    Serve("text");
    // A directory in the place of the partial file makes writing fail. The text can still be
    // served from memory, but a file download has nothing else to offer and fails.
    QDir().mkpath(File() + ".part");
    EXPECT_EQ(Text(), "text");
    EXPECT_TRUE(Logged(".part"));
    EXPECT_EQ(Await(Download()), std::nullopt);

    Restart("CacheManager { pathType: CacheManager.Alternate }");
    EXPECT_EQ(Text(), "text");
    EXPECT_EQ(Await(Download()), std::nullopt);
    EXPECT_EQ(File(), "");
    EXPECT_TRUE(Logged("Cache path has not been set"));
}

TEST_F(DownloadCaches, AFileIsDownloadedOnceAndRefreshedOnlyWhenKnownToBeOld)
{
    // A shorter file already stands there, yet the download has to replace it with all 5000 bytes.
    Files::Write(File(), video.left(2048));
    Serve(video);
    const auto first = Download();
    // Both calls are under way together and must share one request, which the count below
    // confirms. The result is the file's name, not its path.
    EXPECT_EQ(Await(Download()), QFileInfo(File()).fileName());
    EXPECT_EQ(Await(first), QFileInfo(File()).fileName());

    Restart();
    EXPECT_TRUE(Finish(Download()));
    EXPECT_EQ(server.requests.size(), 1);
    EXPECT_EQ(Files::Read(File()), video);

    Serve(video + "newer");
    EXPECT_TRUE(Finish(Download(ModifiedTime.addSecs(10 * Minute))));
    EXPECT_EQ(server.requests.last().headers["if-modified-since"], Modified);
    EXPECT_EQ(Files::Read(File()), video + "newer");
}

TEST_F(DownloadCaches, AnUnfinishedFileIsNeverTakenForWhole)
{
    // The leftover has the full content, but a partial file does not count as finished, so the
    // broken-off download still fails.
    Files::Write(File() + ".part", video);
    server.reply = {video, {}, 200, Delivery::Cut};
    EXPECT_EQ(Await(Download()), std::nullopt);

    server.reply.delivery = Delivery::Stalled;
    EXPECT_EQ(Await(Download({}, [](float) { return false; })), std::nullopt);
    EXPECT_THAT(CachedFiles(), testing::IsEmpty());

    Serve(video);
    // With a directory standing at the final path, a complete download cannot be put in place, and
    // the directory cannot be cleared as a cache entry.
    QDir().mkpath(File());
    EXPECT_EQ(Await(Download()), std::nullopt);
    EXPECT_FALSE(FileDownloadCache::ClearCache(url.toString()));
}

TEST_F(DownloadCaches, WhatDoesNotFitOnTheDiskLeavesTheOldFileAndNoPart)
{
    const QString longer(6000, 'n');
    // With 4096 bytes, writing the 6000 or 5000 bytes fails partway; with 0 it fails from the
    // start.
    for (const rlim_t room : {4096, 0}) {
        CloudStorageTextCache::ClearCache(url);
        Serve("old");
        EXPECT_EQ(Text(), "old");
        // Makes the text due for a check, so that the next call fetches the longer one in the
        // background.
        Skip(2 * Minute);
        Serve(longer.toUtf8());
        const qsizetype lines = LogLines().size();
        {
            const FileSizeLimit limit(room);
            EXPECT_EQ(Text(), "old");
            // The longer text could not be stored and comes from memory, while the file keeps
            // "old".
            EXPECT_EQ(Text(), longer);
            Serve(video);
            EXPECT_EQ(Await(Download()), std::nullopt);
        }
        EXPECT_EQ(Files::Read(File()), "old") << room;
        EXPECT_THAT(CachedFiles(), testing::ElementsAre(QFileInfo(File()).fileName())) << room;
        const QStringList failures = LogLines().mid(lines);
        // Two writes fail, one for the text and one for the file download; only the lines logged
        // in this round are counted.
        EXPECT_EQ(failures.filter(".part: ").size(), 2) << failures.join('\n').toStdString();
        EXPECT_EQ(failures.filter("Error saving file: ").size(), 1) << room;
    }

    EXPECT_TRUE(Await(Download()));
    EXPECT_EQ(Files::Read(File()), video);
}

TEST_F(DownloadCaches, AFileMustMatchThePublishedDigest)
{
    const QByteArray digest = QCryptographicHash::hash(video, QCryptographicHash::Md5).toBase64();
    // The digest is accepted at the end of the header but not with another checksum after it. A
    // header without md5 leaves nothing to compare, so the file is accepted.
    const std::pair<QByteArray, bool> headers[] = {{"crc32c=AAAA==, md5=" + digest, true},
                                                   {"md5=" + digest + ", crc32c=AAAA==", false},
                                                   {"md5=AAAA==", false},
                                                   {"crc32c=AAAA==", true}};
    for (const auto& [header, accepted] : headers) {
        FileDownloadCache::ClearCache(url.toString());
        server.reply = {video, {{"x-goog-hash", header}}};
        EXPECT_EQ(Await(Download({}, {}, true)).has_value(), accepted) << header.constData();
        EXPECT_EQ(QFile::exists(File()), accepted);
        EXPECT_FALSE(QFile::exists(File() + ".part"));
    }
}

TEST(CloudStorageTextCache, ResolvesRelativePaths)
{
    // Paths that start with a dot are resolved from the folder of the second path, and others stay
    // as they are. From "a/b/d/y" the folder is "a/b/d", and two levels up is "a", which gives
    // "a/c".
    const char* cases[][3] = {{"../b/c.yaml", "docs/x/y.yaml", "docs/b/c.yaml"},
                              {"./c.yaml", "docs/y.yaml", "docs/c.yaml"},
                              {"c.yaml", "docs/y.yaml", "c.yaml"},
                              {"../c.yaml", "docs/y.yaml", "c.yaml"},
                              {"../../c", "a/b/d/y", "a/c"}};
    for (const auto& [file, relativeTo, expected] : cases)
        EXPECT_EQ(CloudStorageTextCache::ResolveRelativePaths(file, relativeTo), expected);
}

} // namespace
} // namespace Velmora::Testing
