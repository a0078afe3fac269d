#pragma once

#include "LocalBackend/Core/Registry.h"

/// The protocols that the backend speaks, and how features put content behind them.
namespace Velmora::LocalBackend {

// These name the local project and protect nothing; they are checked so that a client that forgets them is found out.
inline constexpr auto ProjectId = "velmora-local";
inline constexpr auto ApiKey = "local";
inline constexpr auto VideoApiToken = "00000000000000000000000000000000";

/// Table "users": {id, email, displayName, disabled}.
void ServeAuth(Registry& registry);
void ServeSignInCodes(Registry& registry, std::function<void(const QString& address, const QString& code)> deliver);
void ServeFunctions(Registry& registry);
void ServeGateway(Registry& registry);
void ServeTelemetry(Registry& registry);

void ServeRemoteConfig(Registry& registry);
/// A value that is not a text is sent as its JSON; null removes the key.
void PutRemoteConfig(World& world, const QString& key, const Value& value);

void ServeFirestore(Registry& registry);
/// `path` is such as "fl_content/welcome".
void PutDocument(World& world, const QString& path, const Value& fields);

void ServeStorage(Registry& registry);
void PutTextFile(World& world, const QString& path, const QString& text);
/// Files one of the `Pictures` under a storage path.
void PutPictureFile(World& world, const QString& path, const QString& pictureUrl);

/// Table "videos": {id, name, description, scene}, `scene` being one of `Art::SceneNames`.
void ServeVideos(Registry& registry);

void ServePictures(Registry& registry);

/// The addresses of illustrations, which are drawn when asked for. See Art/Art.h for the arguments.
namespace Pictures {
QString Photo(const QString& scene, int look, int variant, QSize size = {1024, 768});
QString Avatar(int look);
/// Colours are "#rrggbb".
QString Medal(const QString& emblem, const QString& color);
QString Trophy(const QString& emblem, const QString& color);
QString Icon(const QString& emblem, const QString& color);
QString Jerseys();

/// The picture at one of these addresses.
Response Render(const Request& request, const QString& url);
} // namespace Pictures

} // namespace Velmora::LocalBackend
