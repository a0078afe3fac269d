/*
 * Holds three sets of texts: the app's defaults, the values last fetched and the active ones.
 * Fetch replaces the fetched set, Activate copies it over the active set, and GetValue looks only
 * at the active set and then the defaults, so a fetch alone changes nothing that readers see. The
 * constructor loads the fetched and active sets from disk, and they are saved after a successful
 * fetch or an activation that changed something. Defaults are not stored and must be set on every
 * launch.
 */
#include "Platform/Firebase/RemoteConfig.h"

#include "Platform/Async/Clock.h"
#include "Platform/Async/Waits.h"
#include "Platform/Core/Log.h"
#include "Platform/Data/Json.h"
#include "Platform/Device/Files.h"
#include "Platform/Device/Folders.h"
#include "Platform/Environment/Environment.h"
#include "Platform/Firebase/FirebaseApp.h"
#include "Platform/Firebase/Installation.h"
#include "Platform/Net/Http.h"

namespace Velmora::Firebase {
namespace {

using Entries = QMap<QString, QString>;

constexpr int MaxAttempts = 3;
constexpr double RetryDelaySeconds = 0.25;

// The caller converts first and passes the outcome along; a view that does not fit is dropped in
// favour of an exception that quotes the text.
template <typename T>
T Checked(T view, bool fits, const QString& text, const char* kind)
{
    if (!fits)
        throw std::invalid_argument(Format(R"(The remote-config value "{0}" is not {1})", text, kind).toStdString());
    return view;
}

// The shortest form that reads back as the same double is used, so 0.1 gives "0.1". "True" and
// "False" are readable by BooleanValue, which ignores case.
QString DefaultText(const Value& value)
{
    if (value.IsBool())
        return value.AsBool() ? "True" : "False";
    return value.IsDouble() ? QString::number(value.AsDouble(), 'g', QLocale::FloatingPointShortest) : value.ToText();
}

Entries ToEntries(const Value& map)
{
    Entries entries;
    for (const auto& [key, value] : map.AsMap())
        entries.insert(key, DefaultText(value));
    return entries;
}

Value ToMap(const Entries& entries)
{
    ValueMap map;
    for (const auto& [key, text] : entries.asKeyValueRange())
        map.Set(key, text);
    return map;
}

QString StorePath(const App& app)
{
    // The project id in the file name keeps the values of different projects apart.
    return Device::PersistentDataPath() + "/remote-config/" + Files::SafeName(app.Options().projectId + ".json");
}

// Keeps the fraction: 1500 ms gives 1.5.
double Seconds(std::chrono::milliseconds span)
{
    return std::chrono::duration<double>(span).count();
}

} // namespace

ConfigValue::ConfigValue(QString text, ValueSource source)
    : m_text(std::move(text))
    , m_source(source)
{
}

// The whole text must be an integer: "1e3", "3.0" and the empty text throw here, although
// DoubleValue reads the first two.
qint64 ConfigValue::LongValue() const
{
    bool fits = false;
    const qint64 number = m_text.toLongLong(&fits);
    return Checked(number, fits, m_text, "a whole number");
}

double ConfigValue::DoubleValue() const
{
    bool fits = false;
    const double number = m_text.toDouble(&fits);
    return Checked(number, fits, m_text, "a number");
}

bool ConfigValue::BooleanValue() const
{
    static const QStringList yes{"1", "true", "t", "yes", "y", "on"};
    // The empty text counts as false, so a key that is neither active nor a default reads as false
    // here, while LongValue and DoubleValue throw for it.
    static const QStringList no{"0", "false", "f", "no", "n", "off", ""};
    const QString word = m_text.toLower();
    return Checked(yes.contains(word), yes.contains(word) || no.contains(word), m_text, "a boolean");
}

// The installation is a child of the app, not of this object, so the app deletes it. Load runs
// last because it finds its file through m_app.
RemoteConfig::RemoteConfig(App* app)
    : QObject(app)
    , m_app(app)
    , m_installation(new Installation(app))
{
    Load();
}

void RemoteConfig::SetDefaults(const Value& defaults)
{
    // Replaces the earlier defaults as a whole; a key missing from the new map loses its default.
    m_defaults = ToEntries(defaults);
}

Task<> RemoteConfig::Fetch(std::optional<std::chrono::milliseconds> cacheExpiration)
{
    // msecsTo gives 0 for an invalid time, so without the isValid check below a first fetch would
    // look fresh. A negative age means the clock was set back, and that asks the server too. An
    // expiration of zero never skips, since no age is below it.
    const std::chrono::milliseconds age(m_fetchedAt.msecsTo(Clock::UtcNow()));
    if (m_fetchedAt.isValid() && age.count() >= 0 && age < cacheExpiration.value_or(m_settings.minimumFetchInterval))
        co_return;

    // The token is awaited before FetchRequest is entered, which matters because the request also
    // carries the installation's id, and that may be unknown until then.
    const HttpRequest request = FetchRequest(co_await m_installation->Token(Seconds(m_settings.fetchTimeout)));
    HttpResponse response = co_await Http::Send(request);
    // The limit includes the request above, so a busy server gets at most three, after waits of
    // 0.25 and 0.5 seconds. A status outside this list is not retried.
    for (int attempt = 1; attempt < MaxAttempts && QList{429, 500, 503, 504}.contains(response.status); ++attempt) {
        co_await WaitRealSeconds(RetryDelaySeconds * attempt);
        response = co_await Http::Send(request);
    }
    TakeFetched(response);
}

HttpRequest RemoteConfig::FetchRequest(const QString& installationToken) const
{
    const AppOptions& options = m_app->Options();
    const QString path = Format("/v1/projects/{0}/namespaces/firebase:fetch?key={1}", Http::Encode(options.projectId),
                                Http::Encode(options.apiKey));
    HttpRequest request = HttpRequest::PostJson(Environment::Url("firebase.endpoints.remoteConfig", path),
                                                {{"app_id", options.appId},
                                                 {"app_instance_id", m_installation->Id()},
                                                 {"app_instance_id_token", installationToken},
                                                 {"sdk_version", Installation::SdkVersion},
                                                 {"language_code", QLocale().bcp47Name()}});
    // Naming the ETag of the entries already held lets the server answer that nothing changed
    // instead of sending them again.
    request.headers.Set("If-None-Match", m_etag.isEmpty() ? "*" : m_etag.toUtf8());
    request.timeoutSeconds = Seconds(m_settings.fetchTimeout);
    return request;
}

void RemoteConfig::TakeFetched(const HttpResponse& response)
{
    const Value body = response.Json();
    const bool isUnchanged = response.status == 304 || body["state"].AsString() == "NO_CHANGE";
    // Throws before any member is touched, so a failed fetch leaves the earlier values, their ETag
    // and the fetch time in place.
    if (!response.Succeeded() || !(isUnchanged || body.IsMap()))
        throw FirebaseException::FromResponse(response);
    // An unchanged reply keeps the entries and ETag but still renews the fetch time below, so the
    // cache interval starts over. New entries replace the old set whole: a key the server dropped
    // falls back to its default once activated.
    if (!isUnchanged) {
        m_fetched = ToEntries(body["entries"]);
        m_etag = QString::fromUtf8(response.headers.Get("ETag"));
    }
    m_fetchedAt = Clock::UtcNow();
    Save();
}

bool RemoteConfig::Activate()
{
    // Compares the complete sets, so a removed key counts as a change as well.
    if (m_active == m_fetched)
        return false;
    m_active = m_fetched;
    Save();
    return true;
}

ConfigValue RemoteConfig::GetValue(const QString& key) const
{
    if (m_active.contains(key))
        return {m_active[key], ConfigValue::ValueSource::Remote};
    if (m_defaults.contains(key))
        return {m_defaults[key], ConfigValue::ValueSource::Default};
    // Empty text with the source Static, which tells a missing key from one whose value is empty.
    return {};
}

void RemoteConfig::Load()
{
    QFile file(StorePath(*m_app));
    if (!file.open(QIODevice::ReadOnly))
        return;
    // A file that does not parse is treated as if it held nothing, so startup goes on with empty
    // sets.
    const Value stored = TryParseJson(file.readAll()).value_or(Value());
    m_active = ToEntries(stored["active"]);
    m_fetched = ToEntries(stored["fetched"]);
    m_etag = stored["etag"].AsString();
    // What another server said, such as a local one on its previous port, is no reason to put off a fetch.
    if (stored["fetchedAt"].IsInt()
        && stored["server"].AsString() == Environment::Text("firebase.endpoints.remoteConfig"))
        m_fetchedAt = QDateTime::fromMSecsSinceEpoch(stored["fetchedAt"].AsInt(), Qt::UTC);
}

void RemoteConfig::Save() const
{
    // A failed write is only logged. The values in memory stay in use, and a later launch starts
    // from whatever the file then holds.
    try {
        // An invalid fetch time is written as null, which Load's IsInt check skips, leaving the
        // time invalid again.
        Files::Write(StorePath(*m_app),
                     ToJson({{"active", ToMap(m_active)},
                             {"fetched", ToMap(m_fetched)},
                             {"etag", m_etag},
                             {"server", Environment::Text("firebase.endpoints.remoteConfig")},
                             {"fetchedAt", m_fetchedAt.isValid() ? Value(m_fetchedAt.toMSecsSinceEpoch()) : Value()}}));
    } catch (const Files::Error& error) {
        Log::Warning(Format("Remote config could not be saved: {0}", error.what()));
    }
}

} // namespace Velmora::Firebase
