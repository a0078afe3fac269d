#pragma once

#include "Platform/Async/Task.h"
#include "Platform/Firebase/FirebaseException.h"

#include <QDateTime>
#include <QMap>
#include <QObject>

#include <chrono>
#include <optional>

namespace Velmora::Firebase {

class App;
class Installation;

/// One remote-config text and its views. A view that the text does not fit throws `std::invalid_argument`.
class ConfigValue {
public:
    enum class ValueSource { Static, Remote, Default };

    ConfigValue() = default;
    ConfigValue(QString text, ValueSource source);

    const QString& StringValue() const { return m_text; }
    QByteArray ByteArrayValue() const { return m_text.toUtf8(); }
    qint64 LongValue() const;
    double DoubleValue() const;
    bool BooleanValue() const;
    ValueSource Source() const { return m_source; }

private:
    QString m_text;
    ValueSource m_source = ValueSource::Static;
};

struct ConfigSettings {
    std::chrono::milliseconds fetchTimeout = std::chrono::seconds(60);
    /// The cache expiration of a fetch that names none.
    std::chrono::milliseconds minimumFetchInterval = std::chrono::hours(12);
};

/// Settings that the server may override. Fetched values take effect when activated, and last across launches.
class RemoteConfig : public QObject {
public:
    explicit RemoteConfig(App* app);

    /// Takes a map. Texts stay as they are, booleans become "True" or "False", anything else its JSON text.
    void SetDefaults(const Value& defaults);
    void SetConfigSettings(const ConfigSettings& settings) { m_settings = settings; }

    /// Asks the server unless the last fetch is younger than `cacheExpiration`. Fails with `FirebaseException`.
    Task<> Fetch(std::optional<std::chrono::milliseconds> cacheExpiration = {});
    /// True when that changed a value.
    bool Activate();

    /// The active value, else the default, else the empty text.
    ConfigValue GetValue(const QString& key) const;

private:
    using Entries = QMap<QString, QString>;

    HttpRequest FetchRequest(const QString& installationToken) const;
    void TakeFetched(const HttpResponse& response);
    void Load();
    void Save() const;

    App* m_app;
    Installation* m_installation;
    ConfigSettings m_settings;
    Entries m_defaults;
    Entries m_fetched;
    Entries m_active;
    QString m_etag;
    QDateTime m_fetchedAt;
};

} // namespace Velmora::Firebase
