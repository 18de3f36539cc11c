#include "platform/http/http_listener.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <linux/sockios.h>
#include <microhttpd.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <utility>

#include "engine/log/engine_log.h"

namespace corvane {
namespace {

// The places are counted by address (HttpAdmission); the library's own count must never be what turns a headset
// away, and it divides this among its threads.
constexpr unsigned MaxConnections = 1 << 14;
// How often requests that take too long to arrive are looked for.
constexpr auto PatienceCheckPeriod = std::chrono::milliseconds(100);
constexpr auto OwnAddressesPeriod = std::chrono::seconds(1);
constexpr int MaxAcceptsAtOnce = 256;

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

// Most of what the library reports is a client that has gone or was turned away, which is no fault of the host. A
// stranger can make it report as fast as it can connect and close; a few lines a second tell as much, and the next line
// says how many were left out.
class LibraryMessages final {
public:
    static constexpr int PerSecond = 10;

    static void Log(void* context, const char* format, va_list arguments) {
        auto& self = *static_cast<LibraryMessages*>(context);
        int withheld = 0;
        {
            const std::scoped_lock lock(self.mutex);
            const auto now = std::chrono::steady_clock::now();
            if (now - self.secondStart >= std::chrono::seconds(1)) self.secondStart = now, self.inThisSecond = 0;
            if (++self.inThisSecond > PerSecond) {
                ++self.withheld;
                return;
            }
            withheld = std::exchange(self.withheld, 0);
        }
        char text[512];
        std::vsnprintf(text, sizeof text, format, arguments);
        std::string_view line(text);
        while (line.ends_with('\n')) line.remove_suffix(1);
        // Other devices cause them, so they give way to the application's own lines; they name no address, so they
        // stand with the strangers'.
        const EngineLog::OutsideCause cause("");
        EngineLog::Write(LogLevel::Warning,
                         withheld == 0 ? fmt::format("HTTP listener: {}", line)
                                       : fmt::format("HTTP listener: {} ({} more left out before)", line, withheld));
    }

private:
    std::mutex mutex;
    std::chrono::steady_clock::time_point secondStart;
    int inThisSecond = 0;
    int withheld = 0;
};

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

// A failed accept is told at once. While the same failure goes on, what follows is counted, and told in one line each
// time the fold has passed, and at the end; a while without it ends the fold.
class AcceptFailures final {
public:
    AcceptFailures(std::function<void(std::string_view)> log, std::chrono::seconds fold)
        : log(std::move(log)), fold(fold) {}

    void Failed(std::string failure, std::chrono::steady_clock::time_point now) {
        if (!text.empty() && failure == text) return void(++folded);
        Flush();
        text = std::move(failure);
        toldAt = now;
        Tell(text);
    }

    // Now and then, and once at the end without a time.
    void Flush(std::optional<std::chrono::steady_clock::time_point> now = {}) {
        if (now && *now - toldAt < fold) return;
        if (folded == 0) return text.clear();
        Tell(fmt::format("{} ({} more times)", text, std::exchange(folded, 0)));
        if (now) toldAt = *now;
    }

private:
    void Tell(std::string_view line) const {
        if (log) log(line);
    }

    const std::function<void(std::string_view)> log;
    const std::chrono::seconds fold;
    std::string text;
    std::chrono::steady_clock::time_point toldAt;
    int folded = 0;
};

}  // namespace

class HttpListener::Server final {
public:
    Server(const std::string& address, int port, HttpListener::Handler handler, HttpListener::Peers peers,
           const HttpListenerLimits& limits)
        : handler(std::move(handler)),
          standingOf(std::move(peers.StandingOf)),
          listOwnAddresses(std::move(peers.OwnAddresses)),
          limits(limits),
          acceptFailures(std::move(peers.OnAcceptFailure), limits.AcceptFailureFold),
          admission(limits),
          listening(Listen(address.empty() ? "0.0.0.0" : address, port)) {
        const sockaddr_in bound = AddressOf(listening.Get());
        boundPort = ntohs(bound.sin_port);
        ownAddresses = {htonl(INADDR_LOOPBACK), bound.sin_addr.s_addr};
        FindOwnAddresses();
        const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, limits.StrangerThreads);
        strangers = StartDaemon(MHD_USE_EPOLL_INTERNAL_THREAD | MHD_USE_TURBO, threads);
        show = StartDaemon(MHD_USE_THREAD_PER_CONNECTION | MHD_USE_POLL_INTERNAL_THREAD, 0);
        if (!strangers || !show) {
            StopDaemons();
            throw std::runtime_error(fmt::format("Cannot serve HTTP on port {}", port));
        }
        acceptor = std::jthread([this](const std::stop_token& stop) { AcceptAndWatch(stop); });
    }

