#include "platform/http/http_listener.h"

#include <fmt/format.h>
#include <httplib.h>
#include <sys/sendfile.h>

#include <condition_variable>
#include <deque>
#include <thread>

#include "engine/log/engine_log.h"

namespace corvane {
namespace {

constexpr std::size_t MaxWorkers = 512;
constexpr std::size_t MaxHeadBytes = 32 << 10;
constexpr std::size_t MaxIgnoredBodyBytes = 16 << 20;
constexpr std::chrono::milliseconds AcceptRetryPause{250};
constexpr timeval ReadTimeout{.tv_sec = 5};
// Long enough for a headset that walks out of the Wi-Fi's reach and back.
constexpr timeval WriteTimeout{.tv_sec = 60};

void SetOption(int socket, int level, int option, const auto& value) {
    ::setsockopt(socket, level, option, &value, sizeof value);
}

sockaddr_in AddressOf(int socket, decltype(::getpeername) query) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    query(socket, reinterpret_cast<sockaddr*>(&address), &size);
    return address;
}

FileDescriptor Listen(const std::string& host, int port) {
    FileDescriptor socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    SetOption(socket.Get(), SOL_SOCKET, SO_REUSEADDR, 1);
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {::inet_addr(host.c_str())}};
    if (::bind(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(socket.Get(), SOMAXCONN) != 0) {
        const int reason = errno;
        throw std::system_error(reason, std::generic_category(), fmt::format("Cannot listen on {}:{}", host, port));
    }
    return socket;
}

// A connection occupies its worker for as long as the download lasts, so the pool grows with the demand.
class GrowingPool final {
public:
    void Run(std::function<void()> job) {
        const std::lock_guard lock(mutex);
        jobs.push_back(std::move(job));
        if (jobs.size() > idleWorkers && workers.size() < MaxWorkers) {
            workers.emplace_back([this](std::stop_token stop) { Work(stop); });
        }
        hasJobs.notify_one();
    }

private:
    void Work(std::stop_token stop) {
        std::unique_lock lock(mutex);
        while (true) {
            ++idleWorkers;
            if (!hasJobs.wait(lock, stop, [this] { return !jobs.empty(); })) return;
            --idleWorkers;
            auto job = std::move(jobs.front());
            jobs.pop_front();
            lock.unlock();
            RunGuarded(std::exchange(job, {}));
            lock.lock();
        }
    }

    std::mutex mutex;
    std::condition_variable_any hasJobs;
    std::deque<std::function<void()>> jobs;
    std::size_t idleWorkers = 0;
    std::vector<std::jthread> workers;
};

// Shows httplib only the request line, as a GET or a HEAD. Given the rest, it would refuse unfamiliar methods, answer
// "Range" by itself and read headers of any length.
class Connection final : public httplib::Stream {
public:
    explicit Connection(socket_t handle) : handle(handle) {
        SetOption(handle, SOL_SOCKET, SO_RCVTIMEO, ReadTimeout);
        SetOption(handle, SOL_SOCKET, SO_SNDTIMEO, WriteTimeout);
        // Small chunks are gathered into full segments; closing sends the last one.
        SetOption(handle, IPPROTO_TCP, TCP_CORK, 1);
    }

    bool ReadHead() {
        std::string head;
        while (head.find("\r\n\r\n") == head.npos) {
            if (head.size() > MaxHeadBytes || !ReceiveInto(head)) return false;
        }
        const std::string line = head.substr(0, head.find("\r\n"));
        method = line.substr(0, line.find(' '));
        unread = (method == "HEAD" ? "HEAD" : "GET") + line.substr(method.size()) + "\r\n\r\n";
        return true;
    }

    // SIGPIPE, which this would raise for a client that has left, is ignored by every httplib server.
    void SendFile(const HttpListenerResponse& response) {
        for (std::int64_t remaining = response.ContentLength; remaining > 0;) {
            const auto chunk = std::min(remaining, response.ChunkBytes);
            const ssize_t count = TEMP_FAILURE_RETRY(::sendfile(handle, response.File.Get(), nullptr, chunk));
            if (count <= 0) {
                if ((count == 0 || errno == EIO) && response.OnReadError) {
                    response.OnReadError(count == 0 ? "The file has shrunk" : "The file cannot be read");
                }
                return;
            }
            remaining -= count;
        }
    }

