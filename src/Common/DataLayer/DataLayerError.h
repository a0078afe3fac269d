#pragma once

#include "Common/Model/CloudFunctionError.h"
#include "Platform/Data/EnumTable.h"

#include <QStringList>

namespace Velmora::Common::DataLayer {

enum class DataLayerErrorType { Caching, Firebase, Cloud, GraphQL, Auth, Http, Serialization };
EnumTable Describe(DataLayerErrorType);

/// Why an operation of the data layer failed.
struct DataLayerError {
    DataLayerError(DataLayerErrorType type, const QString& error);
    explicit DataLayerError(const QStringList& graphQLErrors);
    explicit DataLayerError(const Model::CloudFunctionError& error);

    Model::CloudFunctionError ToCloudFunctionError() const { return {SubType, Errors.value(0)}; }
    QString ToString() const;

    DataLayerErrorType ErrorType;
    /// A cloud function's own name for the error.
    std::optional<QString> SubType;
    /// Never empty.
    QStringList Errors;
};

} // namespace Velmora::Common::DataLayer