    ~Server() {
        acceptor.request_stop();
        acceptor.join();
        StopDaemons();
        for (const Draining& answer : draining) DropQueued(answer.Socket.Get());
    }

    int Port() const { return boundPort; }

private:
    using Standing = HttpAdmission::Standing;
    using SteadyClock = std::chrono::steady_clock;

    struct Connection {
        std::uint32_t Address = 0;
        HttpAdmission::Standing Standing = HttpAdmission::Standing::Stranger;
        bool HasPlace = false;
        bool HasThread = false;
        int Socket = -1;
        SteadyClock::time_point Deadline;
        bool IsAnswered = false;
        bool IsCut = false;
        // The file that the answer sends, as it was when the answer began, while it is being sent.
        int File = -1;
        dev_t FileDevice = 0;
        ino_t FileNode = 0;
        std::int64_t Announced = 0;
        std::function<void(std::string_view)> OnCutShort;
    };

    struct Draining {
        FileDescriptor Socket;
        std::uint32_t Address = 0;
        HttpAdmission::Standing Standing = HttpAdmission::Standing::Stranger;
        int Queued = 0;
        SteadyClock::time_point ProgressAt;
    };

    // Only the acceptor asks, so the list needs no lock.
    Standing StandingOf(in_addr address) const {
        if (std::ranges::find(ownAddresses, address.s_addr) != ownAddresses.end()) return Standing::Own;
        const Standing standing = standingOf ? standingOf(TextOf(address)) : Standing::Stranger;
        return HttpAdmission::IsShowPeer(standing) ? standing : Standing::Stranger;
    }

    void FindOwnAddresses() {
        ownAddressesFoundAt = SteadyClock::now();
        if (!listOwnAddresses) return;
        std::vector<in_addr_t> found(ownAddresses.begin(), ownAddresses.begin() + 2);
        try {
            for (const std::string& text : listOwnAddresses()) {
                in_addr address{};
                if (::inet_pton(AF_INET, text.c_str(), &address) == 1) found.push_back(address.s_addr);
            }
        } catch (const std::exception&) {
            return;
        }
        ownAddresses = std::move(found);
    }

    // Where places are taken and given back, with the standing and the deadline that the acceptor gave the socket. The
    // acceptor only looks for room: a burst may all have seen some before the first of them arrives here, and those
    // beyond it are cut at once.
    static void OnConnection(void* context, MHD_Connection* connection, void**, MHD_ConnectionNotificationCode code) {
        auto& self = *static_cast<Server*>(context);
        const std::scoped_lock lock(self.mutex);
        if (code == MHD_CONNECTION_NOTIFY_CLOSED) {
            const auto found = self.connections.find(connection);
            if (found == self.connections.end()) return;
            if (found->second.HasPlace) self.admission.Give(found->second.Standing, found->second.Address);
            if (found->second.HasThread) self.GiveThread(found->second.Standing);
            self.connections.erase(found);
            return;
        }
        const auto* socket = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
        if (!socket) return;
        const auto accepted = self.accepted.find(socket->connect_fd);
        if (accepted == self.accepted.end()) return;
        Connection& entry = self.connections[connection] = accepted->second;
        self.accepted.erase(accepted);
        entry.HasPlace = self.admission.Take(entry.Standing, entry.Address);
        if (!entry.HasPlace) Cut(entry);
    }

