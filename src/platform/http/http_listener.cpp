#include "platform/http/http_listener.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <microhttpd.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>
#include <unordered_map>

#include "engine/log/engine_log.h"

namespace corvane {
namespace {

// One thread for each core serves every connection: each waits on many at once and sends files by sendfile.
constexpr unsigned MaxThreads = 16;
// The places are counted by address (HttpAdmission); the library's own count must never be what turns a headset
// away, and it divides this among its threads.
constexpr unsigned MaxConnections = 1 << 14;
// Long enough for a headset that walks out of the Wi-Fi's reach and back during a download.
constexpr unsigned IdleTimeoutSeconds = 60;
// How often requests that take too long to arrive are looked for.
constexpr auto PatienceCheckPeriod = std::chrono::milliseconds(100);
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

const sockaddr_in* RemoteAddressOf(MHD_Connection* connection) {
    const auto* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
    if (!info || !info->client_addr || info->client_addr->sa_family != AF_INET) return nullptr;
    return reinterpret_cast<const sockaddr_in*>(info->client_addr);
}

std::string TextOf(in_addr address) {
    char text[INET_ADDRSTRLEN] = {};
    return ::inet_ntop(AF_INET, &address, text, sizeof text);
}

std::string RemoteEndPoint(MHD_Connection* connection) {
    const sockaddr_in* address = RemoteAddressOf(connection);
    return address ? fmt::format("{}:{}", TextOf(address->sin_addr), ntohs(address->sin_port)) : std::string();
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
    Server(const std::string& address, int port, HttpListener::Handler handler, HttpListener::PeerFilter isShowPeer,
           const HttpListenerLimits& limits)
        : handler(std::move(handler)),
          isShowPeer(std::move(isShowPeer)),
          patience(limits.RequestPatience),
          admission(limits) {
        FileDescriptor listening = Listen(address.empty() ? "0.0.0.0" : address, port);
        const sockaddr_in bound = AddressOf(listening.Get());
        boundPort = ntohs(bound.sin_port);
        ownAddress = bound.sin_addr.s_addr;
        const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, MaxThreads);
        // The logger comes first, so that it hears about every option after it.
        daemon = MHD_start_daemon(MHD_USE_EPOLL_INTERNAL_THREAD | MHD_USE_TURBO | MHD_USE_ERROR_LOG, 0, &OnAccept, this,
                                  &OnRequest, this, MHD_OPTION_EXTERNAL_LOGGER, &LogLibraryMessage, nullptr,
                                  MHD_OPTION_LISTEN_SOCKET, listening.Get(), MHD_OPTION_THREAD_POOL_SIZE, threads,
                                  MHD_OPTION_CONNECTION_LIMIT, MaxConnections, MHD_OPTION_PER_IP_CONNECTION_LIMIT,
                                  static_cast<unsigned>(limits.PlacesPerAddress), MHD_OPTION_CONNECTION_TIMEOUT,
                                  IdleTimeoutSeconds, MHD_OPTION_CONNECTION_MEMORY_LIMIT, ConnectionBufferBytes,
                                  MHD_OPTION_STRICT_FOR_CLIENT, -1, MHD_OPTION_UNESCAPE_CALLBACK, &KeepEscaped, nullptr,
                                  MHD_OPTION_NOTIFY_CONNECTION, &OnConnection, this, MHD_OPTION_END);
        if (!daemon) throw std::runtime_error(fmt::format("Cannot serve HTTP on port {}", port));
        listening.Release();  // The library closes it when it stops.
        patienceWatch = std::jthread([this](const std::stop_token& stop) { CutLateRequests(stop); });
    }

    ~Server() {
        patienceWatch.request_stop();
        patienceWatch.join();
        MHD_stop_daemon(daemon);
    }

    int Port() const { return boundPort; }

private:
    using Standing = HttpAdmission::Standing;
    using SteadyClock = std::chrono::steady_clock;

    struct Connection {
        std::uint32_t Address = 0;
        HttpAdmission::Standing Standing = HttpAdmission::Standing::Stranger;
        bool HasPlace = false;
        int Socket = -1;
        SteadyClock::time_point Deadline;
        bool IsAnswered = false;
        bool IsCut = false;
    };

