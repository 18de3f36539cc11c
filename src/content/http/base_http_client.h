// What both HTTP clients share: building requests, decoding answers, keeping secrets out of texts, and repeating an
// attempt that failed for lack of a connection once the device is online.
#pragma once

#include "content/http/i_http_client.h"
#include "engine/lifetime/service.h"
#include "engine/streams/stream.h"
#include "platform/http/http.h"

namespace corvane {

class BaseHttpClient : public Service, public IHttpClient {
public:
    static constexpr char ContentTypeHeaderKey[] = "Content-Type";
    static constexpr char ContentTypeHeaderJsonValue[] = "application/json";
    static constexpr char AuthorizationHeaderKey[] = "Authorization";
    static constexpr std::chrono::seconds RequestTimeout{60};
    static constexpr std::chrono::seconds DownloadTimeout{10};
    static constexpr std::chrono::seconds RetryDelay{3};

    // `isConnected` is the connectivity watcher's stream. Without a file of authorities, the system's are trusted.
    BaseHttpClient(const Stream<bool>& isConnected, std::filesystem::path trustedAuthorityFile);

    Task<> DownloadAsync(HttpCall call, std::filesystem::path targetFilePath,
                         DownloadProgressHandler onDownloadProgress) final;

protected:
    // One try at a request, with the words in which it may be spoken of.
    struct Attempt {
        HttpRequest Request;
        HttpCall Call;
        Http::ProgressHandler OnProgress;

        std::string Masked(std::string text) const;
        // The method and the masked address.
        std::string Target() const;
    };

    virtual std::string_view ClassName() const = 0;
    // Gives a successful answer, or throws one of the two HTTP exceptions.
    virtual Task<HttpResult> SendAsync(Attempt attempt) = 0;

private:
    Task<HttpResponse<>> RequestAsync(std::string method, HttpCall call, std::string jsonBody, Decoder decode) final;

    Attempt Prepare(std::string method, const HttpCall& call) const;
    HttpResponse<> DeserializeResponse(const Attempt& attempt, HttpResult result, const Decoder& decode) const;
    Task<HttpResult> RetryWhenOfflineAsync(Attempt attempt);
    Task<> WaitForInternetConnectivity(int retryTimeoutSeconds, CancellationToken token);

    std::filesystem::path trustedAuthorityFile;
    bool isConnectedToInternet = false;
};

}  // namespace corvane