    // An answer that went out whole may still lie in the system's send buffer, where a client that does not read leaves
    // it; it keeps its place until the client has it, or has taken none of it for the idle patience. Any other end
    // drops what is queued at once, rather than leaving the system to send it for minutes to a client that does not
    // read.
    static void OnCompleted(void* context, MHD_Connection* connection, void**, MHD_RequestTerminationCode end) {
        auto& self = *static_cast<Server*>(context);
        self.ForgetFile(connection);
        const auto* socket = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
        if (!socket) return;
        if (end != MHD_REQUEST_TERMINATED_COMPLETED_OK) return DropQueued(socket->connect_fd);
        int queued = 0;
        if (::ioctl(socket->connect_fd, SIOCOUTQ, &queued) != 0 || queued <= 0) return;
        const std::scoped_lock lock(self.mutex);
        const auto found = self.connections.find(connection);
        if (found == self.connections.end() || !found->second.HasPlace) return;
        FileDescriptor kept(::fcntl(socket->connect_fd, F_DUPFD_CLOEXEC, 0));
        if (!kept) return DropQueued(socket->connect_fd);
        ::shutdown(kept.Get(), SHUT_WR);
        found->second.HasPlace = false;
        self.draining.push_back({.Socket = std::move(kept),
                                 .Address = found->second.Address,
                                 .Standing = found->second.Standing,
                                 .Queued = queued,
                                 .ProgressAt = SteadyClock::now()});
    }

