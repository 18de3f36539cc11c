// A local socket, open to its owner only, that answers each line it receives with one line. It never blocks.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/file_descriptor.h"

namespace corvane {

class CommandSocket {
public:
    using Responder = std::function<std::string(std::string_view line)>;

    // Replaces the socket that an earlier process left at `path`.
    CommandSocket(std::filesystem::path path, Responder respond);
    ~CommandSocket();

    void Poll();

    // The client's end: a blocking connection, or none if nobody listens.
    static FileDescriptor Connect(const std::filesystem::path& path);

private:
    struct Connection {
        FileDescriptor Socket;
        std::string Input;
        std::string Output;
        bool HasEnded = false;
    };

    bool HasCaller() const;
    void Receive(Connection& connection);
    static void Send(Connection& connection);

    std::filesystem::path path;
    Responder respond;
    FileDescriptor listener;
    std::vector<Connection> connections;
};

}  // namespace corvane
