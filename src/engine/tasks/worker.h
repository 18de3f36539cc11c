// Hands work to the worker threads and brings its outcome back to the frame loop.
#pragma once

#include "engine/tasks/completion_source.h"

namespace corvane {

// Runs work on a worker thread, then a follow-up on the frame loop. Neither is copied or destroyed on the worker.
void SubmitToWorker(std::function<void()> work, std::function<void()> onFrameLoop);

// Runs work on a worker thread and resumes on the frame loop with its value or exception.
// The work goes on when nobody waits for it any more, so it captures copies, never `this` or references. Long work
// polls a copy of its owner's Lifetime or a CancellationToken, because the engine waits for it at shutdown.
template <class Work, class T = std::invoke_result_t<Work>>
Task<T> RunOnWorker(Work work) {
    struct Job {
        Work Run;
        std::optional<TaskValue<T>> Value;
        std::exception_ptr Error;
    };
    const auto job = std::make_shared<Job>(std::move(work));
    const CompletionSource<> finished;
    SubmitToWorker(
        [job] {
            try {
                if constexpr (std::is_void_v<T>) {
                    job->Run();
                } else {
                    job->Value.emplace(job->Run());
                }
            } catch (...) {
                job->Error = std::current_exception();
            }
        },
        [finished] { finished.Complete(); });

    co_await finished.GetTask();
    if (job->Error) std::rethrow_exception(job->Error);
    if constexpr (!std::is_void_v<T>) {
        auto& value = job->Value;
        if (!value) throw std::logic_error("The work ended without a value");
        co_return std::move(*value);
    }
}

}  // namespace corvane
