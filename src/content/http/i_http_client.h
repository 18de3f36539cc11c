// How the control application talks to outside services: JSON requests and resumable downloads that wait out a lost
// connection. An operation ends with its result, with HttpRequestException, or as cancelled.
#pragma once

#include <nlohmann/json.hpp>

#include "engine/json/json_reader.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "platform/http/http_request.h"

namespace corvane {

class HttpClientException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An attempt brought no usable answer. The client tries again, so callers never see this one.
class HttpRequestConnectionException final : public HttpClientException {
public:
    using HttpClientException::HttpClientException;
};

// The answer is an error or cannot be used.
class HttpRequestException final : public HttpClientException {
public:
    using HttpClientException::HttpClientException;
};

enum class HttpRequestStatus { Queued, Running, Resuming };

// For a body that is of no interest.
struct HttpEmptyResponse {
    friend void ReadJson(const JsonNode&, HttpEmptyResponse&) {}
};

template <class TResponse = HttpEmptyResponse>
struct HttpResponse {
    std::optional<TResponse> Data;  // None for an empty body.
    int StatusCode = 0;
    HttpHeaders Headers;  // By lower-case name.
};

// What all operations take.
struct HttpCall {
    std::string Url;
    // The header's whole value, scheme word included. It appears in no log line and no error.
    std::string AuthorizationHeader;
    // Further text to keep out of log lines and errors, such as a token within the address.
    std::string Secret;
    // The answer may hold a credential, so an error does not quote it.
    bool HasSecretAnswer = false;
    std::function<void(HttpRequestStatus)> OnRequestStatus;
    // How long to wait for the internet after a connection failure before ending as cancelled; 0 for ever.
    int RetryTimeoutSeconds = 0;
    CancellationToken Token;
};

class IHttpClient {
public:
    // Takes the number of bytes that have arrived since it was last called.
    using DownloadProgressHandler = std::function<void(std::int64_t)>;

    virtual ~IHttpClient() = default;

    template <class TResponse>
    Task<HttpResponse<TResponse>> GetAsync(HttpCall call) {
        return Decoded<TResponse>("GET", std::move(call), {});
    }

    Task<HttpResponse<>> HeadAsync(HttpCall call) { return Decoded<HttpEmptyResponse>("HEAD", std::move(call), {}); }

    template <class TResponse>
    Task<HttpResponse<TResponse>> PostAsync(HttpCall call, const nlohmann::ordered_json& request) {
        constexpr auto MendBadText = nlohmann::ordered_json::error_handler_t::replace;
        return Decoded<TResponse>("POST", std::move(call), request.dump(-1, ' ', false, MendBadText));
    }

    // Takes what the file already holds as the beginning of the resource, and leaves a partial file when it fails.
    virtual Task<> DownloadAsync(HttpCall call, std::filesystem::path targetFilePath,
                                 DownloadProgressHandler onDownloadProgress) = 0;

protected:
    using Decoder = std::function<void(const JsonNode&)>;

    // Hands the answer's body, if it has one, to `decode`.
    virtual Task<HttpResponse<>> RequestAsync(std::string method, HttpCall call, std::string jsonBody,
                                              Decoder decode) = 0;

private:
    template <class TResponse>
    Task<HttpResponse<TResponse>> Decoded(std::string method, HttpCall call, std::string jsonBody) {
        std::optional<TResponse> data;
        auto response = co_await RequestAsync(std::move(method), std::move(call), std::move(jsonBody),
                                              [&data](const JsonNode& body) { body.ReadInto(data); });
        co_return HttpResponse<TResponse>{std::move(data), response.StatusCode, std::move(response.Headers)};
    }
};

}  // namespace corvane
