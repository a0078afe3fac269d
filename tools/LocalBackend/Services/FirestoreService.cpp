#include "LocalBackend/Core/Tokens.h"
#include "LocalBackend/Services/Services.h"
#include "Platform/Firebase/FirestoreValues.h"

namespace Velmora::LocalBackend {
namespace {

using namespace Firebase::FirestoreValues;

QString Root()
{
    return QString("projects/") + ProjectId + "/databases/(default)/documents";
}

/// Editorial content is open to read. An account's documents are its user's alone, and the only ones to be written.
void CheckAccess(World& world, const Request& request, const QString& path)
{
    const QString collection = path.section('/', 0, 0);
    const QString userId = request.headers.Contains("Authorization") ? Tokens::Authenticate(world, request) : QString();
    const bool isOwn = collection == "accounts" && !userId.isEmpty() && path.section('/', 1, 1) == userId;
    const bool isContent = QStringList{"fl_content", "fl_files", "video_content"}.contains(collection);
    if (!isOwn && !(isContent && request.method != "PATCH"))
        throw StatusError(ErrorCode::PermissionDenied, "Missing or insufficient permissions.");
}

Value ToDocument(const Value& record)
{
    return {{"name", QString(Root() + '/' + record["id"].AsString())},
            {"fields", EncodeFields(record["fields"], Root())}};
}

Value FieldAt(Value fields, const Value& reference)
{
    for (const QString& name : reference["fieldPath"].AsString().remove('`').split('.'))
        fields = fields[name];
    return fields;
}

bool Matches(const Value& fields, const Value& where)
{
    if (where.IsNull())
        return true;
    if (const Value filter = where["fieldFilter"]; filter["op"].AsString() == "EQUAL")
        return FieldAt(fields, filter["field"]) == Decode(filter["value"]);
    if (const Value filter = where["unaryFilter"]; filter["op"].AsString() == "IS_NULL")
        return FieldAt(fields, filter["field"]).IsNull();
    if (const Value filter = where["compositeFilter"]; filter["op"].AsString() == "AND")
        return std::ranges::all_of(filter["filters"].AsList(), std::bind_front(Matches, fields));
    throw StatusError(ErrorCode::InvalidArgument, "The query has a filter that is not supported here.");
}

Response RunQuery(World& world, const Request& request)
{
    const Value query = request.JsonObject()["structuredQuery"];
    const QString id = query["from"].AsList().value(0)["collectionId"].AsString();
    if (id.isEmpty())
        throw StatusError(ErrorCode::InvalidArgument, "The query names no collection.");
    const QString collection = (request.captures.value(0) + '/' + id).mid(1);
    CheckAccess(world, request, collection);

    const Value readTime{{"readTime", Now().ToText()}};
    ValueList rows;
    for (const Value& record : world.Where("documents", "collection", collection)) {
        if (Matches(record["fields"], query["where"]))
            rows << With({{"document", ToDocument(record)}}, readTime);
    }
    return Response::Json(rows.isEmpty() ? ValueList{readTime} : rows);
}

Response ReadOrWrite(World& world, const Request& request)
{
    const QString path = request.captures.first();
    CheckAccess(world, request, path);
    if (path.count('/') % 2 == 0)
        throw StatusError(ErrorCode::InvalidArgument, "The path names a collection, not a document.");
    if (request.method == "PATCH")
        PutDocument(world, path, DecodeFields(request.JsonObject()["fields"]));
    const Value record = world.Get("documents", path);
    if (record.IsNull())
        throw StatusError(ErrorCode::NotFound, "The document does not exist.");
    return Response::Json(ToDocument(record));
}

} // namespace

void ServeFirestore(Registry& registry)
{
    const QString root = "/firestore/v1/" + QRegularExpression::escape(Root());
    registry.Serve("POST", root + "(|/.+):runQuery", "firestore", RunQuery);
    registry.Serve("GET", root + "/(.+)", "firestore", ReadOrWrite);
    registry.Serve("PATCH", root + "/(.+)", "firestore", ReadOrWrite);
}

void PutDocument(World& world, const QString& path, const Value& fields)
{
    world.Put("documents", {{"id", path}, {"collection", path.section('/', 0, -2)}, {"fields", fields}});
}

} // namespace Velmora::LocalBackend
