#include "Platform/Firebase/Firestore.h"

#include "Platform/Environment/Environment.h"
#include "Platform/Firebase/Auth.h"
#include "Platform/Firebase/FirebaseApp.h"
#include "Platform/Firebase/FirestoreValues.h"
#include "Platform/Net/Http.h"

#include <QRegularExpression>

namespace Velmora::Firebase {
namespace {

QString QuoteFieldPath(const QString& path)
{
    static const QRegularExpression plain("^[A-Za-z_][A-Za-z0-9_]*$");
    QStringList names = path.split('.');
    for (QString& name : names) {
        if (!plain.match(name).hasMatch())
            name = '`' + name.replace('\\', "\\\\").replace('`', "\\`") + '`';
    }
    return names.join('.');
}

Value Condition(const Query::Filter& filter, const QString& root)
{
    const Value field{{"fieldPath", QuoteFieldPath(filter.fieldPath)}};
    if (filter.value.IsNull())
        return {{"unaryFilter", {{"field", field}, {"op", "IS_NULL"}}}};
    return {
        {"fieldFilter", {{"field", field}, {"op", "EQUAL"}, {"value", FirestoreValues::Encode(filter.value, root)}}}};
}

Value StructuredQuery(const Query& query, const QString& root)
{
    const Value collection{{"collectionId", query.collectionPath.section('/', -1)}};
    Value result{{"from", ValueList{collection}}};
    ValueList conditions;
    for (const Query::Filter& filter : query.filters)
        conditions << Condition(filter, root);
    if (conditions.size() == 1)
        result.Set("where", conditions.first());
    else if (conditions.size() > 1)
        result.Set("where", {{"compositeFilter", {{"op", "AND"}, {"filters", conditions}}}});
    return result;
}

DocumentSnapshot ToSnapshot(const Value& document)
{
    return {FirestoreValues::PathOf(document["name"].AsString()), true,
            FirestoreValues::DecodeFields(document["fields"])};
}

} // namespace

Query Query::WhereEqualTo(const QString& fieldPath, const Value& value) const
{
    Query narrowed = *this;
    narrowed.filters.push_back({fieldPath, value});
    return narrowed;
}

Firestore::Firestore(App* app)
    : QObject(app)
    , m_app(app)
{
}

QString Firestore::Path(const QStringList& segments)
{
    for (const QString& segment : segments) {
        if (segment.isEmpty() || segment.contains('/') || segment == "." || segment == "..")
            throw std::invalid_argument("A document or collection id must be one path segment");
    }
    return segments.join('/');
}

Task<std::vector<DocumentSnapshot>> Firestore::GetDocuments(Query query)
{
    const QString parent = query.collectionPath.contains('/') ? query.collectionPath.section('/', 0, -2) : QString();
    const Value body{{"structuredQuery", StructuredQuery(query, Root())}};
    const HttpResponse response
        = co_await m_app->GetAuth()->SendAuthorized(HttpRequest::PostJson(UrlOf(parent, ":runQuery"), body));
    const Value rows = response.Json();
    if (!response.Succeeded() || !rows.IsList())
        throw FirebaseException::FromResponse(response);

    std::vector<DocumentSnapshot> documents;
    for (const Value& row : rows.AsList()) {
        // The rows are streamed, so a failure can follow the first of them.
        if (row.Contains("error"))
            throw FirebaseException::FromResponse(response);
        if (row.Contains("document"))
            documents.push_back(ToSnapshot(row["document"]));
    }
    co_return documents;
}

Task<DocumentSnapshot> Firestore::GetDocument(QString path)
{
    const HttpResponse response = co_await m_app->GetAuth()->SendAuthorized(HttpRequest::Get(UrlOf(path)));
    if (response.status == 404)
        co_return DocumentSnapshot{path, false, ValueMap()};
    const Value document = response.Json();
    if (!response.Succeeded() || !document.Contains("name"))
        throw FirebaseException::FromResponse(response);
    co_return ToSnapshot(document);
}

Task<> Firestore::SetDocument(QString path, Value fields)
{
    HttpRequest request
        = HttpRequest::PostJson(UrlOf(path), {{"fields", FirestoreValues::EncodeFields(fields, Root())}});
    request.method = "PATCH";
    const HttpResponse response = co_await m_app->GetAuth()->SendAuthorized(std::move(request));
    if (!response.Succeeded() || !response.Json().Contains("name"))
        throw FirebaseException::FromResponse(response);
}

QString Firestore::Root() const
{
    return "projects/" + m_app->Options().projectId + "/databases/(default)/documents";
}

QUrl Firestore::UrlOf(const QString& path, const QString& action) const
{
    QString encoded = "/v1/" + Root();
    for (const QString& segment : path.split('/', Qt::SkipEmptyParts))
        encoded += '/' + Http::Encode(segment);
    return Environment::Url("firebase.endpoints.firestore", encoded + action);
}

} // namespace Velmora::Firebase
