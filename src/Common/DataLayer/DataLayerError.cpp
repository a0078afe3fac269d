/*
 * Builds data layer errors from a plain text, a GraphQL error list or a cloud function error, and
 * formats them for people to read.
 */
#include "Common/DataLayer/DataLayerError.h"

#include "Platform/Core/Format.h"

namespace Velmora::Common::DataLayer {

ENUM_TABLE(DataLayerErrorType, ENUM_ENTRY(Caching), ENUM_ENTRY(Firebase), ENUM_ENTRY(Cloud), ENUM_ENTRY(GraphQL),
           ENUM_ENTRY(Auth), ENUM_ENTRY(Http), ENUM_ENTRY(Serialization))

DataLayerError::DataLayerError(DataLayerErrorType type, const QString& error)
    : ErrorType(type)
    , Errors{error}
{
}

DataLayerError::DataLayerError(const QStringList& graphQLErrors)
    : ErrorType(DataLayerErrorType::GraphQL)
    , Errors(graphQLErrors.isEmpty() ? QStringList{"No error information found."} : graphQLErrors)
{
}

// A missing message becomes an empty string, so `Errors` still has its one entry.
DataLayerError::DataLayerError(const Model::CloudFunctionError& error)
    : ErrorType(DataLayerErrorType::Firebase)
    , SubType(error.errorType)
    , Errors{error.errorMessage.value_or(QString())}
{
}

QString DataLayerError::ToString() const
{
    // An `Http` error with the texts "a" and "b" reads "Http Error: a,", then "b" on the next
    // line.
    return Format("{0} Error: {1}", EnumName(ErrorType), Errors.join(",\n"));
}

} // namespace Velmora::Common::DataLayer
