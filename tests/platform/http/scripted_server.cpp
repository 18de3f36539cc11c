/*
 * Answers HTTP requests with scripted bytes from a single thread, one connection after another.
 * For each connection it reads one request, asks the script for the reply, records the request and
 * only then sends, so a client that has its answer also finds its request recorded. The connection
 * is then closed, or kept open until destruction if the reply stalls.
 */
#include "platform/http/scripted_server.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

#include <sstream>

namespace corvane {
namespace {

std::optional<ScriptedRequest> ReadRequest(int connection) {
    std::string head;
    // Byte by byte, so that the head ends exactly at the blank line and the body is still unread
    // in the socket.
    for (char c = 0; !head.ends_with("\r\n\r\n"); head += c) {
        if (::recv(connection, &c, 1, 0) != 1) return std::nullopt;
    }
    ScriptedRequest request;
    std::istringstream lines(head);
    lines >> request.Method >> request.Path;
    for (std::string line; std::getline(lines, line);) {
        // The 3 stands for the colon, the space and the carriage return that getline leaves:
        // "Range: bytes=4-" has 16 characters with it and its colon at 5, so the value takes 8.
        if (const auto colon = line.find(": "); colon != line.npos) {
            request.Headers[line.substr(0, colon)] = line.substr(colon + 2, line.size() - colon - 3);
        }
    }
    if (request.Headers.contains("Content-Length")) request.Body.resize(std::stoul(request.Headers["Content-Length"]));
    if (!request.Body.empty()) ::recv(connection, request.Body.data(), request.Body.size(), MSG_WAITALL);
    sockaddr_in sender{};
    socklen_t size = sizeof sender;
    ::getpeername(connection, reinterpret_cast<sockaddr*>(&sender), &size);
    char text[INET_ADDRSTRLEN] = {};
    request.Sender = ::inet_ntop(AF_INET, &sender.sin_addr, text, sizeof text);
    return request;
}

// Needs at least one reply. The last one repeats: two replies are given as 0, 1, 1 and so on. The
// counter needs no lock, as only the server's thread runs the script.
ScriptedServer::Script InTurn(std::vector<ScriptedReply> replies) {
    return [replies = std::move(replies), next = std::size_t{0}](const ScriptedRequest&) mutable {
        return replies[std::min(next++, replies.size() - 1)];
    };
}

}  // namespace

// Each extra header must bring its own line end, since only the blank line is added after them.
ScriptedReply ScriptedReply::Of(int status, const std::string& body, const std::string& headers) {
    return {fmt::format("HTTP/1.1 {} Scripted\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}", status,
                        body.size(), headers, body)};
}

ScriptedReply ScriptedReply::RangeOf(const std::string& resource, std::size_t first) {
    // The last position is inclusive: from 4 in ten bytes gives "bytes 4-9/10".
    return Of(206, resource.substr(first),
              fmt::format("Content-Range: bytes {}-{}/{}\r\n", first, resource.size() - 1, resource.size()));
}

ScriptedServer::ScriptedServer(std::vector<ScriptedReply> replies, std::string address)
    : ScriptedServer(InTurn(std::move(replies)), std::move(address)) {}

ScriptedServer::ScriptedServer(Script script, std::string address)
    : script(std::move(script)),
      address(std::move(address)),
      listening(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // The port stays zero, so the system picks a free one, which is read back below.
    sockaddr_in local{.sin_family = AF_INET, .sin_addr = {::inet_addr(this->address.c_str())}};
    socklen_t size = sizeof local;
    auto* const name = reinterpret_cast<sockaddr*>(&local);
    if (::bind(listening, name, size) != 0 || ::listen(listening, SOMAXCONN) != 0) {
        throw std::system_error(errno, std::generic_category(), "Cannot start the scripted server");
    }
    ::getsockname(listening, name, &size);
    port = ntohs(local.sin_port);
    thread = std::thread([this] {
        for (int connection; (connection = ::accept4(listening, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
            Serve(connection);
        }
    });
}

ScriptedServer::~ScriptedServer() {
    ::shutdown(listening, SHUT_RDWR);
    // The shutdown makes the waiting accept fail, which ends the loop. Joining before the sockets
    // are closed keeps the thread from using a closed descriptor or adding to the stalled ones.
    thread.join();
    ::close(listening);
    for (const int connection : stalled) ::close(connection);
}

std::string ScriptedServer::Url(const std::string& path) const {
    return fmt::format("http://{}:{}{}", address, port, path);
}

std::vector<ScriptedRequest> ScriptedServer::Requests() const {
    const std::lock_guard lock(mutex);
    return requests;
}

void ScriptedServer::Serve(int connection) {
    if (const auto request = ReadRequest(connection)) {
        // Runs outside the lock, so a script may itself call Requests().
        const ScriptedReply reply = script(*request);
        {
            const std::lock_guard lock(mutex);
            requests.push_back(*request);
        }
        ::send(connection, reply.Bytes.data(), reply.Bytes.size(), MSG_NOSIGNAL);
        if (reply.Stalls) return stalled.push_back(connection);
    }
    ::close(connection);
}

}  // namespace corvane
