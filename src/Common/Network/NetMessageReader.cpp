#include "Common/Network/NetMessageReader.h"

#include "Platform/Async/Worker.h"

namespace Velmora::Common::Network {

void NetMessageReader::Read(const QByteArray& frame)
{
    if (m_waiting.isEmpty() && frame.size() <= ReadAtOnceBytes)
        return Deliver(NetMessageBase::DeserializeIntact(frame));
    m_waiting.enqueue(RunOnWorker([frame] { return NetMessageBase::DeserializeIntact(frame); }));
    if (!m_delivering)
        DeliverInOrder();
}

Task<> NetMessageReader::DeliverInOrder()
{
    m_delivering = true;
    while (!m_waiting.isEmpty()) {
        // A copy: frames that arrive meanwhile may move the queue's storage.
        const Task<NetMessagePtr> next = m_waiting.head();
        const NetMessagePtr message = co_await next;
        m_waiting.dequeue();
        Deliver(message);
    }
    m_delivering = false;
}

void NetMessageReader::Deliver(const NetMessagePtr& message) const
{
    if (message && m_onMessage)
        m_onMessage(message);
}

} // namespace Velmora::Common::Network
