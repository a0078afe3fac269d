/*
 * Checks what preferences, secrets and plain files leave on the disk, above all when a write or a
 * sync fails. The tests share the home folder of the fixture and cause failures from below: a
 * limit on file size makes a write run out of room, and a swapped sync function reports a chosen
 * errno. Each such limit or swap lives in a block of its own, so that it has ended before the test
 * reads back what is left. ResetAppStatics takes the place of a new run, so values read after it
 * come from the disk and not from memory.
 */
#include "Platform/Core/AppStatic.h"
#include "Platform/Device/Files.h"
#include "Platform/Device/Folders.h"
#include "Platform/Device/Preferences.h"
#include "Platform/Device/Secrets.h"
#include "Platform/Device/System.h"
#include "Support/FileSizeLimit.h"
#include "Support/TestBase.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <system_error>

namespace Velmora::Testing {
namespace {

using DeviceStorage = TestBase;

TEST_F(DeviceStorage, PreferencesOutlastARunWithTheirTypes)
{
    Preferences::SetInt("count", -3);
    Preferences::SetFloat("volume", 0.3f);
    Preferences::SetString("name", "Zoë\n");
    Preferences::SetString("gone", "soon");
    Preferences::DeleteKey("gone");
    const QString identifier = Device::UniqueIdentifier();
    Preferences::SetString("unsaved", "");
    // No call to Save comes before this, so the checks below also show that values reach the disk
    // without one.
    ResetAppStatics();

    EXPECT_EQ(Preferences::GetInt("count"), -3);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.3f);
    EXPECT_EQ(Preferences::GetString("name"), "Zoë\n");
    EXPECT_EQ(Preferences::GetString("unsaved", "fallback"), "");
    // The key exists but holds a text, so a number asked of it is the fallback 7, neither 0 nor an
    // exception.
    EXPECT_EQ(Preferences::GetInt("name", 7), 7);
    EXPECT_FALSE(Preferences::HasKey("gone"));
    EXPECT_EQ(Device::UniqueIdentifier(), identifier);
}

TEST_F(DeviceStorage, DamagedPreferencesStartAfresh)
{
    // Stops the test before the next line could overwrite a preferences file outside the home
    // folder of the test.
    ASSERT_TRUE(Device::ConfigPath().startsWith(HomePath()));
    Files::Write(Device::ConfigPath() + "/preferences.json", "{\"count\": ");

    EXPECT_EQ(Preferences::GetInt("count", 5), 5);
    EXPECT_TRUE(Logged("Starting afresh"));
}

TEST_F(DeviceStorage, AWriteThatFailsLeavesTheOldFileWhole)
{
    const QString folder = HomePath() + "/kept", file = folder + "/file";
    const QByteArray old = "thirty-three bytes from the start";
    const QByteArray longer(6000, 'n');
    // The first write stores what fits and the second fails; or the first fails at once.
    for (const rlim_t room : {4096, 0}) {
        // Written before the limit applies, because with a room of 0 not even these 33 bytes would
        // fit.
        Files::Write(file, old);
        {
            const FileSizeLimit limit(room);
            EXPECT_THAT([&] { Files::Write(file, longer); },
                        testing::ThrowsMessage<Files::Error>(testing::StartsWith(file.toStdString() + ": ")))
                << room;
        }
        EXPECT_EQ(Files::Read(file), old) << room;
        // Hidden files are listed too, so a temporary file left by the failed write would show up
        // even under a dotted name.
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"file"}) << room;
    }

    Files::Write(file, longer);
    EXPECT_EQ(Files::Read(file), longer);
}

/// While it lives, every sync of a written file fails with `error`, as on a file system or a disk that has it.
class FailingSync {
public:
    // The replacement captures nothing, so the error reaches it through the static member. Setting
    // that after the swap is early enough, as no file is written in between.
    explicit FailingSync(int error)
        : m_normal(Files::ReplaceSync([](int) {
            errno = failure;
            return -1;
        }))
    {
        failure = error;
    }
    ~FailingSync() { Files::ReplaceSync(m_normal); }

    // A copy would put the normal function back when it dies, while the original still counts on
    // the failing one.
    FailingSync(const FailingSync&) = delete;
    FailingSync& operator=(const FailingSync&) = delete;

private:
    // Shared by all instances: with two alive at once, the later error would hold for both.
    static inline int failure = 0;
    Files::SyncFunction m_normal;
};

TEST_F(DeviceStorage, AFileSystemThatCannotSyncStillSavesAndOtherSyncFailuresKeepTheOldFile)
{
    const QString folder = HomePath() + "/kept", file = folder + "/file";
    // True marks the errors that say syncing is not supported, where the write still counts. With
    // the others the data may not have reached the disk, so the save has to fail. On Linux ENOTSUP
    // and EOPNOTSUPP are one value; elsewhere they may differ.
    const std::pair<int, bool> cases[] = {
        {EINVAL, true}, {ENOTSUP, true}, {EOPNOTSUPP, true}, {ENOSYS, true},
        {EIO, false},   {ENOSPC, false}, {EDQUOT, false},    {EROFS, false},
    };
    for (const auto& [error, saves] : cases) {
        const std::string reason = std::error_code(error, std::system_category()).message();
        // Starts each case from the old content, since a case that saves leaves "new" behind.
        Files::Write(file, "old");
        {
            const FailingSync failing(error);
            if (saves)
                EXPECT_NO_THROW(Files::Write(file, "new")) << reason;
            else
                EXPECT_THAT([&] { Files::Write(file, "new"); },
                            testing::ThrowsMessage<Files::Error>(file.toStdString() + ": " + reason));
        }
        EXPECT_EQ(Files::Read(file), saves ? "new" : "old") << reason;
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"file"}) << reason;
    }
}

