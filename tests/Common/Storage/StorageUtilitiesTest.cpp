/*
 * Tests separate helpers for saving files, walking YAML, handling assets, comparing dates and
 * checking build profiles. The tests do not build on each other, and those that need a folder use
 * HomePath() as its root.
 */
#include "BuildMaker/BuildMaker.h"
#include "Common/Storage/AssetUtils.h"
#include "Common/Storage/PersistentStorageUtils.h"
#include "Common/Storage/YamlQuery.h"
#include "Common/Util/DateRangeUtils.h"
#include "Common/Util/ObjectUtils.h"
#include "Common/Util/TextureUtils.h"
#include "Platform/Device/Files.h"
#include "Platform/Device/Folders.h"
#include "Support/TestBase.h"

#include <QDir>

namespace Velmora::Testing {
namespace {

using namespace Common::Storage;
using namespace Common::Util;
using StorageUtilitiesTest = TestBase;

TEST_F(StorageUtilitiesTest, DataIsSavedWhereItIsOrInTheFirstFolderThatTakesIt)
{
    using namespace PersistentStorageUtils;
    const QString internal = HomePath() + "/data/data/app/files", card = HomePath() + "/mnt/sdcard";
    QDir().mkpath(HomePath() + "/data/data/app");
    // The file already lies on the card, the second folder in the list. Saving it again must
    // therefore write there and not into the first folder.
    Files::Write(card + "/old", "1");
    UseDeviceStorage({HomePath(), "app"});
    EXPECT_EQ(PersistentDataPaths(), (QStringList{internal, card, Device::PersistentDataPath()}));

    EXPECT_TRUE(SaveData("old", "2"));
    EXPECT_EQ(Files::Read(card + "/old"), "2");
    // A file of this name prevents a folder "blocked" from being made there, so the save below
    // moves on to the card.
    Files::Write(internal + "/blocked", "a file, not a folder");
    EXPECT_TRUE(SaveData("blocked/new", "3"));
    EXPECT_EQ(GetPersistentFile("blocked/new"), QString(card + "/blocked/new"));
    // The list holds three folders, and with 3 as the last argument none of them takes the file,
    // not even the card that already has it.
    EXPECT_FALSE(SaveData("old", "4", 3));
    EXPECT_TRUE(Logged("couldn't save data to any persistent data path"));
}

TEST_F(StorageUtilitiesTest, YamlIsWalkedByKeys)
{
    YamlQuery query(ParseYaml("app: {build: 7, tags: [a, b]}"));
    // On moves the query itself, so the later On("tags") starts from "app". After a key that does
    // not exist, only Reset makes the query usable again.
    EXPECT_EQ(query.On("app").Get<int>("build"), 7);
    EXPECT_THROW(query.ToList<QString>(), DataError);
    EXPECT_EQ(query.On("tags").First<QString>(), "a");
    EXPECT_THROW(query.On("none").First<QString>(), std::logic_error);
    EXPECT_TRUE(query.Reset().IsValid());
}

TEST_F(StorageUtilitiesTest, AssetsAreNamedMeasuredAndResized)
{
    EXPECT_EQ(AssetUtils::PathFromResources("Assets/Art/Resources/Icons/star.png"), "Icons/star");
    EXPECT_EQ(AssetUtils::ResourceName("a/b/c.txt", true), "c");
    // The dot belongs to the folder, so it must not be taken for the start of an extension.
    EXPECT_EQ(AssetUtils::ResourceName("a.b/c", true), "c");
    // Nine levels from 256 x 256 down to 1 x 1 hold 87,381 pixels, which at four bytes each make
    // 349,524.
    EXPECT_EQ(AssetUtils::GetMemorySizeBytes({.size = {256, 256}, .mipmapCount = 9}), 349'524);

    QImage strip(1000, 2, QImage::Format_RGB32);
    strip.fill(Qt::red);
    // Scaled to a tenth, the height would be 0.2 pixels. It is kept at 1, as an image without
    // height would be empty.
    EXPECT_EQ(TextureUtils::LimitToMaxSize(strip, 100).size(), QSize(100, 1));
    EXPECT_TRUE(ObjectUtils::IsAnyNull(&strip, std::shared_ptr<int>()));
}

TEST_F(StorageUtilitiesTest, DateRangesWrapTheYearAndNewerOnesIncludeTheirEnd)
{
    using namespace DateRangeUtils;
    const auto day = [](int year, int month, int number) { return QDate(year, month, number).startOfDay(); };
    // Only month and day count here: December 24, 2026 lies within a range written for 2027, and
    // an end before the start runs on into the next year.
    EXPECT_TRUE(CurrentTimeIsBetweenTimes(DateRange("12/1/2027, 2/1/2027"), day(2026, 12, 24)));
    // On the end day itself, this range is already over, while the one in the next check still
    // holds.
    EXPECT_FALSE(CurrentTimeIsBetweenTimes("1/1/2023", "2023-08-07", day(2023, 8, 7)));
    EXPECT_TRUE(CurrentTimeIsBetweenTimes("1/1/2023", "August 8, 2023", day(2023, 8, 8)));
    EXPECT_FALSE(CurrentTimeIsBetweenTimes("soon", "1/1/2030", day(2027, 1, 1)));
    EXPECT_TRUE(Logged("valid DateTime: soon : 1/1/2030"));
    // A missing second date leaves the range open, but a missing first one makes the check fail.
    EXPECT_TRUE(ItemIsWithinDates(day(2027, 1, 1), {}));
    EXPECT_FALSE(ItemIsWithinDates({}, day(2027, 1, 1)));
}

TEST_F(StorageUtilitiesTest, ABuildProfileIsCheckedAndCompleted)
{
    using namespace BuildMaker;
    const auto profile
        = std::make_shared<BuildProfile>(BuildProfile{.directory = HomePath(), .sceneDirectories = QStringList()});
    EXPECT_FALSE(PreBuildChecks::Check({}));
    EXPECT_FALSE(PreBuildChecks::Check({true, profile}));
    EXPECT_TRUE(Logged("Executable name is missing!"));
    profile->executableName = "game";
    // Check also writes to the profile it is given. The test shares that profile through the
    // pointer and so sees the slash added to its directory.
    EXPECT_TRUE(PreBuildChecks::Check({true, profile}));
    EXPECT_TRUE(profile->directory.endsWith('/'));
    EXPECT_FALSE((CompletedBuildTable{{}, *profile}.Play()));
}

} // namespace
} // namespace Velmora::Testing
