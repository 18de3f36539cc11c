/*
 * Cancels by setting a latch that a source shares with its tokens, which runs the callbacks
 * registered through them. A time-out is a timer whose scope ends when it is stopped or replaced.
 */
#include "engine/tasks/cancellation.h"

#include "engine/tasks/timers.h"

namespace corvane {

void CancellationToken::ThrowIfCancelled() const {
    if (IsCancelled()) throw OperationCancelled();
}

Registration CancellationToken::OnCancel(std::function<void()> callback) const {
    return latch ? latch->OnSet(std::move(callback)) : Registration();
}

CancellationSource::CancellationSource(const CancellationToken& linked) : link(linked.OnCancel([this] { Cancel(); })) {}

void CancellationSource::Cancel() {
    StopTimeout();
    latch->Set();
}

void CancellationSource::CancelAfter(Seconds timeout) {
    Timers::After(timeoutScope.Restart(), timeout, [this] { Cancel(); });
}

CancellationToken CancellationSource::Restart() {
    StopTimeout();
    // The fresh latch is in place before the old one is set, so a callback that asks for a token
    // gets one not yet cancelled.
    const auto previous = std::exchange(latch, std::make_shared<Latch>());
    auto token = Token();
    previous->Set();
    return token;
}

}  // namespace corvane
