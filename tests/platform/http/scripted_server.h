// An HTTP server on loopback that sends exactly the bytes a test gives it, and so can stall, break off and lie.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/http/http_request.h"

namespace corvane {

struct ScriptedRequest {
    std::string Method;
    std::string Path;
    // By the name as it was sent.
    HttpHeaders Headers;
    std::string Body;
    // The address the request came from.
    std::string Sender;
};

struct ScriptedReply {
    std::string Bytes;
    // Keeps the connection open and silent after the bytes.
    bool Stalls = false;

    // `headers` are whole lines, each ending in CR LF.
    static ScriptedReply Of(int status, const std::string& body = {}, const std::string& headers = {});
    static ScriptedReply RangeOf(const std::string& resource, std::size_t first);
    ScriptedReply WithoutLast(std::size_t bytes) const { return {Bytes.substr(0, Bytes.size() - bytes)}; }
    ScriptedReply ThenStall() const { return {Bytes, true}; }
};

class ScriptedServer {
public:
    // Called on the server's thread.
    using Script = std::function<ScriptedReply(const ScriptedRequest&)>;

    explicit ScriptedServer(Script script, std::string address = "127.0.0.1");
    // Gives the replies in turn, and the last one from then on.
    explicit ScriptedServer(std::vector<ScriptedReply> replies, std::string address = "127.0.0.1");
    ~ScriptedServer();

    std::string Url(const std::string& path = {}) const;
    std::vector<ScriptedRequest> Requests() const;

private:
    void Serve(int connection);

    Script script;
    std::string address;
    int port = 0;
    int listening = -1;
    std::vector<int> stalled;
    mutable std::mutex mutex;
    std::vector<ScriptedRequest> requests;
    std::thread thread;
};

}  // namespace corvane
