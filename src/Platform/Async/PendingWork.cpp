#include "Platform/Async/PendingWork.h"

#include <atomic>

namespace Velmora {
namespace {

std::atomic_int balance = 0;

std::shared_ptr<void> Count(int amount)
{
    balance += amount;
    return {nullptr, [amount](void*) { balance -= amount; }};
}

} // namespace

PendingWork::PendingWork()
    : m_token(Count(1))
{
}

PendingWork::Excuse::Excuse()
    : m_token(Count(-1))
{
}

bool PendingWork::Any()
{
    return balance > 0;
}

} // namespace Velmora
