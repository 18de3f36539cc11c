/*
 * Carries out one request with libcurl and passes status, headers and body to the receiver as they
 * arrive. The constructor of CurlTransfer sets the options and joins the easy handle to a multi
 * handle; Perform then drives both on the calling thread until curl reports the end or the stop
 * token fires. The callbacks find the object through the pointer registered with them, and the
 * result comes from the receiver's Finish.
 */
#include <curl/curl.h>

#include <memory>

#include "platform/http/backends.h"

namespace corvane {
namespace {

constexpr long ReceiveBufferBytes = 256 << 10;
constexpr int PollMilliseconds = 1000;

// The release function is part of the type: integral_constant converts to the function pointer, so
// unique_ptr can call it without being given a deleter.
template <class Handle, auto Release>
using Owned = std::unique_ptr<Handle, std::integral_constant<decltype(Release), Release>>;

// " 42\r\n" becomes "42". For blanks alone the first search finds nothing and the whole text is
// removed; the second then returns npos, and npos + 1 wraps to 0, which gives an empty view.
std::string_view WithoutBlanks(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

class CurlTransfer {
public:
    CurlTransfer(const HttpRequest& request, ResponseReceiver& receiver) : receiver(receiver) {
        if (!easy || !multi) throw std::bad_alloc();
        SetConnection(request);
        SetMessage(request);
        curl_multi_add_handle(multi.get(), easy.get());
    }

    // The easy handle has to leave the multi handle before either is cleaned up, and this body
    // runs before the members are released.
    ~CurlTransfer() { curl_multi_remove_handle(multi.get(), easy.get()); }

    HttpResult Perform(std::stop_token stop) {
        // The stop may come from another thread, and curl_multi_wakeup may be called from there.
        // It ends the current poll, or the next one if none is running, so a stop just after the
        // loop's test does not wait out the poll time.
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi.get()); });
        while (!stop.stop_requested()) {
            int count = 0;
            if (const auto code = curl_multi_perform(multi.get(), &count); code != CURLM_OK) {
                return receiver.Finish(HttpRequestState::Error, curl_multi_strerror(code));
            }
            // Asked before polling, so a transfer that has just ended returns without another
            // wait.
            if (const CURLMsg* done = curl_multi_info_read(multi.get(), &count)) return Finish(done->data.result);
            curl_multi_poll(multi.get(), nullptr, 0, PollMilliseconds, nullptr);
        }
        return receiver.Finish(HttpRequestState::Aborted, "Request aborted");
    }

private:
    void Set(CURLoption option, auto value) { curl_easy_setopt(easy.get(), option, value); }

