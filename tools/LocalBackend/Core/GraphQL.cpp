/*
 * Runs a parsed GraphQL operation against a table of resolvers and shapes the result to the
 * selected fields. Execute starts from an empty object typed "Query" or "Mutation"; Select and
 * Complete then call each other down the tree. The type name that Typed puts on a map is what
 * links its fields to resolvers. A Refusal is not caught in Execute and passes on to the caller,
 * while Refuse turns one into a reply.
 */
#include "LocalBackend/Core/GraphQL.h"

#include "LocalBackend/Core/GraphQLParser.h"
#include "Platform/Core/Format.h"
#include "Platform/Data/DataError.h"
#include "Platform/Data/TimeText.h"

namespace Velmora::LocalBackend {

// A list is typed element by element, and anything else but a map comes back unchanged, null
// included.
Value Typed(const QString& type, const Value& value)
{
    if (!value.IsList())
        return value.IsMap() ? With(value, {{"__typename", type}}) : value;
    ValueList list;
    for (const Value& element : value.AsList())
        list << Typed(type, element);
    return list;
}

namespace {

struct Executor {
    Value Complete(const Value& value, const Selection& field) const
    {
        if (value.IsList()) {
            ValueList list;
            for (const Value& element : value.AsList())
                list << Complete(element, field);
            return list;
        }
        // Fails for a map without subfields and for a plain value with them; null passes in either
        // case.
        if (!value.IsNull() && value.IsMap() == field.selections.empty())
            throw DataError(Format(R"(Field "{0}" must {1}have a selection of subfields.)", field.name,
                                   value.IsMap() ? "" : "not "));
        if (const auto time = value.TryTimestamp())
            return ToIsoText(time->ToDateTime());
        return value.IsMap() ? Select(value, field.selections) : value;
    }

    ValueMap Select(const Value& object, const std::vector<Selection>& selections) const
    {
        const QString type = object["__typename"].AsString();
        ValueMap result;
        for (const Selection& field : selections) {
            // An inline fragment adds its fields to the same result, and only when its type
            // condition is the object's type.
            if (field.name.isEmpty()) {
                if (field.typeCondition == type)
                    result.Merge(Select(object, field.selections));
                continue;
            }
            // Resolvers are keyed as "Type.field". For an untyped map, or a field without a
            // resolver, the value is read from the object's own entries.
            const Resolver resolver = type.isEmpty() ? nullptr : resolvers.value(type + '.' + field.name);
            const Value value = resolver ? resolver({world, userId, field.arguments, object}) : object[field.name];
            result.Set(field.alias, Complete(value, field));
        }
        return result;
    }

    const Resolvers& resolvers;
    World& world;
    QString userId;
};

GraphQLOperation Parse(const Request& request)
{
    const Value body = request.JsonObject();
    return ParseGraphQL(body["query"].AsString(), body["variables"]);
}

Value Errors(const std::exception& error)
{
    const Value entry{{"message", error.what()}};
    return {{"errors", ValueList{entry}}};
}

} // namespace

Response GraphQL::Execute(const Resolvers& resolvers, World& world, const QString& userId, const Request& request)
{
    try {
        const GraphQLOperation operation = Parse(request);
        const QString root = operation.isMutation ? "Mutation" : "Query";
        // Checks the root fields before running one, so a mutation with an unknown root field
        // changes nothing.
        for (const Selection& field : operation.selections) {
            if (field.name != "__typename" && !resolvers.contains(root + '.' + field.name))
                throw DataError(Format(R"(Cannot query field "{0}" on type "{1}".)", field.name, root));
        }
        const Executor executor{resolvers, world, userId};
        return Response::Json({{"data", executor.Select(Typed(root, ValueMap()), operation.selections)}});
    } catch (const DataError& error) {
        return Response::Json(Errors(error), 400);
    } catch (const StatusError& error) {
        return Response::Json(Errors(error), Firebase::HttpStatusOf(error.Code()));
    }
}

// Parses the request without running it; a syntax error is thrown to the caller.
Operation GraphQL::Describe(const Request& request)
{
    Operation described;
    for (const Selection& field : Parse(request).selections) {
        if (described.names.isEmpty())
            described.arguments = field.arguments;
        described.names << field.name;
    }
    return described;
}

Response GraphQL::Refuse(const Refusal& refusal)
{
    return Response::Json(With(Errors(refusal), {{"data", nullptr}}));
}

} // namespace Velmora::LocalBackend
