#pragma once

#include "Common/Network/NetMessageBase.h"
#include "Platform/Async/Task.h"

#include <QObject>
#include <QQueue>

namespace Velmora::Common::Network {

/// Turns the frames of one link into messages, in the order they came. A small frame is read at once; a larger one
/// on a worker, so that it never holds up a frame of the main thread, and the frames after it wait for it.
class NetMessageReader : public QObject {
public:
    using Callback = std::function<void(const NetMessagePtr&)>;
    /// Read on the main thread up to this size: a few kilobytes of JSON take well under a millisecond.
    static constexpr qsizetype ReadAtOnceBytes = qsizetype{16} * 1024;

    /// Intact messages only; called on the main thread.
    void SetCallback(Callback onMessage) { m_onMessage = std::move(onMessage); }
    void Read(const QByteArray& frame);

private:
    Task<> DeliverInOrder();
    void Deliver(const NetMessagePtr& message) const;

    Callback m_onMessage;
    QQueue<Task<NetMessagePtr>> m_waiting;
    bool m_delivering = false;
};

} // namespace Velmora::Common::Network