    void SetConnection(const HttpRequest& request) {
        Set(CURLOPT_URL, request.Url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // A request that begins with https can be redirected only to https, so that a redirect
        // cannot take it off encryption.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, request.Url.starts_with("http:") ? "http,https" : "https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, long{MaxHttpRedirects});
        Set(CURLOPT_PROXY, "");
        // Requests run on threads, where curl must not use signals to time out name lookups.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // An abort does not wait for a name lookup that hangs.
        Set(CURLOPT_TCP_KEEPALIVE, 1L);
        Set(CURLOPT_BUFFERSIZE, ReceiveBufferBytes);
        Set(CURLOPT_ERRORBUFFER, errorText);
        Set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.ConnectTimeout.count()));
        // The prefix "host!" makes curl take the value as an address or host name, not as an
        // interface name. Curl copies the string, so the temporary may go.
        if (!request.LocalAddress.empty()) Set(CURLOPT_INTERFACE, ("host!" + request.LocalAddress).c_str());
        if (request.Timeout) Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.Timeout->count()));
        if (!request.TrustedAuthorityFile.empty()) {
            Set(CURLOPT_CAINFO, request.TrustedAuthorityFile.c_str());
            // Without this, curl would also accept authorities from its default directory, beside
            // those in the given file.
            Set(CURLOPT_CAPATH, nullptr);
        }
    }

    void SetMessage(const HttpRequest& request) {
        if (request.Method == "HEAD") {
            Set(CURLOPT_NOBODY, 1L);
        } else if (request.Method == "POST") {
            // The explicit size lets the body contain zero bytes. Curl does not copy the body, so
            // the request has to outlive the transfer.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
            Set(CURLOPT_POSTFIELDS, request.Body.data());
        } else if (request.Method != "GET") {
            Set(CURLOPT_CUSTOMREQUEST, request.Method.c_str());
        }
        for (const auto& [name, value] : request.Headers) {
            const std::string line = std::string(name).append(": ").append(value);
            headers.reset(curl_slist_append(headers.release(), line.c_str()));
        }
        Set(CURLOPT_HTTPHEADER, headers.get());
        Set(CURLOPT_HEADERFUNCTION, &OnHeaderLine);
        Set(CURLOPT_HEADERDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &OnBody);
        Set(CURLOPT_WRITEDATA, this);
    }

    static std::size_t OnHeaderLine(char* data, std::size_t, std::size_t size, void* context) {
        auto& self = *static_cast<CurlTransfer*>(context);
        const std::string_view line(data, size);
        // Each response starts with a status line, so a redirect brings another OnStatus, followed
        // by that response's own headers.
        if (line.starts_with("HTTP/")) {
            long status = 0;
            curl_easy_getinfo(self.easy.get(), CURLINFO_RESPONSE_CODE, &status);
            self.receiver.OnStatus(static_cast<int>(status));
        } else if (const auto colon = line.find(':'); colon != line.npos) {
            self.receiver.OnHeader(line.substr(0, colon), WithoutBlanks(line.substr(colon + 1)));
        }
        return size;
    }

    static std::size_t OnBody(char* data, std::size_t, std::size_t size, void* context) {
        // Any count other than the size makes curl end the transfer with a write error, which
        // StateOf turns into Error.
        return static_cast<CurlTransfer*>(context)->receiver.OnBody({data, size}) ? size : CURL_WRITEFUNC_ERROR;
    }

    HttpResult Finish(CURLcode code) {
        if (code == CURLE_OK) return receiver.Finish(HttpRequestState::Finished);
        return receiver.Finish(StateOf(code), errorText[0] != 0 ? errorText : curl_easy_strerror(code));
    }

    HttpRequestState StateOf(CURLcode code) const {
        switch (code) {
            case CURLE_OPERATION_TIMEDOUT: {
                // Curl has one code for both time limits. If no request bytes have gone out, the
                // connection was never ready; 180 sent bytes mean that the answer was too slow.
                long sentBytes = 0;
                curl_easy_getinfo(easy.get(), CURLINFO_REQUEST_SIZE, &sentBytes);
                return sentBytes > 0 ? HttpRequestState::TimedOut : HttpRequestState::ConnectionTimedOut;
            }
            case CURLE_UNSUPPORTED_PROTOCOL:
            case CURLE_URL_MALFORMAT:
            case CURLE_TOO_MANY_REDIRECTS:
            case CURLE_PEER_FAILED_VERIFICATION:
            case CURLE_SSL_CACERT_BADFILE: return HttpRequestState::Rejected;
            default: return HttpRequestState::Error;
        }
    }

    ResponseReceiver& receiver;
    // Curl keeps pointers to this buffer and to the header list. Members are destroyed in reverse
    // order, so both outlive the easy handle, which is declared last.
    char errorText[CURL_ERROR_SIZE] = {};
    Owned<curl_slist, curl_slist_free_all> headers;
    Owned<CURLM, curl_multi_cleanup> multi{curl_multi_init()};
    Owned<CURL, curl_easy_cleanup> easy{curl_easy_init()};
};

}  // namespace

HttpResult PerformWithCurl(const HttpRequest& request, ResponseReceiver& receiver, std::stop_token stop) {
    // A local static is initialised once, even if several threads make the first request together.
    [[maybe_unused]] static const CURLcode initialized = curl_global_init(CURL_GLOBAL_DEFAULT);
    return CurlTransfer(request, receiver).Perform(std::move(stop));
}

}  // namespace corvane
