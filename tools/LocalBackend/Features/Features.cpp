#include "LocalBackend/Features/Features.h"

namespace Velmora::LocalBackend {

// Each is defined in the file of its name.
Feature Accounts();
Feature Assessments();
Feature Attendances();
Feature Challenges();
Feature Content();
Feature Focus();
Feature Family();
Feature HomeFeed();
Feature Lookups();
Feature Ranks();
Feature Roadmap();
Feature Timeline();
Feature Trophies();
Feature VideoLibrary();

namespace {

// A feature's sample data may build on that of the ones above it.
constexpr std::array AllFeatures{
    Ranks, // the CMS's chain of ranks and levels
    Content, // remote config, release notes, shop, loading messages, video clips
    VideoLibrary, // the library's categories and the getting-started list
    Accounts, // centres, programmes, accounts and kids
    Family, // access for other adults, account settings and jersey sizes
    Attendances, // past classes, streaks and the latest photo
    HomeFeed, // the feed, the next class with its check-in, and class ratings
    Timeline, // events and photos, derived from the classes attended
    Focus, // the monthly focus, its activities and their surveys
    Trophies, // definitions, and what each kid has earned
    Assessments, // the questionnaire and its scoring
    Roadmap, // the months around the current focus
    Challenges, // the monthly challenge
    Lookups, // the staff PIN, and the lookups of the other apps
};

} // namespace

void RegisterFeatures(Registry& registry)
{
    for (const auto feature : AllFeatures) {
        if (const auto offer = feature().offer)
            offer(registry);
    }
}

World SampleWorld()
{
    World world;
    for (const auto feature : AllFeatures) {
        if (const auto seed = feature().seed)
            seed(world);
    }
    return world;
}

} // namespace Velmora::LocalBackend
