// Answers every HTTP request, whatever its method, with a whole finished file of the hosting folder.
#pragma once

#include <filesystem>
#include <optional>

#include "platform/http/http_listener.h"

namespace corvane {

class HttpFileServer {
public:
    static constexpr std::string_view ContentType = "application/octet-stream";

    // Files go out whole by sendfile, in pieces of the system's choosing. The filter and the limits are the
    // listener's (HttpListener); every address of this device's interfaces is its own, and a connection that cannot
    // be accepted is logged as an error.
    HttpFileServer(std::filesystem::path path, int port, HttpListener::PeerFilter standingOf = {},
                   const HttpListenerLimits& limits = {});

    // Throws if the port cannot be bound.
    void Start();
    void Stop();

    // What each listener answers.
    HttpListenerResponse HandleRequest(const HttpListenerRequest& request) const;

private:
    std::optional<std::filesystem::path> FindFile(std::string_view urlPath) const;

    const std::filesystem::path path;
    const int port;
    const HttpListener::PeerFilter standingOf;
    const HttpListenerLimits limits;
    std::optional<HttpListener> listener;
};

}  // namespace corvane
