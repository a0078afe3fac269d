#pragma once

#include "LocalBackend/Core/Call.h"

#include <QRegularExpression>

namespace Velmora::LocalBackend {

using Resolver = std::function<Value(const Call&)>;
using Handler = std::function<Response(World&, const Request&)>;

/// The fields of one GraphQL service, by "Type.field".
using Resolvers = QHash<QString, Resolver>;

/// What a request asks for, as faults and the request log name it.
struct Operation {
    QStringList names;
    Value arguments;
};

struct Route {
    QByteArray method;
    QRegularExpression path;
    /// The service's name, which is also that of its operations unless `describe` tells them apart.
    QString service;
    Handler handler;
    std::function<Operation(const Request&)> describe = {};
    /// The service's own way to turn a request down; HTTP 403 when it has none.
    std::function<Response(const Refusal&)> refuse = {};
};

/// What the features offer. Registering a name again replaces what it stood for, which lets a test script a reply.
struct Registry {
    struct CloudFunction {
        Resolver resolver;
        bool needsSignIn = true;
    };

    /// A cloud function for signed-in callers. Its result goes out as the envelope's "data".
    void Function(const QString& name, Resolver resolver) { functions[name] = {std::move(resolver), true}; }
    void PublicFunction(const QString& name, Resolver resolver) { functions[name] = {std::move(resolver), false}; }

    void Query(const QString& field, Resolver resolver) { Field("Query", field, std::move(resolver)); }
    void Mutation(const QString& field, Resolver resolver) { Field("Mutation", field, std::move(resolver)); }
    /// A gateway field of the objects marked with `Typed(type, …)`. A field without a resolver is read from the object.
    void Field(const QString& type, const QString& field, Resolver resolver)
    {
        gateway[type + '.' + field] = std::move(resolver);
    }

    /// A plain HTTP address; `pathPattern` must match the whole, still encoded, path.
    Route& Serve(const QByteArray& method, const QString& pathPattern, const QString& service, Handler handler)
    {
        const QRegularExpression path(QRegularExpression::anchoredPattern(pathPattern));
        return routes.emplace_front(Route{method, path, service, std::move(handler)});
    }

    QHash<QString, CloudFunction> functions;
    Resolvers gateway;
    std::deque<Route> routes;
};

/// Gives an object, or each object of a list, its GraphQL type: for `Registry::Field` and for inline fragments.
Value Typed(const QString& type, const Value& value);

} // namespace Velmora::LocalBackend
