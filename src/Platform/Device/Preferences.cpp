/*
 * Keeps the settings as one JSON object in memory, loaded when the store is made. Setters touch
 * only that object, and a save writes it out whole.
 */
#include "Platform/Device/Preferences.h"

#include "Platform/Core/AppStatic.h"
#include "Platform/Core/Log.h"
#include "Platform/Device/Files.h"
#include "Platform/Device/Folders.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace Velmora::Preferences {
namespace {

// Pairs the current values with those last known to be on the disk; their difference decides
// whether a save writes.
class Store {
public:
    Store()
    {
        if (!QFile::exists(m_path))
            return;
        try {
            const auto document = QJsonDocument::fromJson(Files::Read(m_path));
            // Thrown so that a malformed file ends like an unreadable one: a warning, and an empty
            // store.
            if (!document.isObject())
                throw Files::Error(m_path, "not a JSON object");
            // Both copies start equal, so a run that changes nothing writes nothing.
            m_values = m_saved = document.object();
        } catch (const Files::Error& error) {
            Log::Warning(QString("[Preferences] Starting afresh. ") + error.what());
        }
    }

    ~Store() { Save(); }
    Q_DISABLE_COPY_MOVE(Store)

    QJsonObject& Values() { return m_values; }

    void Save()
    {
        // Compared by content: a value changed from 1 to 2 and back to 1 needs no write.
        if (m_values == m_saved)
            return;
        try {
            Files::Write(m_path, QJsonDocument(m_values).toJson());
            // Reached only when the write did not throw; after a failure the copies still differ,
            // which makes the next save write.
            m_saved = m_values;
        } catch (const Files::Error& error) {
            Log::Error(QString("[Preferences] Could not save. ") + error.what());
        }
    }

private:
    const QString m_path = Device::ConfigPath() + "/preferences.json";
    QJsonObject m_values;
    QJsonObject m_saved;
};

AppStatic<Store> store;

} // namespace

bool HasKey(const QString& key)
{
    return store->Values().contains(key);
}

int GetInt(const QString& key, int fallback)
{
    // A number with a fraction, such as 2.5, gives the fallback too.
    return store->Values().value(key).toInt(fallback);
}

float GetFloat(const QString& key, float fallback)
{
    return static_cast<float>(store->Values().value(key).toDouble(fallback));
}

QString GetString(const QString& key, const QString& fallback)
{
    return store->Values().value(key).toString(fallback);
}

void SetInt(const QString& key, int value)
{
    store->Values().insert(key, value);
}

void SetFloat(const QString& key, float value)
{
    store->Values().insert(key, value);
}

void SetString(const QString& key, const QString& value)
{
    store->Values().insert(key, value);
}

void DeleteKey(const QString& key)
{
    store->Values().remove(key);
}

void DeleteAll()
{
    // The file keeps its old values until the next save.
    store->Values() = {};
}

void Save()
{
    store->Save();
}

} // namespace Velmora::Preferences