    // Makes the socket's close a reset, which drops what it still has queued.
    static void DropQueued(int socket) {
        const linger reset{.l_onoff = 1, .l_linger = 0};
        ::setsockopt(socket, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    }

    void Drain() {
        const std::scoped_lock lock(mutex);
        const auto now = SteadyClock::now();
        std::erase_if(draining, [&](Draining& answer) {
            int queued = 0;
            const bool isGone = ::ioctl(answer.Socket.Get(), SIOCOUTQ, &queued) != 0 || queued <= 0;
            if (!isGone && queued < answer.Queued) answer.Queued = queued, answer.ProgressAt = now;
            if (!isGone && now - answer.ProgressAt < limits.IdlePatience) return false;
            if (!isGone) DropQueued(answer.Socket.Get());
            admission.Give(answer.Standing, answer.Address);
            return true;
        });
    }

    // The library has no call that closes a connection from outside; a socket shut down in both directions makes it
    // close the connection itself. The socket stays open until the library has told of the end, under the same lock.
    static void Cut(Connection& connection) {
        ::shutdown(connection.Socket, SHUT_RDWR);
        connection.IsCut = true;
    }

    // The show's own devices are few and known, and each of their connections gets a thread of its own, which sends a
    // file in large pieces; strangers share a few threads, so that however many come they cost no more.
    MHD_Daemon* StartDaemon(unsigned mode, unsigned threads) {
        const MHD_OptionItem options[] = {
            {MHD_OPTION_CONNECTION_LIMIT, MaxConnections, nullptr},
            {MHD_OPTION_CONNECTION_TIMEOUT, static_cast<intptr_t>(limits.IdlePatience.count()), nullptr},
            {MHD_OPTION_CONNECTION_MEMORY_LIMIT, static_cast<intptr_t>(limits.RequestHeadBytes), nullptr},
            {MHD_OPTION_STRICT_FOR_CLIENT, -1, nullptr},
            {MHD_OPTION_UNESCAPE_CALLBACK, reinterpret_cast<intptr_t>(&KeepEscaped), nullptr},
            {MHD_OPTION_NOTIFY_CONNECTION, reinterpret_cast<intptr_t>(&OnConnection), this},
            {MHD_OPTION_NOTIFY_COMPLETED, reinterpret_cast<intptr_t>(&OnCompleted), this},
            {threads > 1 ? MHD_OPTION_THREAD_POOL_SIZE : MHD_OPTION_END, threads, nullptr},
            {MHD_OPTION_END, 0, nullptr},
        };
        // The logger comes first, so that it hears about every option after it.
        return MHD_start_daemon(mode | MHD_USE_NO_LISTEN_SOCKET | MHD_USE_ITC | MHD_USE_ERROR_LOG, 0, nullptr, nullptr,
                                &OnRequest, this, MHD_OPTION_EXTERNAL_LOGGER, &LibraryMessages::Log, &libraryMessages,
                                MHD_OPTION_ARRAY, options, MHD_OPTION_END);
    }

    void StopDaemons() {
        for (MHD_Daemon* daemon : {strangers, show}) {
            if (daemon) MHD_stop_daemon(daemon);
        }
    }

    // Takes the connections that have room, each to its daemon, and cuts requests that take too long to arrive.
    void AcceptAndWatch(const std::stop_token& stop) {
        pollfd waiting{.fd = listening.Get(), .events = POLLIN};
        while (!stop.stop_requested()) {
            if (::poll(&waiting, 1, static_cast<int>(PatienceCheckPeriod.count())) > 0) AcceptWaiting();
            CutLateRequests();
            Drain();
            const auto now = SteadyClock::now();
            acceptFailures.Flush(now);
            if (now - ownAddressesFoundAt >= OwnAddressesPeriod) FindOwnAddresses();
        }
        acceptFailures.Flush();
    }

    // Under the lock.
    bool TakeThread(Standing standing) {
        if (standing == Standing::Own) return true;
        if (!HttpAdmission::IsShowPeer(standing) || threadsHeld >= limits.ShowPeerThreads) return false;
        if (standing == Standing::ShowPeer && unrememberedThreadsHeld >= limits.ShowPeerThreads / 2) return false;
        ++threadsHeld;
        unrememberedThreadsHeld += standing == Standing::ShowPeer;
        return true;
    }

    void GiveThread(Standing standing) {
        if (!HttpAdmission::IsShowPeer(standing)) return;
        --threadsHeld;
        unrememberedThreadsHeld -= standing == Standing::ShowPeer;
    }

    int SendBufferOf(Standing standing) const {
        switch (standing) {
            case Standing::Own: return limits.OwnSendBufferBytes;
            case Standing::Remembered:
            case Standing::ShowPeer: return limits.ShowPeerSendBufferBytes;
            case Standing::Stranger: return limits.StrangerSendBufferBytes;
        }
        return limits.StrangerSendBufferBytes;
    }

    void AcceptWaiting() {
        // A bounded batch, so that a flood of connections does not keep late requests from being cut.
        for (int batch = 0; batch < MaxAcceptsAtOnce; ++batch) {
            sockaddr_in remote{};
            socklen_t size = sizeof remote;
            const int socket =
                ::accept4(listening.Get(), reinterpret_cast<sockaddr*>(&remote), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (socket < 0) {
                const int reason = errno;
                if (reason == EAGAIN || reason == EWOULDBLOCK || reason == EINTR) return;
                acceptFailures.Failed(
                    fmt::format("Cannot accept a connection on port {}: {}", boundPort, std::strerror(reason)),
                    SteadyClock::now());
                // Out of files or memory: the waiting connections stay queued until some are closed.
                if (reason == EMFILE || reason == ENFILE || reason == ENOBUFS || reason == ENOMEM)
                    std::this_thread::sleep_for(PatienceCheckPeriod);
                return;
            }
            const Standing standing = StandingOf(remote.sin_addr);
            bool hasRoom = false, getsThread = false;
            {
                const std::scoped_lock lock(mutex);
                hasRoom = admission.HasRoom(standing, remote.sin_addr.s_addr);
                // Counted from here, so that a burst does not start more threads than the bound before they report.
                getsThread = hasRoom && TakeThread(standing);
                if (hasRoom) {
                    const auto patience =
                        standing == Standing::Stranger ? limits.StrangerPatience : limits.ShowPatience;
                    accepted[socket] = {.Address = remote.sin_addr.s_addr,
                                        .Standing = standing,
                                        .HasThread = getsThread,
                                        .Socket = socket,
                                        .Deadline = SteadyClock::now() + patience};
                }
            }
            if (!hasRoom) {
                ::close(socket);
                continue;
            }
            // Set before anything is sent, and never grown by the system, so that what all connections may hold
            // queued is bounded (HttpListenerLimits::SendBufferBound).
            const int sendBuffer = SendBufferOf(standing);
            ::setsockopt(socket, SOL_SOCKET, SO_SNDBUF, &sendBuffer, sizeof sendBuffer);
            // The library closes the socket itself if it cannot take it.
            if (MHD_add_connection(getsThread ? show : strangers, socket, reinterpret_cast<const sockaddr*>(&remote),
                                   size) != MHD_YES) {
                // Unless the library had already taken it, and so tells of its end.
                const std::scoped_lock lock(mutex);
                if (accepted.erase(socket) != 0 && getsThread) GiveThread(standing);
            }
        }
    }

    // Also cuts answers whose file has become shorter than announced: the system would find nothing more to send and
    // the library wait for it without end.
    void CutLateRequests() {
        std::vector<std::pair<std::function<void(std::string_view)>, std::string>> cutShort;
        {
            const std::scoped_lock lock(mutex);
            const auto now = SteadyClock::now();
            for (auto& [_, connection] : connections) {
                if (!connection.IsAnswered && !connection.IsCut && now >= connection.Deadline) Cut(connection);
                if (connection.File < 0 || connection.IsCut) continue;
                if (auto failure = ShortFile(connection)) {
                    Cut(connection);
                    cutShort.emplace_back(std::move(connection.OnCutShort), std::move(*failure));
                }
            }
        }
        for (const auto& [tell, failure] : cutShort) {
            if (tell) tell(failure);
        }
    }

    // The library closes the file once the answer has ended, and the number may then name another file; only the same
    // file is judged.
    static std::optional<std::string> ShortFile(const Connection& connection) {
        struct stat status{};
        if (::fstat(connection.File, &status) != 0 || status.st_dev != connection.FileDevice ||
            status.st_ino != connection.FileNode || status.st_size >= connection.Announced) {
            return std::nullopt;
        }
        return fmt::format("The file ended after {} of the {} bytes announced", status.st_size, connection.Announced);
    }

    // The answer has ended, whatever happens to its file from now on.
    void ForgetFile(MHD_Connection* connection) {
        const std::scoped_lock lock(mutex);
        const auto found = connections.find(connection);
        if (found != connections.end()) found->second.File = -1;
    }

    void WatchFile(MHD_Connection* connection, HttpListenerResponse& answer) {
        struct stat status{};
        if (::fstat(answer.File.Get(), &status) != 0) return;
        const std::scoped_lock lock(mutex);
        const auto found = connections.find(connection);
        if (found == connections.end()) return;
        Connection& entry = found->second;
        entry.File = answer.File.Get();
        entry.FileDevice = status.st_dev;
        entry.FileNode = status.st_ino;
        entry.Announced = answer.ContentLength;
        entry.OnCutShort = std::move(answer.OnCutShort);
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
        if (answer.File && answer.ContentLength > 0) self.WatchFile(connection, answer);
        MHD_Response* response = ResponseOf(answer);
        if (!response) return MHD_NO;
        const MHD_Result queued = MHD_queue_response(connection, answer.StatusCode, response);
        MHD_destroy_response(response);
        return queued;
    }

    const HttpListener::Handler handler;
    const HttpListener::PeerFilter standingOf;
    const std::function<std::vector<std::string>()> listOwnAddresses;
    const HttpListenerLimits limits;
    int boundPort = 0;
    // Loopback and the bound address first, then those that the device lists.
    std::vector<in_addr_t> ownAddresses;
    SteadyClock::time_point ownAddressesFoundAt;
    AcceptFailures acceptFailures;
    LibraryMessages libraryMessages;
    std::mutex mutex;
    HttpAdmission admission;
    // Taken by the acceptor, until the library tells that it has the connection.
    std::unordered_map<int, Connection> accepted;
    std::unordered_map<MHD_Connection*, Connection> connections;
    // Answers that went out whole, still queued for their clients, each holding its place.
    std::vector<Draining> draining;
    // The headsets' connections with threads of their own, and of those, the connections of headsets not remembered.
    int threadsHeld = 0;
    int unrememberedThreadsHeld = 0;
    FileDescriptor listening;
    MHD_Daemon* strangers = nullptr;
    MHD_Daemon* show = nullptr;
    std::jthread acceptor;
};

HttpListener::HttpListener(const std::string& address, int port, Handler handler, Peers peers,
                           const HttpListenerLimits& limits)
    : server(std::make_unique<Server>(address, port, std::move(handler), std::move(peers), limits)) {}

HttpListener::~HttpListener() = default;

int HttpListener::Port() const {
    return server->Port();
}

}  // namespace corvane
