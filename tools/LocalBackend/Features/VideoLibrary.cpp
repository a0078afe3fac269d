#include "LocalBackend/Features/Features.h"
#include "LocalBackend/Services/Services.h"
#include "Platform/Core/Format.h"

namespace Velmora::LocalBackend {

namespace {

struct Category {
    const char* label;
    const char* emblem;
    const char* color;
    /// Ids in the "videos" table.
    int firstVideo;
    int lastVideo;
};

constexpr Category Categories[] = {
    {"Jump and Throw", "bolt", "#FD5300", 9004, 9006},
    {"Strength and Balance", "shield", "#04BC00", 9007, 9008},
    {"Character", "heart", "#FF3737", 9009, 9010},
    {"Brave Minds", "star", "#2473FC", 9011, 9012},
};

QString IconPath(const Category& category)
{
    return Format("content_library/{0}.png", category.emblem);
}

Value Video(const World& world, int id)
{
    const QString page = Format("https://vimeo.com/{0}", id);
    return {{"id", Format("video-{0}", id)},
            {"title", world.Get("videos", QString::number(id))["name"]},
            {"videoUrl", page},
            {"vimeoUrl", page},
            {"displayOrder", id - 9000}};
}

Value FetchLibrary(const Call& call)
{
    ValueList categories;
    for (const Category& category : Categories) {
        ValueList videos;
        for (int id = category.firstVideo; id <= category.lastVideo; ++id)
            videos << Video(call.world, id);
        categories << Value{{"categoryLabel", category.label},
                            {"iconUrl", IconPath(category)},
                            {"displayOrder", categories.size()},
                            {"videos", videos}};
    }
    return {{"categories", categories}};
}

void Offer(Registry& registry)
{
    registry.Function("appFetchQevContentLibrary", FetchLibrary);
}

void Seed(World& world)
{
    for (const Category& category : Categories)
        PutPictureFile(world, IconPath(category), Pictures::Medal(category.emblem, category.color));
    for (int id = 9001; id <= 9003; ++id) {
        PutDocument(world, Format("fl_content/video-{0}", id),
                    With(Video(world, id), {{"_fl_meta_", {{"schema", "qevVideoContent"}}}, {"weight", 9004 - id}}));
    }
}

} // namespace

Feature VideoLibrary()
{
    return {Offer, Seed};
}

} // namespace Velmora::LocalBackend
