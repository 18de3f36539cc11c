#include "platform/http/http_listener.h"

#include <fmt/format.h>
#include <httplib.h>
#include <sys/sendfile.h>

#include <condition_variable>
#include <deque>
#include <thread>

namespace corvane {
namespace {

constexpr std::size_t MaxWorkers = 512;
constexpr std::size_t MaxHeadBytes = 32 << 10;
constexpr std::size_t MaxIgnoredBodyBytes = 16 << 20;
constexpr std::chrono::seconds ReadTimeout{5};
// Long enough for a headset that walks out of the Wi-Fi's reach and back.
constexpr std::chrono::seconds WriteTimeout{60};

// A connection occupies its worker for as long as the download lasts, so the pool grows with the demand.
class GrowingPool final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> job) override {
        const std::lock_guard lock(mutex);
        jobs.push_back(std::move(job));
        if (jobs.size() > idleWorkers && workers.size() < MaxWorkers) {
            workers.emplace_back([this](std::stop_token stop) { Work(stop); });
        }
        hasJobs.notify_one();
    }

    void shutdown() override { workers.clear(); }

private:
    void Work(std::stop_token stop) {
        std::unique_lock lock(mutex);
        while (true) {
            ++idleWorkers;
            if (!hasJobs.wait(lock, stop, [this] { return !jobs.empty(); })) return;
            --idleWorkers;
            const auto job = std::move(jobs.front());
            jobs.pop_front();
            lock.unlock();
            job();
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
        const int on = 1;  // Small chunks are gathered into full segments; closing sends the last one.
        ::setsockopt(handle, IPPROTO_TCP, TCP_CORK, &on, sizeof on);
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
        sockaddr_in address{};
        socklen_t size = sizeof address;
        query(handle, reinterpret_cast<sockaddr*>(&address), &size);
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

class HttpListener::Server final : public httplib::Server {
public:
    Server(const std::string& address, int requestedPort, HttpListener::Handler handler) : handler(std::move(handler)) {
        new_task_queue = [] { return new GrowingPool; };
        set_read_timeout(ReadTimeout);
        set_write_timeout(WriteTimeout);
        Bind(address.empty() ? "0.0.0.0" : address, requestedPort);
        acceptor = std::jthread([this] { listen_after_bind(); });
    }

    // Not stop(), which does nothing while the acceptor is still starting.
    ~Server() override {
        const socket_t listening = svr_sock_.exchange(INVALID_SOCKET);
        stopping.request_stop();
        ::shutdown(listening, SHUT_RDWR);
        acceptor.join();
        ::close(listening);
    }

    int Port() const { return port; }

private:
    void Bind(const std::string& address, int requestedPort) {
        set_address_family(AF_INET);
        // The default, SO_REUSEPORT, would let a second server share the port unnoticed.
        set_socket_options([](socket_t socket) {
            const int on = 1;
            ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        port = requestedPort == 0                     ? bind_to_any_port(address)
               : bind_to_port(address, requestedPort) ? requestedPort
                                                      : -1;
        if (port < 0) {
            const int reason = errno;
            throw std::system_error(reason, std::generic_category(),
                                    fmt::format("Cannot listen on {}:{}", address, requestedPort));
        }
        ::listen(svr_sock_, SOMAXCONN);  // httplib's backlog of 5 would turn away headsets that start together.
    }

    bool process_and_close_socket(socket_t socket) override {
        {
            const std::stop_callback cut(stopping.get_token(), [socket] { ::shutdown(socket, SHUT_RDWR); });
            Connection connection(socket);
            if (connection.ReadHead()) {
                Responder().Respond(connection, handler);
                connection.WaitForClientToClose();
            }
        }
        return ::close(socket) == 0;
    }

    HttpListener::Handler handler;
    int port = 0;
    std::stop_source stopping;
    std::jthread acceptor;
};

HttpListener::HttpListener(const std::string& address, int port, Handler handler)
    : server(std::make_unique<Server>(address, port, std::move(handler))) {}

HttpListener::~HttpListener() = default;

int HttpListener::Port() const {
    return server->Port();
}

}  // namespace corvane
