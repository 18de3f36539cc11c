// A plain HTTP server that answers one request per connection, each on a pooled thread. The handler sees the method
// and the path; headers, query and body are ignored. Destroying the listener cuts the open connections.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/io/file_descriptor.h"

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
    // The body: the first ContentLength bytes of this file, which the system sends in chunks without a copy.
    FileDescriptor File;
    std::int64_t ChunkBytes = 1 << 16;
    // Told when the file cannot be read to the end. The response is then closed shorter than announced.
    std::function<void(std::string_view reason)> OnReadError;
};

class HttpListener {
public:
    using Handler = std::function<HttpListenerResponse(const HttpListenerRequest&)>;

    // An empty address stands for every local one, port 0 for any free one. Throws if the port cannot be bound.
    HttpListener(const std::string& address, int port, Handler handler);
    ~HttpListener();

    int Port() const;

private:
    class Server;
    std::unique_ptr<Server> server;
};

// Answers the one request of a connection that has been accepted, as the listener does with each: reads the head,
// answers, and waits for the client to close.
void ServeHttpConnection(int socket, const HttpListener::Handler& handler);

}  // namespace corvane
