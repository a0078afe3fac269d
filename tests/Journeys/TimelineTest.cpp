/*
 * Covers a kid's timeline from the fetched events to the cards, the photos and the cache file. The
 * first tests hand events to TimelineItems and TimelineConfig directly, without signing in. The
 * journeys after them open the Timeline tab and compare what is on screen with the number of
 * fetches and the bytes of the file. The last tests mount single views to steer late pictures and
 * drags. A fault is added just before the step it should hit, often for one request only, so that
 * the attempt after it succeeds.
 */
#include "Common/Manager/CacheManager.h"
#include "Common/Manager/DialogManager.h"
#include "Common/UI/Dialog/ErrorDialog.h"
#include "Common/Util/TimelineUtils.h"
#include "Platform/Core/Format.h"
#include "Platform/Data/Json.h"
#include "Platform/Device/Files.h"
#include "Platform/Device/Folders.h"
#include "Platform/Device/Preferences.h"
#include "Platform/Scene/Scrolling/ScrollView.h"
#include "QEV/Manager/DataManager.h"
#include "QEV/UI/Dialog/Timeline/ImageGroupViewerDialog.h"
#include "QEV/UI/Widget/Timeline/NestedScrollRectInner.h"
#include "QEV/UI/Widget/Timeline/TimelineConfig.h"
#include "QEV/UI/Widget/Timeline/TimelineItemContent.h"
#include "QEV/Util/Timeline/TimelineItems.h"
#include "Support/AppTest.h"
#include "Support/SampleRanks.h"

#include <QAccessible>
#include <QDirIterator>
#include <QFile>

namespace Velmora::Testing {

namespace {

using namespace QEV::UI::Widget;
using namespace QEV::Util;
using LocalBackend::FaultMode;

// Serves both to place faults on the fetch and to count its requests.
constexpr auto Fetch = "apiMemberFetchKidTimeline";

class TimelineTest : public AppTest {
protected:
    /// The names of the buttons that do `action` to a photo, as a screen reader hears them.
    QStringList PhotoButtons(const QString& action)
    {
        QStringList names;
        for (QQuickItem* control : Controls()) {
            const QString name = QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
            // What follows the comma tells one photo from another, so callers can cut the action
            // off and put a different one in front of the rest.
            if (name.startsWith(action + ", "))
                names << name;
        }
        return names;
    }

