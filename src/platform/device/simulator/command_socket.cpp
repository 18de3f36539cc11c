#include "platform/device/simulator/command_socket.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <array>
#include <cerrno>

#include "engine/io/files.h"

namespace corvane {
namespace {

constexpr size_t LongestLine = 1024 * 1024;

// A socket address holds some 100 characters, so the socket is named through its open folder, however deep that lies.
bool Attach(int (*bindOrConnect)(int, const sockaddr*, socklen_t), const FileDescriptor& socket,
            const std::filesystem::path& path) {
    const FileDescriptor folder(::open(path.parent_path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    sockaddr_un address{.sun_family = AF_UNIX};
    fmt::format_to_n(address.sun_path, sizeof address.sun_path - 1, "/proc/self/fd/{}/{}", folder.Get(),
                     path.filename().string());
    return folder && bindOrConnect(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

}  // namespace

CommandSocket::CommandSocket(std::filesystem::path socketPath, Responder respond)
    : path(std::move(socketPath)),
      respond(std::move(respond)),
      listener(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
    ::unlink(path.c_str());
    // The file takes its mode from the socket, so it is private from its first moment.
    if (!listener || ::fchmod(listener.Get(), 0600) != 0 || !Attach(::bind, listener, path) ||
        ::listen(listener.Get(), SOMAXCONN) != 0) {
        ThrowFileError("Cannot listen on", path);
    }
}

CommandSocket::~CommandSocket() {
    ::unlink(path.c_str());
}

FileDescriptor CommandSocket::Connect(const std::filesystem::path& path) {
    FileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    return Attach(::connect, socket, path) ? std::move(socket) : FileDescriptor();
}

bool CommandSocket::HasCaller() const {
    // Cheaper than an accept that finds nobody, which makes and drops a socket each time.
    pollfd waiting{.fd = listener.Get(), .events = POLLIN};
    return ::poll(&waiting, 1, 0) > 0;
}

void CommandSocket::Poll() {
    while (HasCaller()) {
        FileDescriptor accepted{::accept4(listener.Get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)};
        if (!accepted) break;
        connections.push_back({.Socket = std::move(accepted)});
    }
    for (Connection& connection : connections) {
        // A client that does not read its answers is not read either.
        if (connection.Output.empty()) Receive(connection);
        Send(connection);
    }
    std::erase_if(connections,
                  [](const Connection& connection) { return connection.HasEnded && connection.Output.empty(); });
}

void CommandSocket::Receive(Connection& connection) {
    std::array<char, 16 * 1024> buffer;
    const ssize_t count = ::recv(connection.Socket.Get(), buffer.data(), buffer.size(), 0);
    if (count > 0) {
        connection.Input.append(buffer.data(), static_cast<size_t>(count));
    } else if (count == 0 || (errno != EAGAIN && errno != EINTR)) {
        connection.HasEnded = true;
        if (!connection.Input.empty()) connection.Input += '\n';
    }

    for (size_t end; (end = connection.Input.find('\n')) != std::string::npos; connection.Input.erase(0, end + 1)) {
        connection.Output += respond(std::string_view(connection.Input).substr(0, end)) + '\n';
    }
    if (connection.Input.size() > LongestLine) connection.HasEnded = true;
}

void CommandSocket::Send(Connection& connection) {
    if (connection.Output.empty()) return;
    const ssize_t count =
        ::send(connection.Socket.Get(), connection.Output.data(), connection.Output.size(), MSG_NOSIGNAL);
    if (count >= 0) {
        connection.Output.erase(0, static_cast<size_t>(count));
    } else if (errno != EAGAIN && errno != EINTR) {
        connection.Output.clear();
        connection.HasEnded = true;
    }
}

}  // namespace corvane
