/*
 * Counts pending work and excuses through shared tokens, so that a count drops when its last copy
 * goes.
 */
#include "Platform/Async/PendingWork.h"

#include <atomic>

namespace Velmora {
namespace {

std::atomic_int pending = 0;
std::atomic_int excused = 0;

std::shared_ptr<void> Count(std::atomic_int& counter)
{
    ++counter;
    // The pointer is null, yet shared_ptr still runs the deleter when the last copy is released.
    return {nullptr, [&counter](void*) { --counter; }};
}

} // namespace

PendingWork::PendingWork()
    : m_token(Count(pending))
{
}

PendingWork::Excuse::Excuse()
    : m_token(Count(excused))
{
}

bool PendingWork::Any()
{
    return pending > excused;
}

bool PendingWork::AnyExcused()
{
    return excused > 0;
}

} // namespace Velmora
