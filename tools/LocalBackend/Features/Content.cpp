/*
 * Fills the world with content that the backend serves but does not compute: remote config values,
 * loading messages, video clips, two text files and a picture. It offers no operations of its own,
 * so `Seed` is the single way in and runs once per sample world. The version of the running build
 * goes into both the remote config and the release notes, which keeps the two in step.
 */
#include "LocalBackend/Features/Features.h"
#include "LocalBackend/Services/Services.h"
#include "Platform/Core/BuildInfo.h"
#include "Platform/Core/Format.h"

namespace Velmora::LocalBackend {
namespace {

// `Seed` passes this through `Format`, which puts the build's version in place of `{0}`. Braces
// added to the text would be read as placeholders too.
constexpr auto ReleaseNotes = R"(Entries:
  "{0}": "See the whole year ahead on the new roadmap, and log practice at home in two taps."
  "1.3.0": "Share your kid's progress with grandparents and carers from Family Access."
  "1.2.0": "Attendance streaks are here, with trophies for keeping them going."
  "1.1.0": "Save class photos to your gallery, or share them straight from the timeline."
  "1.0.0": "Welcome to Velmora Parent! Follow every class, level and rank."
)";

// Stored as it stands, without `Format`. `ImageUrl` has to equal the path under which `Seed`
// stores the picture.
constexpr auto ShopFile = R"(Label: Velmora Shop
Title: New season jerseys
PromoTitle: 20% off all team colors
PromoOfferTimeframe: Until the end of the month
ButtonText: Shop now
ImageUrl: store_info/jerseys.jpg
StoreUrl: https://shop.example.com/velmora
)";

void SeedRemoteConfig(World& world)
{
    // Version details are kept per platform, and the sample gives both the same text.
    const auto onBothPlatforms = [](const QString& text) { return Value{{"Ios", text}, {"Android", text}}; };
    const ValueMap entries{
        {"StoreEnabled", true},
        {"QevRoadMapEnabled", true},
        {"QEVSupportEmails", "support@example.com"},
        {"QEVDevDateSetterWhitelist", QStringList{"developer@example.com"}},
        {"TermsOfServiceUrlLink", "https://www.example.com/terms"},
        {"ManageMembershipLink", "https://members.example.com/membership"},
        {"QEVHelpUrls",
         {{"supportTicketUrl", "https://help.example.com/ticket"},
          {"feedbackUrl", "https://help.example.com/feedback"}}},
        {"QEVNoKidsMessage",
         {{"Title", "No kids yet"},
          {"Message",
           "Ask your center to link your kid to this address, or ask a parent to invite you from Family Access."}}},
        {"QevVersionInfo",
         {{"CurrentVersion", onBothPlatforms(BuildInfo::Version())},
          {"MinVersion", onBothPlatforms("1.0.0")},
          {"StoreLink", onBothPlatforms("https://www.example.com/get-velmora-parent")}}},
    };
    // Each top-level key becomes a config value of its own, while a nested map such as
    // `QevVersionInfo` is stored whole under its key.
    for (const auto& [key, value] : entries)
        PutRemoteConfig(world, key, value);
}

void SeedLoadingMessages(World& world)
{
    const QStringList messages{"Lacing up our sneakers…", "Warming up…",           "Rolling out the mats…",
                               "Counting high fives…",    "Sticking the landing…", "Filling the water bottles…"};
    for (qsizetype index = 0; index < messages.size(); ++index) {
        // The weight falls as the index rises: with six messages, loading-0 gets 6 and loading-5
        // gets 1, so none ends up with zero.
        PutDocument(world, Format("fl_content/loading-{0}", index),
                    {{"_fl_meta_", {{"schema", "loadingMessages"}}},
                     {"message", messages[index]},
                     {"weight", messages.size() - index}});
    }
}

void SeedVideos(World& world)
{
    // Name, description and scene, in the order in which the loop below unpacks them. The twelve
    // clips share six scenes, two clips to a scene.
    const std::array<const char*, 3> videos[] = {
        {"Welcome to Velmora", "What a class looks like, from warm-up to high five.", "cheer"},
        {"How Ranks and Levels Work", "Every class counts towards the next level.", "rings"},
        {"Practicing at Home", "Five minutes a day is all it takes.", "balance"},
        {"Jump and Stick", "Two feet off, two feet on, and a quiet landing.", "jump"},
        {"Hurdle Hops", "Quick feet and high knees.", "hurdles"},
        {"Aim and Throw", "Point, step and let it fly.", "throw"},
        {"Flamingo Freeze", "Stand on one leg and count to ten together.", "balance"},
        {"Hang Like a Monkey", "A strong grip starts with a simple hang.", "rings"},
        {"Trying Again", "How to talk about the miss, and the next attempt.", "throw"},
        {"Cheering for a Teammate", "Why we celebrate each other's wins.", "cheer"},
        {"Brave First Steps", "Helping a careful kid take on a new obstacle.", "jump"},
        {"Finding Your Focus", "One breath, one target, go.", "hurdles"},
    };
    // Incremented before use, so the clips get 9001 to 9012. The ids follow the order of the
    // table: a clip inserted in the middle renumbers those after it, so new ones are best added at
    // the end.
    int id = 9000;
    for (const auto& [name, description, scene] : videos)
        world.Put("videos",
                  {{"id", QString::number(++id)}, {"name", name}, {"description", description}, {"scene", scene}});
}

void Seed(World& world)
{
    SeedRemoteConfig(world);
    SeedLoadingMessages(world);
    SeedVideos(world);
    // The same version that the remote config gives as `CurrentVersion`, so the advertised version
    // has a release note.
    PutTextFile(world, "release_notes/QEVReleaseNotes.yaml", Format(ReleaseNotes, BuildInfo::Version()));
    PutTextFile(world, "store_info/storeInfo.yaml", ShopFile);
    PutPictureFile(world, "store_info/jerseys.jpg", Pictures::Jerseys());
}

} // namespace

Feature Content()
{
    // `RegisterFeatures` tests for a null `offer` and skips it.
    return {nullptr, Seed};
}

} // namespace Velmora::LocalBackend
