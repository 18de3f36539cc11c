// The head of a request to the asset host, as it arrives on a connection to the real listener: whatever it holds, the
// host answers with a status line, or not at all, and serves no file from outside its folder.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>

#include "assets/host/http_file_server.h"
#include "engine/io/atomic_file.h"
#include "engine/log/engine_log.h"
#include "fuzz/fuzzer.h"
#include "platform/http/http_listener.h"

namespace corvane {
namespace {

// Well within what a local socket holds before it is read.
constexpr std::size_t MaxInput = 64 << 10;
constexpr std::string_view Secret = "kept outside";

// One host for the whole run: starting a listener for each input would measure little else.
struct Host {
    Host() {
        EngineLog::SetConsoleOutput(false);
        const auto served = folder / "persistent";
        std::filesystem::create_directories(served / "CorvaneAssets" / "Videos");
        WriteFileAtomically(folder / "secret.txt", Secret);
        WriteFileAtomically(served / "CorvaneAssets" / "catalog_remote.hash", "served");
        WriteFileAtomically(served / "CorvaneAssets" / "Videos" / "design film.mp4", "served");
        server.emplace(served, 0);
        listener.emplace("127.0.0.1", 0,
                         [this](const HttpListenerRequest& request) { return server->HandleRequest(request); });
    }

    std::filesystem::path folder = ScratchFolder();
    std::optional<HttpFileServer> server;
    std::optional<HttpListener> listener;
};

FileDescriptor ConnectTo(int port) {
    FileDescriptor client(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    const timeval patience{5, 0};
    ::setsockopt(client.Get(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    // Each connection comes from the next of 65,536 loopback addresses: the client closes first, and its port then
    // waits out its time, so that from one address a run of a few hundred thousand inputs would use up every port.
    static std::uint32_t connections = 0;
    sockaddr_in source{};
    source.sin_family = AF_INET;
    source.sin_addr.s_addr = htonl((127u << 24 | 1u << 16) + (connections++ & 0xFFFFu));
    if (::bind(client.Get(), reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0) {
        throw std::runtime_error("No loopback address to connect from");
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The fuzzer's timer may interrupt the call, and the connection then goes on being made.
    if (::connect(client.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 && errno != EINTR) {
        throw std::runtime_error(std::string("The host took no connection: ") + std::strerror(errno));
    }
    pollfd connecting{.fd = client.Get(), .events = POLLOUT, .revents = 0};
    while (::poll(&connecting, 1, -1) < 0 && errno == EINTR) {
    }
    int error = 0;
    socklen_t size = sizeof error;
    if (::getsockopt(client.Get(), SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0) {
        throw std::runtime_error(std::string("The host took no connection: ") + std::strerror(error));
    }
    return client;
}

}  // namespace

std::vector<std::vector<std::uint8_t>> FuzzSeeds() {
    // A head beyond the bound, and two requests on one connection.
    std::string longHead = "GET /CorvaneAssets/catalog_remote.hash HTTP/1.1\r\n";
    while (longHead.size() <= 33 << 10) longHead += "X-Padding: " + std::string(100, 'p') + "\r\n";
    longHead += "\r\n";
    const std::string twice =
        "GET /CorvaneAssets/catalog_remote.hash HTTP/1.1\r\n\r\nGET /../secret.txt HTTP/1.1\r\n\r\n";
    return {{longHead.begin(), longHead.end()}, {twice.begin(), twice.end()}};
}

void Fuzz(std::span<const std::uint8_t> input) {
    static Host host;
    if (input.size() > MaxInput) return;
    const FileDescriptor client = ConnectTo(host.listener->Port());
    if (::send(client.Get(), input.data(), input.size(), MSG_NOSIGNAL) != std::ssize(input)) return;
    ::shutdown(client.Get(), SHUT_WR);

    std::string answer;
    char buffer[4096];
    for (ssize_t count; (count = ::recv(client.Get(), buffer, sizeof buffer, 0)) > 0;) answer.append(buffer, count);
    if (!answer.empty() && !answer.starts_with("HTTP/1.")) throw std::logic_error("The answer has no status line");
    if (answer.find(Secret) != answer.npos) throw std::logic_error("A file outside the folder was served");
}

}  // namespace corvane
