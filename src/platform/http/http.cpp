/*
 * Lets a coroutine of the frame loop follow an HTTP transfer. Send picks the local address,
 * creates the transfer and looks at it once per frame, reporting new bytes and watching for a
 * stall, until it is done or the token cancels the wait.
 */
#include "platform/http/http.h"

#include "engine/tasks/waits.h"
#include "engine/time/clock.h"
#include "platform/http/http_transfer.h"

namespace corvane::Http {
namespace {

std::function<std::optional<std::string>()> localAddressSource;

}  // namespace

void SetLocalAddressSource(std::function<std::optional<std::string>()> source) {
    localAddressSource = std::move(source);
}

Task<HttpResult> Send(HttpRequest request, CancellationToken token, ProgressHandler onProgress) {
    token.ThrowIfCancelled();
    if (request.LocalAddress.empty() && localAddressSource) request.LocalAddress = localAddressSource().value_or("");
    // Copied now, because the request is moved into the transfer on the next line.
    const auto stallTimeout = request.StallTimeout;
    HttpTransfer transfer(std::move(request));
    std::int64_t reportedBytes = 0;
    // Stall time runs from here until the first bytes, then from the last frame that brought some:
    // with a limit of 10 seconds and the last bytes at second 4, it ends after second 14.
    Seconds lastProgress = Clock::FrameTime();

    for (bool isDone = false; !isDone;) {
        co_await NextFrame(token);
        isDone = transfer.IsDone();  // Read first, so that the last bytes are reported too.
        if (const auto received = transfer.ReceivedBytes(); received > reportedBytes) {
            reportedBytes = received;
            lastProgress = Clock::FrameTime();
            if (onProgress) onProgress(received);
        } else if (!isDone && stallTimeout && Clock::FrameTime() - lastProgress > *stallTimeout) {
            co_return HttpResult{.State = HttpRequestState::Stalled, .Error = "The transfer has stalled"};
        }
    }
    co_return transfer.TakeResult();
}

}  // namespace corvane::Http