    static QString CacheFile()
    {
        return Common::Manager::CacheManager::Instance()->CachePath() + "/timeline-events_mia";
    }
    // A load without a result becomes an empty list, so a failure shows as a wrong size in the
    // comparison.
    TimelineEventCache::EventList Load()
    {
        return Await(TimelineEventCache::LoadFromCacheOrDownload("mia")).value_or(TimelineEventCache::EventList());
    }
    // A failed fetch may leave no error dialog, one, or several in a row. The pause lets the next
    // one appear, and the limit of three keeps a dialog that returns endlessly from hanging the
    // test.
    void DismissErrors()
    {
        for (int shown = 0; shown < 3 && FindOf<Common::UI::Dialog::ErrorDialog>(); ++shown) {
            Tap("OK");
            Advance(0.6);
        }
    }
    // The list is the last scroll view found. At least one must exist, so call this with the
    // timeline open.
    ScrollView* List() { return FindAllOf<ScrollView>().last(); }
};

TEST(TimelineItemsTest, PhotosAreListedByTheirTags)
{
    const auto tags = [](const QString& kid, const QStringList& names) { return Value{{kid, names}}; };
    // The numbers are the photo counts of the items made for Mia. In the first case two tagged and
    // two untagged photos give four single items. In the second, three untagged photos form one
    // group of 3 behind her own. A photo tagged CoachAward and one of Leo alone give nothing. In
    // the last, a photo tagged for both kids and an untagged one give three items.
    const std::pair<ValueList, std::vector<size_t>> cases[] = {
        {{tags("mia", {}), tags("mia", {"FirstClass"}), Value(), Value()}, {1, 1, 1, 1}},
        {{Value(), tags("mia", {}), Value(), Value()}, {1, 3}},
        {{tags("mia", {"CoachAward"}), tags("leo", {})}, {}},
        {{Value{{"mia", ValueList()}, {"leo", ValueList()}}, Value()}, {1, 1, 1}},
    };
    for (const auto& [photoTags, expected] : cases) {
        ValueList photos;
        for (const Value& childTags : photoTags)
            photos << Value{{"childTags", childTags}};
        const auto event = Common::Util::TimelineUtils::CreateModel({{"type", "attendance"}, {"photos", photos}});
        std::vector<size_t> sizes;
        for (const auto& item : TimelineItems::ConvertEventsToItems({event}, "mia"))
            sizes.push_back(item.ClassPhotos.size());
        EXPECT_EQ(sizes, expected);
    }
}

TEST(TimelineItemsTest, EveryEventButAClassGivesAGraphicAndThenEachOfItsPhotos)
{
    using enum Common::Model::TimelineItemType;
    using Common::Util::TimelineEventType;
    // Tagged for another kid: the photos of such an event are listed whatever their tags.
    const Value photo{{"fileGuid", "p"}, {"childTags", Value{{"leo", ValueList()}}}};
    // 99 stands for a type added later without words of its own; the readers leave out a type they do not know.
    const std::tuple<TimelineEventType, int, std::vector<Common::Model::TimelineItemType>> cases[] = {
        {TimelineEventType::Advancement, 2, {Graphic, Image, Image}},
        {TimelineEventType::CoachAward, 1, {Graphic, Image}},
        {TimelineEventType::StreakAbsolute, 1, {Graphic, Image}},
        {TimelineEventType::StreakAbsolute, 0, {Graphic}},
        {TimelineEventType(99), 1, {Graphic, Image}},
    };
    for (const auto& [type, photos, expected] : cases) {
        // The constructor takes the type as it is, 99 included. The list repeats the same photo,
        // so an advancement with two photos must give one graphic and two images.
        const auto event = std::make_shared<Common::Model::TimelineEvent>(
            type, Value{{"photos", ValueList(photos, photo)}}, std::nullopt);
        std::vector<Common::Model::TimelineItemType> types;
        for (const auto& item : TimelineItems::ConvertEventsToItems({event}, "mia"))
            types.push_back(item.TimelineItemType);
        EXPECT_EQ(types, expected) << int(type) << " with " << photos;
    }
}

TEST(TimelineConfigTest, AMilestoneEventIsSortedInPlaceAndShowsEachFurtherKindOnce)
{
    using Common::Model::Milestone;
    // Each look is reduced to a sprite with a name, which is enough to tell later which shield was
    // chosen.
    const auto look = [](const char* name) { return QVariantMap{{"sprite", QVariantMap{{"name", name}}}}; };
    TimelineConfig config;
    config.setProperty("awardSettings",
                       QVariantMap{{"MilestoneMental", look("mental")}, {"MilestonePhysical", look("physical")}});
    Common::Model::TimelineEvent event;
    // This refers into the event itself, so the sorting done by GetDataForEvent can be seen
    // through it afterwards.
    auto& milestones = event.TimelineEventData.Milestone.emplace().CombinedEventMilestones;
    milestones = {Milestone::Physical, Milestone::Mental, Milestone::Physical};

    // Physical, Mental, Physical becomes Mental, Physical, Physical. The first one gives the main
    // shield, and the two Physical ones after it add a single further shield.
    const LoadingCardSettingData data = config.GetDataForEvent(event);
    EXPECT_EQ(milestones, (std::vector{Milestone::Mental, Milestone::Physical, Milestone::Physical}));
    EXPECT_EQ(data.shieldSprite["name"], "mental");
    EXPECT_EQ(data.multiShieldSprites, (QVariantList{QVariantMap{{"name", "physical"}}}));
    EXPECT_EQ(data.bottomText, "Milestones Achieved");
}

using TimelineConfigRanksTest = TestBase;

TEST_F(TimelineConfigRanksTest, AnAdvancementReadWithoutTheRankListNamesNoRankUntilTheListComes)
{
    TimelineConfig config;
    // Reads a new event on each call while the config stays the same. No kid's name is passed,
    // which is why the expected texts have a gap before the exclamation mark.
    const auto texts = [&config](const char* from, const char* to) {
        auto event = Common::Util::TimelineUtils::CreateModel(
            {{"type", "advancement"},
             {"event", {{"advancement", {{"oldRank", from}, {"newRank", to}, {"newLevel", 2}}}}}},
            std::nullopt);
        const LoadingCardSettingData data = config.GetDataForEvent(*event);
        return QStringList{data.topText, data.bottomText, data.footerText};
    };
    EXPECT_EQ(texts("white", "yellow"),
              (QStringList{"You Ranked Up!", "Rank not known yet", "You ranked up. Great work !"}));
    // Within one rank there is nothing about the rank to tell.
    EXPECT_EQ(texts("yellow", "YELLOW"),
              (QStringList{"You Leveled Up!", "Level 2", "You're now at Level 2. Keep it up, !"}));

    Testing::UseSampleRanks();
    // Only the rank-up changes once the ranks are known; the level-up never needed them.
    EXPECT_EQ(texts("white", "yellow")[1], "Yellow");
    EXPECT_EQ(texts("yellow", "YELLOW")[1], "Level 2");
}

using TimelineCardTest = TestBase;

TEST_F(TimelineCardTest, AStreakChangeOrAnUnknownEventIsACardOfItsDateAlone)
{
    TimelineConfig config;
    // 1'800'000'000 seconds is 15 January 2027 in UTC. The event's own timestamp lies 100'000
    // seconds later, on the 16th. The card must show 01/15/2027, so its date is that of the class.
    const Value times{{"timestamp", Value{{"_seconds", 1'800'100'000}, {"_nanoseconds", 0}}},
                      {"classStartTimestamp", Value{{"_seconds", 1'800'000'000}, {"_nanoseconds", 0}}}};
    qsizetype warnings = 0;
    for (const auto type : {Common::Util::TimelineEventType::StreakAbsolute, Common::Util::TimelineEventType(99)}) {
        Common::Model::TimelineEvent event(type, times, std::nullopt);
        const LoadingCardSettingData data = config.GetDataForEvent(event);
        EXPECT_EQ((QStringList{data.topText, data.bottomText, data.footerText}), (QStringList{"", "01/15/2027", ""}))
            << int(type);
        // The expected count grows by one in each round: either type logs the warning, and exactly
        // once.
        EXPECT_EQ(LogLines().count("Unknown event type"), ++warnings);
    }
}

TEST_F(TimelineTest, TheCacheFileHasItsFormatAndOutlastsFailedFetches)
{
    SignInAs();
    const size_t count = Load().size();
    const QByteArray bytes = Files::Read(CacheFile());
    const qsizetype length = bytes.size() - 3;
    // The JSON is preceded by its length in groups of seven bits, the lowest first, with the high
    // bit set on each byte that has a successor. A length of 100000 gives A0 8D 06. Three bytes
    // fit lengths from 16384 to 2097151, so the sample timeline has to stay within that range.
    EXPECT_EQ(bytes.left(3), QByteArray() + char(length | 0x80) + char(length >> 7 | 0x80) + char(length >> 14));
    EXPECT_TRUE(
        bytes.mid(3).startsWith("[\n  {\n    \"TimelineEventType\": 0,\n    \"Timestamp\": {\n      \"_seconds\": "));
    Load();
    // The second load must be served from the cache.
    EXPECT_EQ(Backend().Requests(Fetch).size(), 1);

    // The three kinds of damage are an empty file, one that ends a byte before its announced
    // length, and one whose length is right but whose JSON is an object and not a list. Each must
    // lead to a new download that restores the file byte for byte.
    for (const QByteArray& damaged : {QByteArray(), bytes.chopped(1), QByteArray("\x02{}")}) {
        // Clearing comes before writing, so that the load meets the damaged file and not a list
        // from before.
        TimelineEventCache::ClearCache("mia");
        Files::Write(CacheFile(), damaged);
        EXPECT_EQ(Load().size(), count);
        EXPECT_EQ(Files::Read(CacheFile()), bytes);
    }

    Backend().AddFault({Fetch, FaultMode::Http500});
    // The second round starts from what the first failed fetch left behind, so a failure that
    // spoiled the file would show here at the latest.
    for (int restart = 0; restart < 2; ++restart) {
        Restart();
        WaitForHome();
        EXPECT_EQ(Load().size(), count);
        Advance(0.5);
        EXPECT_EQ(Files::Read(CacheFile()), bytes);
    }
}

TEST_F(TimelineTest, ARankUpWithoutTheRankListKeepsItsRankInTheFileAndShowsItOnceTheListComes)
{
    Backend().AddFault({"ranks", FaultMode::Http500, LocalBackend::Fault::Always});
    SignInAs();
    Tap("Timeline");
    ASSERT_TRUE(Sees("You received a Coach award for Perseverance!"));
    // Scrolls on in steps of 300, at most 20 times, and stops as soon as the text is visible. The
    // result is false if the text never came.
    const auto scrollToTheRankUp = [&](const QString& text) {
        for (int page = 0; page < 20 && !Shows(text); ++page) {
            List()->ScrollBy({0, 300});
            Advance(0.3);
        }
        return Shows(text);
    };
    // Mia moved from teal to blue: a rank-up, which does not pass for the level-up to "Level 1".
    ASSERT_TRUE(scrollToTheRankUp("Rank not known yet"));
    EXPECT_TRUE(Shows("You Ranked Up!") && Shows("You ranked up. Great work Mia!"));
    EXPECT_FALSE(Shows("Level 1") || Shows("Blue") || Shows("Teal")) << VisibleTexts().join(" | ");

    // The file keeps the ranks that the backend named, in the form of a rank.
    const QByteArray bytes = Files::Read(CacheFile());
    EXPECT_FALSE(bytes.contains(R"("NewRank": null)"));
    QStringList rankUps;
    // Parsing starts after the three bytes of length.
    for (const Value& event : ParseJson(bytes.mid(3)).MapElements()) {
        const Value advancement = event["TimelineEventData"]["Advancement"];
        // A level-up has the same rank on both sides and is passed over. What remains are the
        // rank-ups, the later one first, under the names the backend used.
        if (!advancement.IsNull() && advancement["OldRank"]["Name"] != advancement["NewRank"]["Name"])
            rankUps << advancement["OldRank"]["Name"].AsString() + " " + advancement["NewRank"]["Name"].AsString();
    }
    EXPECT_EQ(rankUps, QStringList({"teal blue", "green teal"}));

    // In place, without a new fetch.
    const qsizetype fetches = Backend().Requests(Fetch).size();
    Backend().ClearFaults();
    // Gives the app time to ask for the rank list again, now that the fault is gone. The open card
    // must then change its text by itself.
    Skip(300);
    ASSERT_TRUE(Sees("You ranked up to Blue. Great work Mia!"));
    EXPECT_TRUE(Shows("Blue"));
    EXPECT_FALSE(Shows("Rank not known yet"));
    EXPECT_EQ(Backend().Requests(Fetch).size(), fetches);

    // A later start whose fetch fails shows the rank-up from the file.
    Backend().AddFault({Fetch, FaultMode::Http500});
    Restart();
    WaitForHome();
    Tap("Timeline");
    // The failed fetch may have put error dialogs in front of the list.
    DismissErrors();
    ASSERT_TRUE(Sees("You received a Coach award for Perseverance!"));
    EXPECT_TRUE(scrollToTheRankUp("You ranked up to Blue. Great work Mia!"));
    EXPECT_FALSE(Shows("Rank not known yet"));
}

/// Every file and folder below `folder` that is open to others than the user, by path and mode.
QStringList OpenToOthers(const QString& folder)
{
    QStringList open;
    const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther
                        | QFile::ExeOther;
    // The iterator lists what is inside the folder but not the folder itself, so that is checked
    // first.
    if (QFileInfo(folder).permissions() & others)
        open << folder;
    QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo entry(entries.next());
        // The permissions reported for a link are those of its target, which may lie outside the
        // folder.
        if (!entry.isSymLink() && (entry.permissions() & others))
            open << Format("{0} {1}", entry.filePath(), QString::number(int(entry.permissions()), 16));
    }
    return open;
}

TEST_F(TimelineTest, PhotosAreSavedSharedAndViewedAndAPullReloads)
{
    // Written by an older version, which left its files readable by every user of the machine.
    const QString old = Device::TemporaryCachePath() + "/cache/old";
    Files::Write(old, "kept");
    QFile::setPermissions(old, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    // Makes sure that the check notices the old file at all. Otherwise the empty lists at the end
    // would prove nothing.
    ASSERT_FALSE(OpenToOthers(Device::TemporaryCachePath()).isEmpty());
    SignInAs();
    Tap("Timeline");
    ASSERT_TRUE(Sees("You received a Coach award for Perseverance!"));
    EXPECT_TRUE(Sees("Milestones Achieved"));
    EXPECT_TRUE(Sees("You're now at Level 2. Keep it up, Mia!"));
    // Wait for the picture before using its buttons.
    ASSERT_TRUE(RunUntil([&] { return !FindOf<TimelineImage>()->loading(); }));

    // A screen reader tells one photo's buttons from another's by the photo's date and text.
    QStringList saves = PhotoButtons("Save photo");
    ASSERT_GE(saves.size(), 2);
    // removeDuplicates returns how many entries it took out, so 0 means that no two buttons have
    // the same name.
    EXPECT_EQ(saves.removeDuplicates(), 0) << saves.join("; ").toStdString();
    const QString photo = saves.first().mid(QString("Save photo, ").size());
    EXPECT_TRUE(PhotoButtons("Share photo").contains("Share photo, " + photo));

    const QString album = Device::PicturesPath() + "/Velmora";
    // A file where the album folder belongs makes the save fail, and the app must not report
    // success. Once it is removed, the same button has to work and create the folder.
    Files::Write(album, "in the way");
    Tap("Save photo, " + photo);
    Advance(0.5);
    EXPECT_FALSE(Shows("Photo saved"));
    Files::Remove(album);
    Tap("Save photo, " + photo);
    ASSERT_TRUE(Sees("Photo saved"));
    EXPECT_TRUE(QFile::exists(album + "/Velmora_03-15-2027_mia-photo-0.png"));
    Tap("Share photo, " + photo);
    EXPECT_TRUE(RunUntil([&] { return host.sharedFiles.size() == 1; }));

    Tap("Awards");
    // The default of 1 makes a setting that was never stored fail here, so the filter must really
    // have been written as 0.
    EXPECT_EQ(Preferences::GetInt("TimelineFilterAwards", 1), 0);
    // A drag counts as a pull to reload only from the top of the list. The fetch it triggers is
    // the second one, after that of the first load.
    List()->SetContentY(0);
    Drag({200, 250}, {200, 650});
    EXPECT_TRUE(RunUntil([&] { return Backend().Requests(Fetch).size() == 2; }));

    ASSERT_TRUE(Sees("+4"));
    Tap("View all photos");
    // The card shows three photos and counts the other four as "+4"; the viewer has all 7.
    EXPECT_TRUE(RunUntil([&] { return FindAllOf<ImageGroupViewerItem>().size() == 7; }));

    // The kids' photos, the cached timeline, remote config, the shared and the saved picture are the user's alone.
    ASSERT_TRUE(QFile::exists(CacheFile()));
    // The app is closed first, so that files written on its way out are examined as well.
    CloseStage();
    for (const QString& folder :
         {Device::TemporaryCachePath(), Device::PersistentDataPath(), Device::ConfigPath(), album}) {
        // A missing folder would have nothing open to others and pass the next check, so it must
        // exist.
        EXPECT_TRUE(QFileInfo(folder).isDir()) << folder.toStdString();
        EXPECT_EQ(OpenToOthers(folder), QStringList()) << folder.toStdString();
    }
}

TEST_F(TimelineTest, AShareThatFailsInTheViewerSaysSoInFrontOfItAtOnce)
{
    // The host now turns down files offered for sharing, which is the failure this test needs.
    host.takesFiles = false;
    SignInAs();
    Tap("Timeline");
    ASSERT_TRUE(Sees("You received a Coach award for Perseverance!"));
    for (int page = 0; page < 8 && !Shows("+4"); ++page) {
        List()->ScrollBy({0, 400});
        Advance(0.5);
    }
    Tap("View all photos");
    ASSERT_TRUE(RunUntil([&] { return FindAllOf<ImageGroupViewerItem>().size() == 7; }));
    auto* viewer = FindOf<QEV::UI::Dialog::ImageGroupViewerDialog>();
    auto* item = FindAllOf<ImageGroupViewerItem>().first();
    // The photo must have loaded before it can be shared.
    ASSERT_TRUE(RunUntil([&] { return !item->findChild<TimelineImage*>()->loading(); }));

    item->OnShare();
    ASSERT_TRUE(Sees("Unable to share this photo"));
    const auto* dialogs = Common::Manager::DialogManager::Instance();
    EXPECT_TRUE(qobject_cast<const Common::UI::Dialog::ErrorDialog*>(dialogs->CurrentDialog()));
    // The viewer is not closed by the error but waits behind it. After OK it is the current dialog
    // again, with its seven photos.
    EXPECT_TRUE(dialogs->IsQueued(viewer));
    Tap("OK");
    EXPECT_TRUE(SeesNo("Unable to share this photo"));
    EXPECT_TRUE(RunUntil([&] { return FindAllOf<ImageGroupViewerItem>().size() == 7; }));
    EXPECT_EQ(dialogs->CurrentDialog(), viewer);
}

TEST_F(TimelineTest, AFirstLoadThatFailsSaysSoAndTryingAgainShowsTheMoments)
{
    SignInAs();
    for (const FaultMode mode : {FaultMode::Drop, FaultMode::Http500}) {
        SCOPED_TRACE(static_cast<int>(mode));
        // The successful retry of the first round leaves a cached timeline. Without clearing it
        // the second round would have no first load that could fail.
        TimelineEventCache::ClearCache("mia");
        // The fault is used up by one request, so "Try Again" gets a proper answer.
        Backend().AddFault({Fetch, mode, 1});
        Tap("Timeline");
        Advance(2);
        DismissErrors();
        ASSERT_TRUE(Sees("We couldn't load the timeline"));
        // "No moments yet" would tell the parent that the kid has no events, when in fact nothing
        // could be loaded.
        EXPECT_FALSE(Shows("No moments yet"));
        Tap("Try Again");
        EXPECT_TRUE(Sees("You received a Coach award for Perseverance!"));
        EXPECT_FALSE(Shows("We couldn't load the timeline"));
        // Leaving the tab makes the next round open the timeline afresh.
        Tap("Home");
        WaitForHome();
    }
}

TEST_F(TimelineTest, APullWhoseFetchFailsKeepsTheListAndItsFile)
{
    SignInAs();
    Tap("Timeline");
    ASSERT_TRUE(Sees("You received a Coach award for Perseverance!"));
    const QByteArray bytes = Files::Read(CacheFile());
    for (const FaultMode mode : {FaultMode::Drop, FaultMode::Http500, FaultMode::Garbage, FaultMode::Refuse}) {
        SCOPED_TRACE(static_cast<int>(mode));
        Backend().AddFault({Fetch, mode, 1});
        // Counted just before the pull, so that the wait below ends with this round's request and
        // not an earlier one.
        const qsizetype fetches = Backend().Requests(Fetch).size();
        List()->SetContentY(0);
        Drag({200, 250}, {200, 650});
        ASSERT_TRUE(RunUntil([&] { return Backend().Requests(Fetch).size() == fetches + 1; }));
        // Leaves time for the failed reply to be handled, since the list and the file would be
        // lost only then.
        Advance(2);
        DismissErrors();
        EXPECT_TRUE(Sees("You received a Coach award for Perseverance!"));
        EXPECT_FALSE(Shows("No moments yet"));
        EXPECT_EQ(Files::Read(CacheFile()), bytes);
    }

    // A later start shows what was kept, before the backend has answered.
    Backend().AddFault({Fetch, FaultMode::Delay, 1, 20});
    Restart();
    WaitForHome();
    Tap("Timeline");
    // The reply is held for 20 and the text has to be there within 5, so it can only come from the
    // file.
    EXPECT_TRUE(Sees("You received a Coach award for Perseverance!", 5));
}

TEST_F(TimelineTest, ASlowFirstLoadLosesToTheNextKidAndALongTimelineReusesItsRows)
{
    SignInAs("large@example.com");
    auto* session = QEV::Manager::DataManager::Instance();
    const auto kids = *session->AccountKids();
    session->SetCurrentKid(kids[1]);
    Backend().AddFault({Fetch, FaultMode::Delay, 1, 2});
    Tap("Timeline");
    // The request for the first kid must be under way before the switch, or the delay would fall
    // on the next kid's fetch.
    ASSERT_TRUE(RunUntil([&] { return !Backend().Requests(Fetch).isEmpty(); }));
    session->SetCurrentKid(kids.back());
    // The delay of 2 is over by now, so the late reply has arrived. The last kid, who has no
    // events, must still be the one shown.
    Advance(3);
    EXPECT_TRUE(Shows("No moments yet"));

    session->SetCurrentKid(kids.front());
    ASSERT_TRUE(Sees("Coach award"));
    Advance(1);
    // Remembers the row objects themselves. Six steps of 900 move the list 5400 down, and
    // afterwards the same eight objects must be in use, in whatever order.
    const auto rows = FindAllOf<TimelineItemContent>();
    for (int step = 0; step < 6; ++step) {
        List()->ScrollBy({0, 900});
        Frame(3);
    }
    EXPECT_THAT(FindAllOf<TimelineItemContent>(), testing::UnorderedElementsAreArray(rows));
    EXPECT_EQ(rows.size(), 8);
    EXPECT_GT(List()->ContentY(), 5000);
}

TEST_F(TimelineTest, ALatePictureDoesNotLandOnARecycledRow)
{
    Launch();
    // The last two numbers in a picture's name are its width and height, so the width of the image
    // tells which picture was shown.
    const auto photo = [&](const char* name) {
        return Common::Model::ClassPhoto::FromMap(
            {{"defaultUrlKey", "large"}, {"urls", {{"large", QString(Backend().Origin() + "/pictures/" + name)}}}});
    };
    auto* view = Show<TimelineImage>("TimelineImageView {}");
    Backend().AddFault({"pictures", FaultMode::Delay, 1, 1});
    const auto slow = view->Init(photo("photo-jump-0-0-40-30.jpg"));
    // Two frames let the first request go out and take the one delay, so that the second picture
    // overtakes it.
    Frame(2);
    view->Init(photo("photo-jump-0-0-80-60.jpg"));
    // The check makes sense only once the slow load has ended and had its chance to replace the
    // newer picture.
    Await(slow);
    EXPECT_EQ(view->img().width(), 80);
}

TEST_F(TimelineTest, AGroupShowsWhenItsPhotosHaveLoadedOneAfterAnother)
{
    Launch();
    const auto photos = [&](int width, int count) {
        std::vector<ClassPhotoPtr> photos;
        // The photos of one call share a width, which marks the group they belong to.
        for (int i = 0; i < count; ++i)
            photos.push_back(Common::Model::ClassPhoto::FromMap(
                {{"defaultUrlKey", "large"},
                 {"urls",
                  {{"large", Format("{0}/pictures/photo-jump-{1}-0-{2}-30.jpg", Backend().Origin(), i, width)}}}}));
        return photos;
    };
    const auto widths = [](const TimelineImageGroup* group) {
        QList<int> widths;
        for (const TimelineImage* image : group->findChildren<TimelineImage*>())
            widths << image->img().width();
        return widths;
    };
    auto* group = Show<TimelineImageGroup>("TimelineImageGroupView { width: 300; height: 200 }");

    Backend().AddFault({"pictures", FaultMode::Delay, 1, 1});
    group->Init(photos(40, 4), nullptr);
    Advance(0.5);
    // With the first picture still held up, a second request would mean that the photos are not
    // loaded one after another.
    EXPECT_EQ(Backend().Requests("pictures").size(), 1);
    EXPECT_TRUE(group->loading());
    EXPECT_FALSE(group->isVisible());
    ASSERT_TRUE(RunUntil([&] { return group->isVisible(); }));
    // Of four photos three are fetched and shown, and the fourth is only counted as "+1".
    EXPECT_EQ(Backend().Requests("pictures").size(), 3);
    EXPECT_EQ(widths(group), QList({40, 40, 40}));
    EXPECT_EQ(group->txtImgCount(), "+1");

    // A row that is bound again while its first photo loads shows only the photos of its new group.
    Backend().AddFault({"pictures", FaultMode::Delay, 1, 1});
    const auto replaced = group->Init(photos(50, 3), nullptr);
    Frame(2);
    group->Init(photos(60, 3), nullptr);
    // Lets the replaced load run to its end. The further 1.5 seconds after the group appears give
    // a leftover picture of width 50 time to show itself.
    Await(replaced);
    ASSERT_TRUE(RunUntil([&] { return group->isVisible(); }));
    Advance(1.5);
    EXPECT_EQ(widths(group), QList({60, 60, 60}));
    EXPECT_EQ(group->txtImgCount(), "");
}

TEST_F(TimelineTest, ADragGoesToTheViewAlongWhoseAxisItStarts)
{
    // A vertical view holds a row that scrolls sideways. The inner flickable takes its interactive
    // state from the row, which is how a drag can be kept from it.
    auto* outer = Show<ScrollView>(R"(VScrollView { anchors.fill: parent
        NestedScrollRectInner { id: inner; height: 2000; flickable: flick
            Flickable { id: flick; anchors.fill: parent; contentWidth: 2000; interactive: inner.interactive
                flickableDirection: Flickable.HorizontalFlick } } })");
    const auto* inner = FindOf<NestedScrollRectInner>();
    // 50 across and 300 up: the drag is vertical, so the outer view moves and the row stays at its
    // start.
    Drag({250, 600}, {200, 300});
    const double scrolled = outer->ContentY();
    EXPECT_GT(scrolled, 100);
    EXPECT_EQ(inner->HorizontalNormalizedPosition(), 0);
    // 240 across and 200 up: the drag is mainly horizontal and belongs to the row. The outer view
    // must not move at all, despite the 200 upwards.
    Drag({300, 600}, {60, 400});
    EXPECT_EQ(outer->ContentY(), scrolled);
    EXPECT_GT(inner->HorizontalNormalizedPosition(), 0);
}

} // namespace

} // namespace Velmora::Testing
