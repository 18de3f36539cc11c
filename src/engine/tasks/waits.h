// What coroutines wait for. A cancelled token makes a wait throw OperationCancelled.
#pragma once

#include <vector>

#include "engine/streams/stream.h"
#include "engine/tasks/completion_source.h"

namespace corvane {

Task<> Delay(Seconds frameTime, CancellationToken token = {});
Task<> NextFrame(CancellationToken token = {});

// Tests the condition at once, then once a frame.
Task<> WaitUntil(std::function<bool()> condition, CancellationToken token = {});

// The first value that the stream delivers, which may be one that it replays.
template <class T>
Task<T> FirstValue(Stream<T> stream, CancellationToken token = {}) {
    const LifetimeSource listening;
    const CompletionSource<T> first;
    stream.Subscribe(listening.Get(), [first](const T& value) { first.Complete(value); });
    co_return co_await first.GetTask(token);
}

// Waits for all, then throws the first failure in list order, if there is one.
Task<> WhenAll(std::vector<Task<>> tasks);

template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::vector<T> values;
    std::exception_ptr firstError;
    for (auto& task : tasks) {
        try {
            values.push_back(co_await task);
        } catch (...) {
            if (!firstError) firstError = std::current_exception();
        }
    }
    if (firstError) std::rethrow_exception(firstError);
    co_return values;
}

}  // namespace corvane
