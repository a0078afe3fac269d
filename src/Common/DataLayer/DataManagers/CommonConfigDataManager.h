#pragma once

#include "Common/DataLayer/DataManagers/AbstractDataManager.h"

namespace Velmora::Common::DataLayer {

/// Typed reads of remote config, and the addresses of files in cloud storage.
class CommonConfigDataManager : public AbstractDataManager {
public:
    Firebase::ConfigValue GetConfigValue(const QString& key) const { return m_firebase->GetConfigValue(key); }
    bool GetBoolConfigValue(const QString& key) const { return GetConfigValue(key).BooleanValue(); }
    QString GetStringConfigValue(const QString& key) const { return GetConfigValue(key).StringValue(); }

    /// Throws `std::overflow_error` for a value beyond 32 bits.
    int GetIntConfigValue(const QString& key) const
    {
        const qint64 value = GetConfigValue(key).LongValue();
        if (!std::in_range<int>(value))
            throw std::overflow_error("The value of " + key.toStdString() + " does not fit 32 bits.");
        return int(value);
    }

    Task<std::optional<QUrl>> GetFileUriFromPath(const QString& path) const { return m_googleCloud->GetUri(path); }
    static QUrl GetFileUriFromLocalPath(const QString& path) { return CloudDataSource::GetFileUriFromLocalPath(path); }
};

} // namespace Velmora::Common::DataLayer
