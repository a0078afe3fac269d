#include "LocalBackend/Art/Art.h"
#include "LocalBackend/Core/Tokens.h"
#include "LocalBackend/Services/Services.h"
#include "Platform/Core/Format.h"
#include "Platform/Device/Files.h"

#include <QBuffer>

namespace Velmora::LocalBackend {
namespace {

constexpr int MaxSide = 4096;
constexpr int IconSide = 320;
constexpr int TrophySide = 400;
constexpr int VideoSeconds = 12;
constexpr QSize VideoSize(640, 360);

/// Pictures and videos never change.
QDateTime ReleaseDate()
{
    return QDate(2024, 1, 1).startOfDay(Qt::UTC);
}

/// Null for a name that stands for no picture.
QImage Draw(const QStringList& words)
{
    const QString kind = words.value(0);
    const auto number = [&](int index) { return static_cast<int>(words.value(index).toUShort()); };
    const QColor color('#' + words.value(2));
    const bool isEmblem = Art::EmblemNames().contains(words.value(1)) && color.isValid();
    const QSize size(number(4), number(5));
    if (kind == "photo" && Art::SceneNames().contains(words.value(1)) && !size.isEmpty())
        return Art::Scene(words[1], number(2), number(3), size.boundedTo({MaxSide, MaxSide}));
    if (kind == "avatar")
        return Art::Portrait(number(1), IconSide);
    if (kind == "trophy" && isEmblem)
        return Art::Trophy(words[1], color, TrophySide);
    if (kind == "medal" && isEmblem)
        return Art::Medal(words[1], color, IconSide);
    if (kind == "icon" && isEmblem)
        return Art::Icon(words[1], color, IconSide);
    return kind == "jerseys" ? Art::Jerseys({1024, 768}) : QImage();
}

Response FetchPersonImage(World& world, const Request& request)
{
    const QString kidId = request.Query("personId");
    if (PermissionsOf(world, Tokens::Authenticate(world, request), kidId).isEmpty())
        throw StatusError(ErrorCode::NotFound, "There is no such person.");
    return Pictures::Render(request, Pictures::Avatar(world.Get("kids", kidId)["look"].AsInt32()));
}

Response VideoError(int status, const char* message)
{
    return Response::Json({{"error", message}, {"developer_message", message}}, status);
}

Response DescribeVideo(World& world, const Request& request)
{
    if (request.Credential() != VideoApiToken)
        return VideoError(401, "You must provide a valid authenticated access token.");
    const Value video = world.Get("videos", request.captures.first());
    if (video.IsNull())
        return VideoError(404, "The requested video couldn't be found.");

    const QString scene = video["scene"].AsString();
    const auto sized = [](QSize size, const QString& link) {
        return Value{{"width", size.width()}, {"height", size.height()}, {"link", link}};
    };
    // Each clip was drawn with its scene's position as look and variant.
    const int look = static_cast<int>(Art::SceneNames().indexOf(scene));
    ValueList pictures;
    for (const QSize size : {VideoSize / 2, VideoSize, VideoSize * 2})
        pictures << sized(size, Pictures::Photo(scene, look, look, size));
    const Value file = With(sized(VideoSize, "{origin}/videos/" + scene + ".mp4"), {{"type", "video/mp4"}});
    return Response::Json({{"uri", QString("/videos/" + video["id"].AsString())},
                           {"name", video["name"]},
                           {"description", video["description"]},
                           {"duration", VideoSeconds},
                           {"width", VideoSize.width()},
                           {"height", VideoSize.height()},
                           {"spatial", nullptr},
                           {"pictures", {{"sizes", pictures}}},
                           {"play", {{"status", "playable"}, {"progressive", ValueList{file}}}}});
}

} // namespace

QString Pictures::Photo(const QString& scene, int look, int variant, QSize size)
{
    return "{origin}"
           + Format("/pictures/photo-{0}-{1}-{2}-{3}-{4}.jpg", scene, look, variant, size.width(), size.height());
}

QString Pictures::Avatar(int look)
{
    return "{origin}" + Format("/pictures/avatar-{0}.png", look);
}

QString Pictures::Trophy(const QString& emblem, const QString& color)
{
    return "{origin}" + Format("/pictures/trophy-{0}-{1}.png", emblem, color.mid(1));
}

QString Pictures::Medal(const QString& emblem, const QString& color)
{
    return "{origin}" + Format("/pictures/medal-{0}-{1}.png", emblem, color.mid(1));
}

QString Pictures::Icon(const QString& emblem, const QString& color)
{
    return "{origin}" + Format("/pictures/icon-{0}-{1}.png", emblem, color.mid(1));
}

QString Pictures::Jerseys()
{
    return "{origin}/pictures/jerseys.jpg";
}

Response Pictures::Render(const Request& request, const QString& url)
{
    const QImage image = Draw(url.section('/', -1).section('.', 0, 0).split('-'));
    if (image.isNull())
        throw StatusError(ErrorCode::NotFound, "There is no such picture.");
    const bool isPng = url.endsWith(".png");
    QBuffer buffer;
    image.save(&buffer, isPng ? "PNG" : "JPEG", isPng ? -1 : 90);
    return Response::File(request, isPng ? "image/png" : "image/jpeg", buffer.data(), ReleaseDate());
}

void ServePictures(Registry& registry)
{
    registry.Serve("GET", "/legacy-gateway/v1/fetchPersonImage", "legacyGateway", FetchPersonImage);
    registry.Serve("GET", "/pictures/[^/]+", "pictures",
                   [](World&, const Request& request) { return Pictures::Render(request, request.url.path()); });
}

void ServeVideos(Registry& registry)
{
    registry.Serve("GET", "/vimeo/videos/([^/]+)", "vimeo", DescribeVideo);
    registry.Serve("GET", "/videos/(" + Art::SceneNames().join('|') + R"()\.mp4)", "videos",
                   [](World&, const Request& request) {
                       return Response::File(request, "video/mp4",
                                             Files::Read(":/LocalBackend/Videos/" + request.captures.first() + ".mp4"),
                                             ReleaseDate());
                   });
}

} // namespace Velmora::LocalBackend
