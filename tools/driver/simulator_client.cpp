/*
 * Opens a fresh connection for each command, sends one line of JSON and reads one line back.
 * Command wraps the name and arguments and checks the answer; Exchange moves the bytes.
 */
#include "driver/simulator_client.h"

#include <sys/socket.h>

#include "platform/device/simulator/simulated_device.h"

namespace corvane {
namespace {

// Bounds each recv by itself, so an answer that arrives in pieces may take longer in all.
constexpr timeval Patience{.tv_sec = 120};

FileDescriptor Connect(const std::filesystem::path& deviceFolder) {
    return CommandSocket::Connect(deviceFolder / SimulatedDevice::SocketName);
}

}  // namespace

bool SimulatorClient::IsListening() const {
    return static_cast<bool>(Connect(deviceFolder));
}

nlohmann::json SimulatorClient::Command(const std::string& name, nlohmann::json arguments) const {
    arguments["command"] = name;
    auto answer = nlohmann::json::parse(Exchange(arguments.dump() + "\n"));
    if (answer.at("ok") != true) throw std::runtime_error(name + " was refused: " + answer.dump());
    return answer;
}

std::string SimulatorClient::Exchange(const std::string& line) const {
    const auto socket = Connect(deviceFolder);
    ::setsockopt(socket.Get(), SOL_SOCKET, SO_RCVTIMEO, &Patience, sizeof Patience);
    ::send(socket.Get(), line.data(), line.size(), MSG_NOSIGNAL);

    std::string answer;
    // The newline alone marks the end, since one recv may return just a part. A count of 0 is a
    // closed connection, -1 an error or a timeout.
    while (!answer.ends_with('\n')) {
        char buffer[4096];
        const ssize_t count = ::recv(socket.Get(), buffer, sizeof buffer, 0);
        if (count <= 0) throw std::runtime_error(deviceFolder.filename().string() + " did not answer " + line);
        answer.append(buffer, static_cast<size_t>(count));
    }
    return answer;
}

}  // namespace corvane