TEST_F(DeviceStorage, PreferencesThatCannotBeSavedAreKeptAndSavedNextTime)
{
    const QString file = Device::ConfigPath() + "/preferences.json";
    Preferences::SetString("SelectedKidId", "kid-1");
    Preferences::Save();
    const QByteArray saved = Files::Read(file);

    Preferences::SetString("SelectedKidId", "kid-2");
    Preferences::SetString("notes", QString(6000, 'x'));
    {
        // The notes alone are 6000 characters, so the whole file cannot fit into 4096 bytes.
        FileSizeLimit room(4096);
        Preferences::Save();
    }
    EXPECT_EQ(Files::Read(file), saved);
    // The failed save throws nothing; one log line that names the file is its only trace.
    EXPECT_EQ(LogLines().filter("preferences.json").size(), 1);
    EXPECT_EQ(Preferences::GetString("SelectedKidId"), "kid-2");

    // Nothing was changed since the failed save, so this works only if that save left the values
    // marked as still to be written.
    Preferences::Save();
    ResetAppStatics();
    EXPECT_EQ(Preferences::GetString("SelectedKidId"), "kid-2");
    EXPECT_EQ(Preferences::GetString("notes").size(), 6000);
}

TEST_F(DeviceStorage, ASecretThatCannotBeSavedLeavesTheOldOne)
{
    const QString file = Device::PersistentDataPath() + "/secrets/token";
    Await(Secrets::Write("token", "first"));
    {
        // Eight bytes hold "first" but not the longer secret after it.
        FileSizeLimit room(8);
        Await(Secrets::Write("token", "the second, longer than there is room for"));
    }
    EXPECT_EQ(Files::Read(file), "first");
    EXPECT_EQ(LogLines().filter("secrets/token").size(), 1);
    // The log names the file of the secret, but must not quote what it holds.
    EXPECT_FALSE(Logged("the second"));

    Await(Secrets::Write("token", "the third"));
    EXPECT_EQ(Files::Read(file), "the third");
}

TEST_F(DeviceStorage, ASecretGoesToAnOwnerOnlyFileUntilThereIsAKeychain)
{
    const QString file = Device::PersistentDataPath() + "/secrets/token";
    Await(Secrets::Write("token", "first"));
    EXPECT_FALSE(QFile::permissions(file) & (QFile::ReadGroup | QFile::ReadOther));

    host.keychain.emplace();
    // With a keychain present, a secret that only the file has is still found.
    EXPECT_EQ(Await(Secrets::Read("token")), "first");
    Await(Secrets::Write("token", "second"));
    // The write moved the secret: a file left here would keep an outdated copy readable.
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(Await(Secrets::Read("token")), "second");

    // Now both places hold a secret, "second" in the keychain and this one in the file. Delete has
    // to clear both, or the read after it would find the one that is left.
    Files::Write(file, "written while the keychain was locked");
    Await(Secrets::Delete("token"));
    EXPECT_EQ(Await(Secrets::Read("token")), std::nullopt);
}

TEST_F(DeviceStorage, FilesAndFoldersAreTheUsersAloneEvenWhenTheyReplaceOpenOnes)
{
    constexpr auto everyone = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    const QString folder = HomePath() + "/a/b", file = folder + "/c", part = folder + "/d.part";
    Files::Write(file, "first");
    // Qt reports the owner's rights twice, as Owner and as User, because the test runs as the
    // owner. Together they are mode 0700.
    EXPECT_EQ(QFile::permissions(HomePath() + "/a"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                         | QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
    ASSERT_TRUE(QFile::setPermissions(file, everyone));
    Files::Write(file, "second");
    EXPECT_EQ(QFile::permissions(file), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);

    QFile::setPermissions(folder, everyone | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
    Files::Write(part, "");
    // The file exists with wide rights before it is opened, so the rights given to new files would
    // not be enough here.
    QFile::setPermissions(part, everyone);
    QFile download(part);
    ASSERT_TRUE(Files::OpenForWriting(download));
    download.close();
    EXPECT_FALSE(QFile::permissions(part) & (QFile::ReadGroup | QFile::ReadOther));

    // Called on the outer folder, while the check looks at the one inside it: the call has to
    // reach what lies below.
    Files::MakeOwnerOnly(HomePath() + "/a");
    EXPECT_FALSE(QFile::permissions(folder) & (QFile::ReadOther | QFile::ExeOther));
}

TEST_F(DeviceStorage, OutsideTextStaysOneFileName)
{
    EXPECT_EQ(Files::SafeName("Velmora_03-15-2024_a1 b.png"), "Velmora_03-15-2024_a1 b.png");
    // With its slash encoded the name cannot leave its folder, so the dots may stay. A bare ".."
    // is the parent folder itself, so there the dots are encoded.
    EXPECT_EQ(Files::SafeName("../x"), "..%2Fx");
    EXPECT_EQ(Files::SafeName(".."), "%2E%2E");
}

} // namespace
} // namespace Velmora::Testing
