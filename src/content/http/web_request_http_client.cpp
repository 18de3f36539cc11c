/*
 * Sends one attempt through the Qt Network backend and turns its outcome into an answer or one of
 * the two HTTP exceptions. The base class repeats the attempt only for
 * HttpRequestConnectionException.
 */
#include "content/http/web_request_http_client.h"

#include "core/logging/debug_console.h"
#include "core/utilities/string_extensions.h"
#include "engine/text/format.h"

namespace corvane {

Task<HttpResult> WebRequestHttpClient::SendAsync(Attempt attempt) {
    // The attempt is this coroutine's own copy, so the backend is chosen anew for each try.
    attempt.Request.Backend = HttpBackend::QtNetwork;
    HttpResult result = co_await Http::Send(attempt.Request, attempt.Call.Token, attempt.OnProgress);
    ThrowIfFailed(attempt, result);
    for (auto& [name, value] : result.Headers) value = StringExtensions::ToLower(value);
    co_return result;
}

void WebRequestHttpClient::ThrowIfFailed(const Attempt& attempt, const HttpResult& result) const {
    const std::string error = attempt.Masked(result.ErrorText());
    switch (result.State) {
        case HttpRequestState::Finished:
            // Without a target file any finished answer below 400 is accepted, a 304 among them; a
            // download needs a real success. Everything else falls through to the final error.
            if (result.IsSuccess() || (result.StatusCode < 400 && attempt.Request.TargetFile.empty())) return;
            [[fallthrough]];
        case HttpRequestState::Rejected:
        case HttpRequestState::SaveFailed:
            throw HttpRequestException(Format("Received HTTP-Request error.\nUrl: {0}\nResponse code: {1}\nError: {2}",
                                              attempt.Target(), result.StatusCode, error));
        // A stall is logged and then shares the connection error below, which leads to another
        // try.
        case HttpRequestState::Stalled:
            DebugConsole::LogWarning(
                LogScope::Networking,
                Format("{0}: Download HTTP-Request connection timeout.\nUrl: {1}", ClassName(), attempt.Target()));
            [[fallthrough]];
        default:
            throw HttpRequestConnectionException(
                Format("Received HTTP-Request connection error.\nUrl: {0}\nError: {1}", attempt.Target(), error));
    }
}

}  // namespace corvane
