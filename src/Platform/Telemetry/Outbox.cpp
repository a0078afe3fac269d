#include "Platform/Telemetry/Outbox.h"

#include "Platform/Async/Waits.h"
#include "Platform/Net/Http.h"

namespace Velmora {
namespace {

constexpr size_t MaxEntries = 1000;
constexpr int MaxBackOffDoublings = 6;

bool IsWorthRetrying(const HttpResponse& response)
{
    return response.IsConnectionFailure() || response.status == 429 || response.status >= 500;
}

} // namespace

Outbox::Outbox(size_t batchSize, Packer packer)
    : m_batchSize(batchSize)
    , m_packer(std::move(packer))
{
}

void Outbox::Add(Value item, Value group)
{
    if (m_entries.size() >= MaxEntries)
        return;
    m_entries.push_back({std::move(item), std::move(group)});
    FlushLater();
}

Task<> Outbox::Flush()
{
    if (m_sending.IsDone())
        m_sending = SendBatches();
    return m_sending;
}

Task<> Outbox::FlushLater()
{
    if (std::exchange(m_scheduled, true))
        co_return;
    co_await WaitRealSeconds(DelaySeconds * (1 << std::min(m_failures, MaxBackOffDoublings)));
    m_scheduled = false;
    Flush();
}

Task<> Outbox::SendBatches()
{
    while (!m_entries.empty()) {
        const Value group = m_entries.front().group;
        ValueList items;
        for (const Entry& entry : m_entries) {
            if (std::cmp_equal(items.size(), m_batchSize) || entry.group != group)
                break;
            items << entry.item;
        }
        if (IsWorthRetrying(co_await Http::Send(m_packer(group, items)))) {
            ++m_failures;
            FlushLater();
            co_return;
        }
        m_failures = 0;
        m_entries.erase(m_entries.begin(), m_entries.begin() + items.size());
    }
}

} // namespace Velmora