    Standing StandingOf(in_addr address) const {
        if (address.s_addr == htonl(INADDR_LOOPBACK) || address.s_addr == ownAddress) return Standing::Own;
        return isShowPeer && isShowPeer(TextOf(address)) ? Standing::ShowPeer : Standing::Stranger;
    }

    // Turns a connection away before the library spends anything on it.
    static MHD_Result OnAccept(void* context, const sockaddr* address, socklen_t) {
        auto& self = *static_cast<Server*>(context);
        if (address->sa_family != AF_INET) return MHD_NO;
        const in_addr remote = reinterpret_cast<const sockaddr_in*>(address)->sin_addr;
        const Standing standing = self.StandingOf(remote);
        const std::scoped_lock lock(self.mutex);
        return self.admission.HasRoom(standing, remote.s_addr) ? MHD_YES : MHD_NO;
    }

    // Where places are taken and given back: threads that accept at the same moment may each have seen room.
    static void OnConnection(void* context, MHD_Connection* connection, void**, MHD_ConnectionNotificationCode code) {
        auto& self = *static_cast<Server*>(context);
        if (code == MHD_CONNECTION_NOTIFY_CLOSED) {
            const std::scoped_lock lock(self.mutex);
            const auto found = self.connections.find(connection);
            if (found == self.connections.end()) return;
            if (found->second.HasPlace) self.admission.Give(found->second.Standing, found->second.Address);
            self.connections.erase(found);
            return;
        }
        const sockaddr_in* remote = RemoteAddressOf(connection);
        const auto* socket = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
        if (!remote || !socket) return;
        const Standing standing = self.StandingOf(remote->sin_addr);
        const std::scoped_lock lock(self.mutex);
        Connection& entry = self.connections[connection];
        entry = {.Address = remote->sin_addr.s_addr,
                 .Standing = standing,
                 .HasPlace = self.admission.Take(standing, remote->sin_addr.s_addr),
                 .Socket = socket->connect_fd,
                 .Deadline = SteadyClock::now() + self.patience};
        if (!entry.HasPlace) Cut(entry);
    }

    // The library has no call that closes a connection from outside; a socket shut down in both directions makes it
    // close the connection itself. The socket stays open until the library has told of the end, under the same lock.
    static void Cut(Connection& connection) {
        ::shutdown(connection.Socket, SHUT_RDWR);
        connection.IsCut = true;
    }

    void CutLateRequests(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        while (!patienceChecks.wait_for(lock, stop, PatienceCheckPeriod, [&] { return stop.stop_requested(); })) {
            const auto now = SteadyClock::now();
            for (auto& [_, connection] : connections) {
                if (!connection.IsAnswered && !connection.IsCut && now >= connection.Deadline) Cut(connection);
            }
        }
    }

    // Whether the connection may still be answered; from then on no deadline applies.
    bool Answer(MHD_Connection* connection) {
        const std::scoped_lock lock(mutex);
        const auto found = connections.find(connection);
        if (found == connections.end()) return true;
        if (found->second.IsCut) return false;
        found->second.IsAnswered = true;
        return true;
    }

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
        auto& self = *static_cast<Server*>(context);
        if (!self.Answer(connection)) return MHD_NO;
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
    const HttpListener::PeerFilter isShowPeer;
    const std::chrono::milliseconds patience;
    int boundPort = 0;
    in_addr_t ownAddress = 0;
    std::mutex mutex;
    std::condition_variable_any patienceChecks;
    HttpAdmission admission;
    std::unordered_map<MHD_Connection*, Connection> connections;
    MHD_Daemon* daemon = nullptr;
    std::jthread patienceWatch;
};

HttpListener::HttpListener(const std::string& address, int port, Handler handler, PeerFilter isShowPeer,
                           const HttpListenerLimits& limits)
    : server(std::make_unique<Server>(address, port, std::move(handler), std::move(isShowPeer), limits)) {}

HttpListener::~HttpListener() = default;

int HttpListener::Port() const {
    return server->Port();
}

}  // namespace corvane
