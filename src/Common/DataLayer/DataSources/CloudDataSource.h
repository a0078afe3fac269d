#pragma once

#include "Common/DataLayer/DataSources/FirebaseDataSource.h"

namespace Velmora::Common::DataLayer {

/// Reads records from JSON files in cloud storage. It never gives a failed result: every failure fails the task.
class CloudDataSource : public IDataSource {
public:
    explicit CloudDataSource(std::shared_ptr<FirebaseDataSource> firebase)
        : m_firebase(std::move(firebase))
    {
    }

    DataSourceType GetDataSourceType() const override { return DataSourceType::Cloud; }

    template <class T>
    Task<std::shared_ptr<T>> LoadObject(QString path)
    {
        co_return (co_await GetData<T>(path)).Data;
    }

    Task<std::optional<QUrl>> GetUri(const QString& path) const { return m_firebase->GetFileUriFromPath(path); }
    /// The file's stand-in below the local data folder that a developer has set.
    static QUrl GetFileUriFromLocalPath(const QString& path);

protected:
    Task<DataResult<Value>> Fetch(QString path, Value parameters) override;

private:
    std::shared_ptr<FirebaseDataSource> m_firebase;
};

} // namespace Velmora::Common::DataLayer
