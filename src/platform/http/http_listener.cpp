#include "platform/http/http_listener.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <microhttpd.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <thread>

#include "engine/log/engine_log.h"

namespace corvane {
namespace {

// One thread for each core serves every connection: each waits on many at once and sends files by sendfile.
constexpr unsigned MaxThreads = 16;
// A show has a few dozen headsets, each with a handful of downloads; anything beyond is turned away at once. Together
// with each connection's buffer this bounds what strangers can take: 1024 x 32 KiB.
constexpr unsigned MaxConnections = 1024;
constexpr unsigned MaxConnectionsPerAddress = 64;
// Long enough for a headset that walks out of the Wi-Fi's reach and back.
constexpr unsigned IdleTimeoutSeconds = 60;
// A connection's buffer: the request head must fit in it, or the answer is an error.
constexpr std::size_t ConnectionBufferBytes = 32 << 10;

sockaddr_in AddressOf(int socket) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    return address;
}

FileDescriptor Listen(const std::string& host, int port) {
    FileDescriptor socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    const int reuse = 1;
    ::setsockopt(socket.Get(), SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {::inet_addr(host.c_str())}};
    if (::bind(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(socket.Get(), SOMAXCONN) != 0) {
        const int reason = errno;
        throw std::system_error(reason, std::generic_category(), fmt::format("Cannot listen on {}:{}", host, port));
    }
    return socket;
}

std::string RemoteEndPoint(MHD_Connection* connection) {
    const auto* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
    if (!info || !info->client_addr || info->client_addr->sa_family != AF_INET) return {};
    const auto& address = *reinterpret_cast<const sockaddr_in*>(info->client_addr);
    char text[INET_ADDRSTRLEN] = {};
    return fmt::format("{}:{}", ::inet_ntop(AF_INET, &address.sin_addr, text, sizeof text), ntohs(address.sin_port));
}

// The handler is given the path as it came, escaped.
std::size_t KeepEscaped(void*, MHD_Connection*, char* text) {
    return std::strlen(text);
}

// Most of what the library reports is a client that has gone or was turned away, which is no fault of the host.
void LogLibraryMessage(void*, const char* format, va_list arguments) {
    char text[512];
    std::vsnprintf(text, sizeof text, format, arguments);
    std::string_view line(text);
    while (line.ends_with('\n')) line.remove_suffix(1);
    EngineLog::Write(LogLevel::Warning, fmt::format("HTTP listener: {}", line));
}

MHD_Response* ResponseOf(HttpListenerResponse& answer) {
    MHD_Response* response = answer.File && answer.ContentLength > 0
                                 ? MHD_create_response_from_fd64(answer.ContentLength, answer.File.Release())
                                 : MHD_create_response_from_buffer(0, nullptr, MHD_RESPMEM_PERSISTENT);
    if (!response) return nullptr;
    if (!answer.ContentType.empty()) {
        MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, answer.ContentType.c_str());
    }
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONNECTION, "close");
    return response;
}

}  // namespace

class HttpListener::Server final {
public:
    Server(const std::string& address, int port, HttpListener::Handler handler) : handler(std::move(handler)) {
        FileDescriptor listening = Listen(address.empty() ? "0.0.0.0" : address, port);
        boundPort = ntohs(AddressOf(listening.Get()).sin_port);
        const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, MaxThreads);
        daemon = MHD_start_daemon(
            MHD_USE_EPOLL_INTERNAL_THREAD | MHD_USE_TURBO | MHD_USE_ERROR_LOG, 0, nullptr, nullptr, &OnRequest, this,
            MHD_OPTION_LISTEN_SOCKET, listening.Get(), MHD_OPTION_THREAD_POOL_SIZE, threads,
            MHD_OPTION_CONNECTION_LIMIT, MaxConnections, MHD_OPTION_PER_IP_CONNECTION_LIMIT, MaxConnectionsPerAddress,
            MHD_OPTION_CONNECTION_TIMEOUT, IdleTimeoutSeconds, MHD_OPTION_CONNECTION_MEMORY_LIMIT,
            ConnectionBufferBytes, MHD_OPTION_STRICT_FOR_CLIENT, -1, MHD_OPTION_UNESCAPE_CALLBACK, &KeepEscaped,
            nullptr, MHD_OPTION_EXTERNAL_LOGGER, &LogLibraryMessage, nullptr, MHD_OPTION_END);
        if (!daemon) throw std::runtime_error(fmt::format("Cannot serve HTTP on port {}", port));
        listening.Release();  // The library closes it when it stops.
    }

    ~Server() { MHD_stop_daemon(daemon); }

    int Port() const { return boundPort; }

private:
    // Called once the head has arrived, then for each piece of a body, which is read and dropped, and once more at
    // its end, when the answer goes out.
    static MHD_Result OnRequest(void* context, MHD_Connection* connection, const char* path, const char* method,
                                const char*, const char*, std::size_t* bodyBytes, void** request) {
        static int started;
        if (!*request) {
            *request = &started;
            return MHD_YES;
        }
        if (*bodyBytes != 0) {
            *bodyBytes = 0;
            return MHD_YES;
        }
        const auto& self = *static_cast<const Server*>(context);
        HttpListenerResponse answer;
        try {
            answer = self.handler({.Method = method, .Path = path, .RemoteEndPoint = RemoteEndPoint(connection)});
        } catch (const std::exception& error) {
            EngineLog::Write(LogLevel::Error, fmt::format("HTTP request failed: {}", error.what()));
            answer = {.StatusCode = 500};
        }
        MHD_Response* response = ResponseOf(answer);
        if (!response) return MHD_NO;
        const MHD_Result queued = MHD_queue_response(connection, answer.StatusCode, response);
        MHD_destroy_response(response);
        return queued;
    }

    const HttpListener::Handler handler;
    int boundPort = 0;
    MHD_Daemon* daemon = nullptr;
};

HttpListener::HttpListener(const std::string& address, int port, Handler handler)
    : server(std::make_unique<Server>(address, port, std::move(handler))) {}

HttpListener::~HttpListener() = default;

int HttpListener::Port() const {
    return server->Port();
}

}  // namespace corvane
