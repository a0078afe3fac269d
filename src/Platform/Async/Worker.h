#pragma once

#include "Platform/Async/Task.h"

namespace Velmora {

namespace Detail {
Task<> RunJob(std::function<void()> job);
} // namespace Detail

/// Runs `job` on a pool thread and gives its result, or its exception, on the main thread.
/// The job runs to its end whatever happens to the caller, so it must capture values only.
template <class Job, class Result = std::invoke_result_t<Job>>
Task<Result> RunOnWorker(Job job)
{
    if constexpr (std::is_void_v<Result>) {
        co_await Detail::RunJob(std::move(job));
    } else {
        const auto result = std::make_shared<std::optional<Result>>();
        co_await Detail::RunJob([result, job = std::move(job)]() mutable { result->emplace(job()); });
        co_return std::move(**result);
    }
}

} // namespace Velmora
