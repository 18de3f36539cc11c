// A plain HTTP server that answers one request per connection. Strangers share a few threads that wait on all their
// connections at once, and hold only a bounded share of the places, so that this device and the show's headsets always
// find one; up to a bound, each of those gets a thread of its own. A stranger's request must arrive whole within a few
// seconds, this device's and a headset's within a minute. The handler sees the method and the path; headers, query and
// body are ignored. Destroying the listener cuts the open connections.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/file_descriptor.h"
#include "platform/http/http_admission.h"

namespace corvane {

struct HttpListenerRequest {
    std::string Method;
    // Still escaped, without the query.
    std::string Path;
    std::string RemoteEndPoint;
};

struct HttpListenerResponse {
    int StatusCode = 200;
    std::string ContentType;
    std::int64_t ContentLength = 0;
    // The body: the first ContentLength bytes of this file, which the system sends without a copy.
    FileDescriptor File;
    // Told, on one of the listener's threads, when the file turns out shorter than announced once the head has gone
    // out; the response is then closed shorter than announced.
    std::function<void(std::string_view failure)> OnCutShort;
};

class HttpListener {
public:
    using Handler = std::function<HttpListenerResponse(const HttpListenerRequest&)>;
    // Whether a remote address (dotted, IPv4) belongs to one of the show's headsets, and whether that one is
    // remembered there (HttpAdmission::Standing::Remembered or ShowPeer); any other standing is a stranger's.
    using PeerFilter = std::function<HttpAdmission::Standing(std::string_view address)>;

    // Who the listener's clients are. Each runs on the listener's threads, several at once.
    struct Peers {
        PeerFilter StandingOf;
        // The addresses (dotted, IPv4) that this device's interfaces have, asked about once a second, since they come
        // and go with its networks. May throw when the system cannot tell; the last answer then stays.
        std::function<std::vector<std::string>()> OwnAddresses;
        // Told of a connection that could not be taken, such as for want of files: the first at once, those that follow
        // within a while in one line that counts them.
        std::function<void(std::string_view failure)> OnAcceptFailure;
    };

    // An empty address stands for every local one, port 0 for any free one. Throws if the port cannot be bound. The
    // handler runs on the listener's threads, several at once. Connections from the loopback address, from the
    // listener's own address and from every address that this device has are its own; every other address is a
    // stranger's, unless it is one of the show's.
    HttpListener(const std::string& address, int port, Handler handler, Peers peers = {},
                 const HttpListenerLimits& limits = {});
    ~HttpListener();

    int Port() const;

private:
    class Server;
    std::unique_ptr<Server> server;
};

}  // namespace corvane
