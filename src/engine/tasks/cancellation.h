// Lets an owner ask an operation to give up, and the exception with which a cancelled wait ends.
#pragma once

#include <stdexcept>

#include "engine/lifetime/lifetime.h"
#include "engine/time/seconds.h"

namespace corvane {

// Thrown by a wait whose token was cancelled, or whose awaited work ended with its owner.
class OperationCancelled : public std::runtime_error {
public:
    OperationCancelled() : std::runtime_error("The operation was canceled.") {}
};

// Asks an operation to give up. Unlike the end of a lifetime, the operation gets to react. A default token is never
// cancelled. A worker thread may poll IsCancelled.
class CancellationToken final {
public:
    CancellationToken() = default;

    bool IsCancelled() const { return latch && latch->IsSet(); }
    void ThrowIfCancelled() const;
    [[nodiscard]] Registration OnCancel(std::function<void()> callback) const;

private:
    friend class CancellationSource;

    explicit CancellationToken(std::shared_ptr<Latch> latch) : latch(std::move(latch)) {}

    std::shared_ptr<Latch> latch;
};

// Cancels the operations that hold its token. They resume, with OperationCancelled, before Cancel returns.
// Destroying a source cancels nothing.
class CancellationSource final {
public:
    CancellationSource() = default;
    // Is cancelled also when the given token is.
    explicit CancellationSource(const CancellationToken& linked);

    CancellationToken Token() const { return CancellationToken(latch); }
    bool IsCancelled() const { return latch->IsSet(); }
    void Cancel();

    // Cancels after that much frame time, replacing an earlier time-out.
    void CancelAfter(Seconds timeout);
    void StopTimeout() { timeoutScope.End(); }

    // Cancels the current token and returns a fresh one: for operations of which each supersedes the one before.
    CancellationToken Restart();

private:
    std::shared_ptr<Latch> latch = std::make_shared<Latch>();
    Registration link;
    LifetimeSource timeoutScope;
};

}  // namespace corvane
