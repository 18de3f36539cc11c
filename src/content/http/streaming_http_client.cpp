/*
 * Sends one attempt and sorts its outcome into an answer, a final error or a connection error. The
 * choice of exception steers the base class: HttpRequestConnectionException makes its retry loop
 * send the attempt again, while HttpRequestException ends the operation.
 */
#include "content/http/streaming_http_client.h"

#include "core/logging/debug_console.h"
#include "engine/text/format.h"

namespace corvane {
namespace {

constexpr int NotModified = 304;

}  // namespace

Task<HttpResult> StreamingHttpClient::SendAsync(Attempt attempt) {
    try {
        HttpResult result = co_await Http::Send(attempt.Request, attempt.Call.Token, attempt.OnProgress);
        ThrowIfFailed(attempt, result);
        co_return result;
    } catch (const OperationCancelled&) {
        if (!attempt.Request.TargetFile.empty()) {
            DebugConsole::LogWarning(LogScope::Networking, Format("{0}: Save data stream cancelled.", ClassName()));
        }
        // Cancellation is only noted for downloads and then passed on unchanged, so that the retry
        // loop ends too.
        throw;
    }
}

void StreamingHttpClient::ThrowIfFailed(const Attempt& attempt, const HttpResult& result) const {
    const std::string error = attempt.Masked(result.Error);
    switch (result.State) {
        case HttpRequestState::Finished:
            // A 304 has no body, which is a fair answer to a plain request but brings a download
            // nothing to put in its file, so there it counts as an error.
            if (result.IsSuccess() || (result.StatusCode == NotModified && attempt.Request.TargetFile.empty())) return;
            throw HttpRequestException(
                Format("Received HTTP-Request error.\nUrl: {0}\nStatus code: {1}\nResponse data: {2}", attempt.Target(),
                       result.StatusCode, attempt.Call.HasSecretAnswer ? "(withheld)" : attempt.Masked(result.Body)));
        case HttpRequestState::Rejected:
            throw HttpRequestException(
                Format("Received HTTP-Request error.\nUrl: {0}\nError: {1}", attempt.Target(), error));
        case HttpRequestState::Stalled:
            throw HttpRequestConnectionException(
                Format("{0}: Download HTTP-Request connection timeout.\nUrl: Get@'{1}'", ClassName(),
                       attempt.Masked(attempt.Request.Url)));
        // A failed save is logged and then joins the connection errors, so the attempt is
        // repeated; WebRequestHttpClient treats the same state as final.
        case HttpRequestState::SaveFailed:
            DebugConsole::LogWarning(LogScope::Networking,
                                     Format("{0}: Failed to save data. Error: {1}", ClassName(), error));
            [[fallthrough]];
        default:
            throw HttpRequestConnectionException(
                Format("{0}: Received HTTP-Request connection error.\nUrl: {1}\nState: {2}\nError: {3}", ClassName(),
                       attempt.Target(), result.State, error));
    }
}

}  // namespace corvane
