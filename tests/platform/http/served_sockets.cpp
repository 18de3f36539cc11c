/*
 * Finds the connections this process has accepted on a port by walking its own descriptor table
 * and asking the kernel about each entry, so no server has to register anything. An entry counts
 * when it is an IPv4 socket with its own end on the port and a peer at the other.
 */
#include "platform/http/served_sockets.h"

#include <arpa/inet.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <filesystem>

namespace corvane {

std::vector<ServedSocket> ServedSockets(int port) {
    std::vector<ServedSocket> found;
    // If the directory cannot be opened, the loop has no entries and the result is empty.
    std::error_code gone;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", gone)) {
        int socket = -1;
        try {
            socket = std::stoi(entry.path().filename().string());
        } catch (const std::exception&) {
            continue;
        }
        sockaddr_in own{}, peer{};
        socklen_t size = sizeof own;
        if (::getsockname(socket, reinterpret_cast<sockaddr*>(&own), &size) != 0 || own.sin_family != AF_INET ||
            ntohs(own.sin_port) != port)
            continue;
        size = sizeof peer;
        // A listening socket is on the port too, but has no peer, so it drops out here.
        if (::getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &size) != 0) continue;
        ServedSocket served;
        char text[INET_ADDRSTRLEN] = {};
        served.Peer = ::inet_ntop(AF_INET, &peer.sin_addr, text, sizeof text);
        size = sizeof served.SendBuffer;
        ::getsockopt(socket, SOL_SOCKET, SO_SNDBUF, &served.SendBuffer, &size);
        int queued = 0;
        if (::ioctl(socket, SIOCOUTQ, &queued) == 0) served.Queued = queued;
        found.push_back(served);
    }
    return found;
}

}  // namespace corvane
