/*
 * Turns frame timers into awaitable waits. Delay and NextFrame each let a timer complete a source
 * and await that source's task, and WaitUntil repeats NextFrame until its condition holds.
 */
#include "engine/tasks/waits.h"

#include "engine/tasks/timers.h"

namespace corvane {
namespace {

// Gives a void task an empty value, because the WhenAll template collects values in a vector and
// there is no vector of void.
Task<std::monostate> WithValue(Task<> task) {
    co_await task;
    co_return {};
}

}  // namespace

Task<> Delay(Seconds frameTime, CancellationToken token) {
    const LifetimeSource waiting;
    const CompletionSource<> elapsed;
    Timers::After(waiting.Get(), frameTime, [elapsed] { elapsed.Complete(); });
    co_await elapsed.GetTask(token);
}

Task<> NextFrame(CancellationToken token) {
    const LifetimeSource waiting;
    const CompletionSource<> arrived;
    Timers::NextFrame(waiting.Get(), [arrived] { arrived.Complete(); });
    co_await arrived.GetTask(token);
}

Task<> WaitUntil(std::function<bool()> condition, CancellationToken token) {
    // Comes before the first test, so a token that is already cancelled throws even if the
    // condition holds.
    token.ThrowIfCancelled();
    while (!condition()) co_await NextFrame(token);
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    std::vector<Task<std::monostate>> valued;
    valued.reserve(tasks.size());
    for (auto& task : tasks) valued.push_back(WithValue(std::move(task)));
    co_await WhenAll(std::move(valued));
}

}  // namespace corvane
