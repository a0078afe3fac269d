#pragma once

#include "Common/DataLayer/DataSources/FirebaseDataSource.h"

namespace Velmora::Common::DataLayer {

/// Calls the absolute address that a request names, with the bare identity token as "Authorization".
/// A request that gets no reply fails its task.
class HttpDataSource : public IDataSource {
public:
    /// The entry of the request data that names the method, GET without it. The other entries are the body.
    static constexpr auto HttpMethodParameterName = "___HttpMethod___";

    explicit HttpDataSource(std::shared_ptr<FirebaseDataSource> firebase)
        : m_firebase(std::move(firebase))
    {
    }

    DataSourceType GetDataSourceType() const override { return DataSourceType::Http; }

    Task<DataResult<QByteArray>> GetDataAsByteArray(QString path, Value parameters = {});

protected:
    Task<DataResult<Value>> Fetch(QString path, Value parameters) override;
    DataLayerError OnUnreadableReply(const DataError& error) const override;

private:
    Task<std::optional<DataLayerError>> SetupHttpRequest(QString path);
    Task<DataResult<>> AttemptSetToken();
    Task<HttpResponse> MakeHttpRequest(const QString& path, const QString& body, const QString& method) const;

    std::shared_ptr<FirebaseDataSource> m_firebase;
    QByteArray m_authorization;
};

} // namespace Velmora::Common::DataLayer
