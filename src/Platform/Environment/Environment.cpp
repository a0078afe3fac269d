/*
 * Reads a JSON file of settings, checks it and keeps it for the whole app, which looks values up
 * by dotted names. `Load` goes from the file's status through a bounded read and the parser to the
 * table of rules, and throws a `SetupError` at the first problem. The shared value is replaced
 * after the last check, so a failed load leaves the earlier settings in place. `Set` stores what
 * it is given without these checks.
 */
#include "Platform/Environment/Environment.h"

#include "Platform/Core/AppStatic.h"
#include "Platform/Core/Format.h"
#include "Platform/Core/SetupError.h"
#include "Platform/Data/Json.h"
#include "Platform/Net/Http.h"

#include <QFile>

#include <cerrno>

#include <sys/stat.h>

namespace Velmora::Environment {
namespace {

AppStatic<Value> current;

constexpr qint64 MaxFileBytes = 1 << 20;
constexpr qint64 ReadChunkBytes = 1 << 16;

// Each setting that the app reads. An address must be https, or http on loopback; an optional setting may be absent
// or empty.
enum class Kind { Text, Address };

struct Rule {
    const char* setting;
    Kind kind;
    bool isRequired;
};

// Checked from top to bottom, and the first failure ends the load, so one problem is reported at a
// time. A setting that is not listed passes without complaint, except `environment`, which `Load`
// checks itself.
constexpr Rule Rules[] = {
    {"firebase.apiKey", Kind::Text, true},
    {"firebase.appId", Kind::Text, true},
    {"firebase.projectId", Kind::Text, true},
    {"firebase.storageBucket", Kind::Text, true},
    {"firebase.messageSenderId", Kind::Text, true},
    {"firebase.databaseUrl", Kind::Address, true},
    {"firebase.analyticsSecret", Kind::Text, false},
    {"firebase.endpoints.auth", Kind::Address, true},
    {"firebase.endpoints.token", Kind::Address, true},
    {"firebase.endpoints.functions", Kind::Address, true},
    {"firebase.endpoints.installations", Kind::Address, true},
    {"firebase.endpoints.remoteConfig", Kind::Address, true},
    {"firebase.endpoints.firestore", Kind::Address, true},
    {"firebase.endpoints.storage", Kind::Address, true},
    {"firebase.endpoints.analytics", Kind::Address, true},
    {"firebase.endpoints.push", Kind::Address, false},
    {"gatewayUrl", Kind::Address, true},
    {"legacyGatewayUrl", Kind::Address, true},
    {"legacyGatewayUrlDev", Kind::Address, true},
    {"legacyGatewayUrlLive", Kind::Address, true},
    {"hygraphEndpoint", Kind::Address, true},
    {"webServiceHeaderName", Kind::Text, false},
    {"webServiceHeaderValue", Kind::Text, false},
    {"supportEmail", Kind::Text, true},
    {"developerEmail", Kind::Text, true},
    {"avatarHost", Kind::Text, true},
    {"mixpanelUrl", Kind::Address, false},
    {"mixpanelToken", Kind::Text, false},
    {"crashReportUrl", Kind::Address, false},
    {"vimeo.apiUrl", Kind::Address, true},
    {"vimeo.token", Kind::Text, false},
    {"vimeo.marker", Kind::Text, true},
    {"youtubeUrl", Kind::Address, false},
    {"memberApp.androidUrl", Kind::Address, false},
    {"memberApp.iosUrl", Kind::Address, false},
};

Value Find(const Value& settings, const QString& setting)
{
    Value value = settings;
    // Goes one level down for each part of the name: "vimeo.token" looks up "vimeo", and then
    // "token" in what that gave.
    for (const QString& key : setting.split('.'))
        value = value[key];
    return value;
}

/// Empty when the setting is usable.
QString Check(const Value& settings, const Rule& rule)
{
    const QString name = Format(R"("{0}")", rule.setting);
    const Value value = Find(settings, rule.setting);
    if (value.IsNull())
        return rule.isRequired ? name + " is missing" : QString();
    if (!value.IsString())
        return name + " must be a text";
    // A text of nothing but spaces counts as empty.
    const QString text = value.AsString().trimmed();
    if (text.isEmpty())
        return rule.isRequired ? name + " is empty" : QString();
    if (rule.kind != Kind::Address)
        return {};
    const QUrl url(text);
    // Being valid is not enough: `QUrl` also accepts a relative text such as "example", which has
    // neither scheme nor host.
    if (!url.isValid() || url.host().isEmpty() || (url.scheme() != "https" && url.scheme() != "http"))
        return name + " must be an http or https address";
    if (!Http::IsAllowed(url))
        return name + " must be https: plain http is accepted on loopback only";
    return {};
}

/// Why the file cannot be looked at, in the words of the start's one line. `missing` says whether it is not there.
QString StatusProblem(const QString& filePath, bool& missing)
{
    struct stat status{};
    missing = false;
    // `stat` follows symbolic links, so a link to a regular file passes, and one whose target is
    // gone counts as missing.
    if (stat(QFile::encodeName(filePath).constData(), &status) == 0)
        return S_ISREG(status.st_mode) ? QString() : "it is not a regular file";
    switch (errno) {
    case ENOENT:
        missing = true;
        return "there is no such file";
    case ELOOP:
        return "its symbolic links go round in a loop";
    default:
        return qt_error_string(errno);
    }
}

/// The whole file, or nothing when it holds more than the limit. Files in /proc report a size of 0 whatever they
/// hold, so the size that the system reports is not believed.
std::optional<QByteArray> ReadAtMost(QFile& file, qint64 limit)
{
    QByteArray content;
    // Goes on at exactly the limit, since only another read shows whether more follows. With a
    // limit of 1048576 bytes and full chunks of 65536, 16 reads reach the limit; if the 17th is
    // empty the content is returned, and a single byte more makes the result nothing. The content
    // never outgrows the limit by more than one chunk.
    while (content.size() <= limit) {
        const QByteArray chunk = file.read(ReadChunkBytes);
        // Empty at the end of the file and after a read error alike; `Load` tells the two apart
        // through `file.error()`.
        if (chunk.isEmpty())
            break;
        content += chunk;
    }
    if (content.size() > limit)
        return std::nullopt;
    return content;
}

} // namespace

void Load(const QString& filePath)
{
    bool missing = false;
    // Takes `missing` by reference, so it sees what `StatusProblem` found. Past that check it is
    // false, and each later failure is reported as an unusable file, even when the file vanishes
    // before it is opened.
    const auto failure = [&](const QString& reason) {
        return SetupError(missing ? SetupError::Kind::MissingSettingsFile : SetupError::Kind::UnusableSettingsFile,
                          filePath, reason, Format("Cannot use the environment file {0}: {1}", filePath, reason));
    };
    // A pipe or a device would hold up the start for ever.
    if (const QString problem = StatusProblem(filePath, missing); !problem.isEmpty())
        throw failure(problem);
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        throw failure(file.errorString());
    const std::optional<QByteArray> content = ReadAtMost(file, MaxFileBytes);
    // Asked before the content is used, since a read that broke off leaves a shortened text, which
    // would otherwise be blamed on its JSON.
    if (file.error() != QFileDevice::NoError)
        throw failure(file.errorString());
    if (!content)
        throw failure(Format("it is larger than {0} bytes", MaxFileBytes));

    Value settings;
    try {
        settings = ParseJson(*content);
    } catch (const DataError& error) {
        throw failure(error.what());
    }
    if (!settings.IsMap())
        throw failure("it must hold a JSON object");
    // Outside the table, since no `Kind` stands for a fixed choice of words. Case counts: "dev" is
    // refused.
    if (!QStringList{"Local", "Dev", "Live"}.contains(settings["environment"].AsString()))
        throw failure(R"("environment" must be "Local", "Dev" or "Live")");
    for (const Rule& rule : Rules) {
        if (const QString problem = Check(settings, rule); !problem.isEmpty())
            throw failure(problem);
    }
    Set(settings);
}

void Set(Value settings)
{
    *current = std::move(settings);
}

bool IsLoaded()
{
    // `Load` stores nothing but a map, so a map here means that settings are in place.
    return current->IsMap();
}

Value Settings()
{
    return *current;
}

Value Get(const QString& setting)
{
    return Find(*current, setting);
}

QString Text(const QString& setting)
{
    return Get(setting).AsString();
}

QUrl Url(const QString& setting, const QString& suffix)
{
    QString base = Text(setting);
    if (base.endsWith('/') && suffix.startsWith('/'))
        base.chop(1);
    // An empty setting gives an empty address, not one made of the suffix alone.
    return base.isEmpty() ? QUrl() : QUrl(base + suffix);
}

} // namespace Velmora::Environment
