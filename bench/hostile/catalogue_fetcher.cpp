/*
 * Times repeated downloads over plain blocking sockets, with a new connection for each.
 * FetchRepeatedly sets a deadline per download, and Fetch reads until the server closes the
 * connection or the deadline passes. It prints exactly one number per requested download, also
 * after a failure.
 */
#include "hostile/catalogue_fetcher.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <thread>

#include "core/network/network_constants.h"
#include "engine/io/file_descriptor.h"
#include "platform/transport/socket_address.h"

namespace corvane::Bench {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds FetchPause{100};

// Whether a whole answer of status 200 came, up to the server's closing of the connection.
bool Fetch(const std::string& address, const std::string& path, SteadyClock::time_point deadline) {
    const FileDescriptor socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - SteadyClock::now());
    // A socket timeout of zero would mean no limit at all, so a deadline already reached has to
    // end here.
    if (!socket || left.count() <= 0) return false;
    // For 9,999,999 microseconds left this gives 9 s and 999,999 us. The limit holds for each call
    // on its own, hence the further check in the reading loop.
    const timeval patience{.tv_sec = static_cast<time_t>(left.count() / 1'000'000),
                           .tv_usec = static_cast<suseconds_t>(left.count() % 1'000'000)};
    ::setsockopt(socket.Get(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    ::setsockopt(socket.Get(), SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    const sockaddr_in remote = ToSocketAddress({address, NetworkConstants::AssetHostPort});
    if (::connect(socket.Get(), reinterpret_cast<const sockaddr*>(&remote), sizeof remote) != 0) return false;

    const std::string request = fmt::format("GET /{} HTTP/1.1\r\nHost: {}:{}\r\nConnection: close\r\n\r\n", path,
                                            address, NetworkConstants::AssetHostPort);
    // Without MSG_NOSIGNAL a connection closed by the other side would end the process with a
    // signal.
    if (::send(socket.Get(), request.data(), request.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(request.size()))
        return false;
    std::string answer;
    char buffer[1 << 16];
    while (SteadyClock::now() < deadline) {
        const ssize_t count = ::recv(socket.Get(), buffer, sizeof buffer, 0);
        if (count < 0) return false;
        // A count of zero is the server's close, which the request asked for, and so marks the end
        // of the answer.
        if (count == 0) return answer.starts_with("HTTP/1.1 200");
        // Only the beginning is kept, enough for the status, so memory does not grow with the
        // file.
        if (answer.size() < 64) answer.append(buffer, static_cast<std::size_t>(count));
    }
    return false;
}

}  // namespace

int FetchRepeatedly(const std::string& address, const std::string& path, int count) {
    for (int number = 0; number < count; ++number) {
        const auto start = SteadyClock::now();
        if (!Fetch(address, path, start + FetchPatience)) {
            // The rest would fare no better, and take as long.
            for (; number < count; ++number) fmt::print("{}\n", FetchPatience.count());
            return 0;
        }
        fmt::print("{:.3f}\n", std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count());
        // Output to a pipe is buffered in blocks, so without this a reader would get the times
        // late.
        std::fflush(stdout);
        std::this_thread::sleep_for(FetchPause);
    }
    return 0;
}

}  // namespace corvane::Bench
