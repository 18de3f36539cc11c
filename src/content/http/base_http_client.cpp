/*
 * Carries out JSON requests and resumable downloads, leaving the sending of a single attempt to
 * the derived class's SendAsync. RequestAsync and DownloadAsync both build an Attempt through
 * Prepare and give it to RetryWhenOfflineAsync, which sends it again after a connection failure
 * and lets other exceptions end the operation. Between attempts it waits on isConnectedToInternet,
 * which the constructor's subscription keeps current. A request's answer then goes through
 * DeserializeResponse, while a download's bytes go to its file.
 */
#include "content/http/base_http_client.h"

#include "core/logging/debug_console.h"
#include "core/utilities/string_extensions.h"
#include "engine/tasks/waits.h"
#include "engine/text/format.h"

namespace corvane {

std::string BaseHttpClient::Attempt::Masked(std::string text) const {
    constexpr std::string_view Mask = "***";
    // A server may quote the credential in its error page, with or without the scheme word.
    for (const std::string& secret : {Call.Secret, StringExtensions::LastFromSplit(Call.AuthorizationHeader, " ")}) {
        // With 'Bearer abc' as the header the last part is 'abc', so a quoted 'Bearer abc' becomes
        // 'Bearer ***' and a bare 'abc' becomes '***'.
        text = StringExtensions::Replace(text, secret, Mask);
    }
    return text;
}

std::string BaseHttpClient::Attempt::Target() const {
    return Format("{0}@'{1}'", Request.Method, Masked(Request.Url));
}

BaseHttpClient::BaseHttpClient(const Stream<bool>& isConnected, std::filesystem::path trustedAuthorityFile)
    : trustedAuthorityFile(std::move(trustedAuthorityFile)) {
    isConnected.Subscribe(Lifetime(), [this](bool connected) { isConnectedToInternet = connected; });
}

Task<HttpResponse<>> BaseHttpClient::RequestAsync(std::string method, HttpCall call, std::string jsonBody,
                                                  Decoder decode) {
    Attempt attempt = Prepare(std::move(method), call);
    attempt.Request.Timeout = RequestTimeout;
    // A request is bounded by its total time alone; DownloadAsync sets a stall limit instead.
    attempt.Request.StallTimeout.reset();
    if (!jsonBody.empty()) attempt.Request.Headers[ContentTypeHeaderKey] = ContentTypeHeaderJsonValue;
    attempt.Request.Body = std::move(jsonBody);
    // The retry loop works on its own copy, since this attempt is still needed to name the request
    // in a decoding error.
    co_return DeserializeResponse(attempt, co_await RetryWhenOfflineAsync(attempt), decode);
}

Task<> BaseHttpClient::DownloadAsync(HttpCall call, std::filesystem::path targetFilePath,
                                     DownloadProgressHandler onDownloadProgress) {
    Attempt attempt = Prepare("GET", call);
    attempt.Request.TargetFile = std::move(targetFilePath);
    attempt.Request.Resume = true;
    attempt.Request.StallTimeout = DownloadTimeout;
    if (onDownloadProgress) {
        // Each repetition works on a copy, and so counts from nought again.
        attempt.OnProgress = [onDownloadProgress,
                              currentDownloadedBytes = std::int64_t{0}](std::int64_t count) mutable {
            // The count is a running total, but the handler takes only what is new: totals of 100,
            // 250 and 250 are handed on as 100, 150 and 0.
            onDownloadProgress(count - std::exchange(currentDownloadedBytes, count));
        };
    }
    co_await RetryWhenOfflineAsync(std::move(attempt));
}

BaseHttpClient::Attempt BaseHttpClient::Prepare(std::string method, const HttpCall& call) const {
    HttpRequest request{.Method = std::move(method), .Url = call.Url, .TrustedAuthorityFile = trustedAuthorityFile};
    if (!call.AuthorizationHeader.empty()) request.Headers[AuthorizationHeaderKey] = call.AuthorizationHeader;
    return {std::move(request), call};
}

HttpResponse<> BaseHttpClient::DeserializeResponse(const Attempt& attempt, HttpResult result,
                                                   const Decoder& decode) const {
    try {
        // A blank body never reaches the decoder, so the caller's Data stays empty instead of a
        // parse error being raised.
        if (!StringExtensions::IsBlank(result.Body)) decode(JsonDocument(result.Body, {.Source = "response"}).Root());
    } catch (const JsonError& error) {
        throw HttpRequestException(Format("{0}: Failed to deserialize response.\nUrl: {1}\nError: {2}", ClassName(),
                                          attempt.Target(), attempt.Masked(error.what())));
    }
    return {.StatusCode = result.StatusCode, .Headers = std::move(result.Headers)};
}

// Reports Queued once, Running before each try and Resuming after each connection failure, so one
// failure followed by success gives Queued, Running, Resuming, Running.
Task<HttpResult> BaseHttpClient::RetryWhenOfflineAsync(Attempt attempt) {
    const HttpCall& call = attempt.Call;
    const auto report = [&](HttpRequestStatus status) {
        if (call.OnRequestStatus) call.OnRequestStatus(status);
    };
    report(HttpRequestStatus::Queued);
    while (true) {
        call.Token.ThrowIfCancelled();
        report(HttpRequestStatus::Running);
        DebugConsole::LogInfo(LogScope::Networking,
                              Format("{0}: Sending HTTP-Request {1}", ClassName(), attempt.Target()));
        try {
            co_return co_await SendAsync(attempt);
        } catch (const HttpRequestConnectionException& error) {
            report(HttpRequestStatus::Resuming);
            DebugConsole::LogWarning(
                LogScope::System,
                Format("{0}: Connection error occurred. Retrying in {1} if connected to internet.\nError: {2}",
                       "BaseHttpClient", RetryDelay.count(), error));
        }
        // The wait stands after the handler because C++ does not allow co_await inside a catch
        // block.
        co_await WaitForInternetConnectivity(call.RetryTimeoutSeconds, call.Token);
    }
}

Task<> BaseHttpClient::WaitForInternetConnectivity(int retryTimeoutSeconds, CancellationToken token) {
    CancellationSource giveUp(token);
    // The limit starts before the fixed delay and anew after each failure: of 10 seconds, 3 go to
    // the delay and about 7 are left for the connection to return.
    if (retryTimeoutSeconds > 0) giveUp.CancelAfter(Seconds(retryTimeoutSeconds));
    co_await Delay(RetryDelay, token);
    if (!isConnectedToInternet) co_await WaitUntil([this] { return isConnectedToInternet; }, giveUp.Token());
}

}  // namespace corvane
