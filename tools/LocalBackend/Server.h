#pragma once

#include "LocalBackend/Core/Faults.h"
#include "LocalBackend/Core/Registry.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QTcpSocket;

namespace Velmora::LocalBackend {

class Listener;

struct ReceivedRequest {
    QString service;
    /// The cloud function or the (first) GraphQL root field; for other services, the service.
    QString operation;
    /// The function's request map, the root field's arguments, or else the body's JSON.
    Value arguments;
    Request http;
};

/// All the services of the Local environment on one loopback port.
class Server : public QObject {
public:
    /// Throws `std::runtime_error` when the port cannot be had; 0 picks a free one.
    explicit Server(World world, quint16 port = 0);
    ~Server() override;

    /// "http://127.0.0.1:PORT".
    QString Origin() const;
    /// The content of an environment file that points the app here.
    Value EnvironmentSettings() const;

    World& State() { return m_world; }
    Registry& Operations() { return m_registry; }
    void SetRemoteConfig(const QString& key, const Value& value);

    /// Closes the port and every connection, until `Resume`.
    void Stop();
    void Resume();
    void AddFault(Fault fault) { m_faults.Add(std::move(fault)); }
    void ClearFaults() { m_faults.Clear(); }

    /// What arrived for an operation or a service, or for all of them, oldest first.
    QList<ReceivedRequest> Requests(const QString& name = {}) const;
    void ClearRequests() { m_requests.clear(); }
    /// The events that reached "analytics" or "mixpanel", each as {name, params}.
    ValueList Events(const QString& service = "analytics") const;

    QString LastSignInCode() const { return m_lastCode; }
    /// Stands in for the e-mail that carries a sign-in code.
    void OnSignInCode(std::function<void(const QString& address, const QString& code)> listener)
    {
        m_codeListener = std::move(listener);
    }
    /// What the app would have kept had that user signed in; see `Firebase::Auth::SecretKey`.
    QString KeptSignIn(const QString& address);

    /// Takes {"data", "notification", "opened"}, or just the data. It waits for an app that is not listening yet.
    void Push(const Value& message);

private:
    void ServeControl();
    void Receive(QTcpSocket* socket, Request request);
    std::optional<Fault> Note(const Route& route, const Request& request);
    Response Answer(const Route& route, const Request& request, std::optional<FaultMode> fault);
    void DeliverPushes();

    World m_world;
    Registry m_registry;
    Faults m_faults;
    QList<ReceivedRequest> m_requests;
    QString m_lastCode;
    std::function<void(const QString&, const QString&)> m_codeListener;
    ValueList m_pushes;
    QList<QPointer<QTcpSocket>> m_pushListeners;
    quint16 m_port;
    std::unique_ptr<Listener> m_listener;
};

} // namespace Velmora::LocalBackend
