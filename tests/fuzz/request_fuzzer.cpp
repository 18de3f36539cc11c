// The head of a request to the asset host, as it arrives on a connection: whatever it holds, the host answers with a
// status line, or not at all, and serves no file from outside its folder.
#include <sys/socket.h>

#include "assets/host/http_file_server.h"
#include "engine/io/atomic_file.h"
#include "engine/log/engine_log.h"
#include "fuzz/fuzzer.h"

namespace corvane {
namespace {

// Well within what a local socket holds before it is read.
constexpr std::size_t MaxInput = 64 << 10;
constexpr std::string_view Secret = "kept outside";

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
    EngineLog::SetConsoleOutput(false);
    if (input.size() > MaxInput) return;
    const auto folder = ScratchFolder();
    const auto served = folder / "persistent";
    std::filesystem::create_directories(served / "CorvaneAssets" / "Videos");
    WriteFileAtomically(folder / "secret.txt", Secret);
    WriteFileAtomically(served / "CorvaneAssets" / "catalog_remote.hash", "served");
    WriteFileAtomically(served / "CorvaneAssets" / "Videos" / "design film.mp4", "served");
    const HttpFileServer server(served, 0, 4);

    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) throw std::runtime_error("No socket pair");
    const FileDescriptor client(ends[0]);
    FileDescriptor host(ends[1]);
    if (::send(client.Get(), input.data(), input.size(), MSG_NOSIGNAL) != std::ssize(input)) {
        throw std::runtime_error("The request was not sent whole");
    }
    ::shutdown(client.Get(), SHUT_WR);
    ServeHttpConnection(host.Get(), [&](const HttpListenerRequest& request) { return server.HandleRequest(request); });
    host = {};

    std::string answer;
    char buffer[4096];
    for (ssize_t count; (count = ::recv(client.Get(), buffer, sizeof buffer, 0)) > 0;) answer.append(buffer, count);
    if (!answer.empty() && !answer.starts_with("HTTP/1.1 ")) throw std::logic_error("The answer has no status line");
    if (answer.find(Secret) != answer.npos) throw std::logic_error("A file outside the folder was served");
}

}  // namespace corvane