    // Closing a socket that holds unread bytes resets the connection, and the client loses the end of the response.
    void WaitForClientToClose() {
        ::shutdown(handle, SHUT_WR);
        std::string ignored;
        for (std::size_t total = 0; total < MaxIgnoredBodyBytes && ReceiveInto(ignored); ignored.clear()) {
            total += ignored.size();
        }
    }

    const std::string& Method() const { return method; }

    bool is_readable() const override { return position < unread.size(); }
    bool is_writable() const override { return true; }
    socket_t socket() const override { return handle; }

    ssize_t read(char* data, std::size_t size) override {
        const auto count = unread.copy(data, size, position);
        position += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* data, std::size_t size) override {
        return TEMP_FAILURE_RETRY(::send(handle, data, size, MSG_NOSIGNAL));
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { EndPoint(::getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { EndPoint(::getsockname, ip, port); }

private:
    bool ReceiveInto(std::string& bytes) {
        char buffer[4096];
        const ssize_t count = TEMP_FAILURE_RETRY(::recv(handle, buffer, sizeof buffer, 0));
        if (count > 0) bytes.append(buffer, count);
        return count > 0;
    }

    void EndPoint(decltype(::getpeername) query, std::string& ip, int& port) const {
        const sockaddr_in address = AddressOf(handle, query);
        char text[INET_ADDRSTRLEN] = {};
        ip = ::inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
        port = ntohs(address.sin_port);
    }

    socket_t handle;
    std::string method;
    std::string unread;
    std::size_t position = 0;
};

// Has httplib parse the request and write the head of the answer. It could not send a file without copying it.
class Responder final : private httplib::Server {
public:
    void Respond(Connection& connection, const HttpListener::Handler& handler) {
        HttpListenerResponse answer;
        set_pre_routing_handler([&](const httplib::Request& request, httplib::Response& response) {
            answer = handler({.Method = connection.Method(),
                              .Path = request.target.substr(0, request.target.find('?')),
                              .RemoteEndPoint = fmt::format("{}:{}", request.remote_addr, request.remote_port)});
            response.status = answer.StatusCode;
            response.set_header("Content-Length", std::to_string(answer.ContentLength));
            if (!answer.ContentType.empty()) response.set_header("Content-Type", answer.ContentType);
            return HandlerResponse::Handled;
        });
        bool closed = false;
        if (process_request(connection, true, closed, {}) && connection.Method() != "HEAD") connection.SendFile(answer);
    }
};

}  // namespace

// Accepts by itself: httplib's loop would end for good, and without a word, at the first connection that fails.
class HttpListener::Server final {
public:
    Server(const std::string& address, int port, HttpListener::Handler handler)
        : handler(std::move(handler)),
          listening(Listen(address.empty() ? "0.0.0.0" : address, port)),
          acceptor([this](std::stop_token stop) { Accept(stop); }) {}

    int Port() const { return ntohs(AddressOf(listening.Get(), ::getsockname).sin_port); }

private:
    void Accept(std::stop_token stop) {
        const std::stop_callback wake(stop, [this] { ::shutdown(listening.Get(), SHUT_RDWR); });
        GrowingPool pool;
        while (!stop.stop_requested()) {
            try {
                const auto socket =
                    std::make_shared<FileDescriptor>(::accept4(listening.Get(), nullptr, nullptr, SOCK_CLOEXEC));
                if (!*socket) throw std::system_error(errno, std::generic_category());
                pool.Run([this, socket, stop] { Serve(socket->Get(), stop); });
            } catch (const std::exception& error) {
                if (stop.stop_requested()) return;
                EngineLog::Write(LogType::Error, fmt::format("Cannot accept an HTTP connection: {}", error.what()));
                std::this_thread::sleep_for(AcceptRetryPause);
            }
        }
    }

    void Serve(int socket, std::stop_token stop) const {
        const std::stop_callback cut(stop, [socket] { ::shutdown(socket, SHUT_RDWR); });
        ServeHttpConnection(socket, handler);
    }

    const HttpListener::Handler handler;
    const FileDescriptor listening;
    std::jthread acceptor;
};

void ServeHttpConnection(int socket, const HttpListener::Handler& handler) {
    Connection connection(socket);
    if (!connection.ReadHead()) return;
    Responder().Respond(connection, handler);
    connection.WaitForClientToClose();
}

HttpListener::HttpListener(const std::string& address, int port, Handler handler)
    : server(std::make_unique<Server>(address, port, std::move(handler))) {}

HttpListener::~HttpListener() = default;

int HttpListener::Port() const {
    return server->Port();
}

}  // namespace corvane
