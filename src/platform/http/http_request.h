// What is asked of an HTTP server, and what came of it.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/text/enum_names.h"

namespace corvane {

using HttpHeaders = std::map<std::string, std::string>;

enum class HttpBackend { Curl, QtNetwork };

struct HttpRequest {
    std::string Method = "GET";
    // Only http and https addresses are followed.
    std::string Url;
    // "Authorization" is not sent on when the server redirects to another host.
    HttpHeaders Headers;
    std::string Body;

    std::optional<std::chrono::milliseconds> Timeout;
    std::chrono::milliseconds ConnectTimeout = std::chrono::seconds(20);
    // Http::Send gives up when no byte of the body has arrived for longer than this, in frame time.
    std::optional<std::chrono::seconds> StallTimeout = std::chrono::seconds(30);
    // A PEM file of the authorities to trust in place of the system's.
    std::filesystem::path TrustedAuthorityFile;

    // A successful answer's body goes to this file; without one it is held in memory, up to MaxBodyBytes.
    std::filesystem::path TargetFile;
    // Asks only for what TargetFile still lacks. Otherwise the file is overwritten.
    bool Resume = false;
    std::size_t MaxBodyBytes = 16 << 20;

    // The address the request leaves from; Http::Send fills in the local address source's when it is empty. Qt
    // Network cannot choose it, and sends from where the system routes.
    std::string LocalAddress;

    // QtNetwork needs a QCoreApplication.
    HttpBackend Backend = HttpBackend::Curl;
};

enum class HttpRequestState {
    Finished,  // An answer arrived whole, whatever its status.
    Aborted,
    Error,
    ConnectionTimedOut,
    TimedOut,
    Stalled,
    Rejected,    // Asking again would not help: a bad address or certificate, a body too large, the wrong range.
    SaveFailed,  // The target file could not be written.
};
CORVANE_ENUM_NAMES(HttpRequestState, Finished, Aborted, Error, ConnectionTimedOut, TimedOut, Stalled, Rejected,
                   SaveFailed)

struct HttpResult {
    HttpRequestState State = HttpRequestState::Error;
    int StatusCode = 0;
    // By lower-case name; the values of a repeated header are joined with ",".
    HttpHeaders Headers;
    // Of an error answer only the beginning is kept.
    std::string Body;
    std::string Error;

    bool IsSuccess() const { return State == HttpRequestState::Finished && StatusCode / 100 == 2; }
    // The transport's error, or the status that the server answered with.
    std::string ErrorText() const;
};

// The "content-length" header, if it is there and a size.
std::optional<std::int64_t> ContentLength(const HttpHeaders& headers);

}  // namespace corvane
