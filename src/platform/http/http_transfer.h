// One HTTP request under way. It runs, and writes its file, on a thread of its own, so a slow disk holds back only
// the server; its owner looks at it once a frame. Destroying it aborts the request and closes the file.
#pragma once

#include <atomic>
#include <thread>

#include "platform/http/http_request.h"

namespace corvane {

class HttpTransfer {
public:
    explicit HttpTransfer(HttpRequest request);

    // True once the request has ended and its file is closed.
    bool IsDone() const { return done; }
    // The bytes of a successful answer's body that this transfer has taken so far.
    std::int64_t ReceivedBytes() const { return receivedBytes; }
    // Blocks until the request has ended, if it has not.
    HttpResult TakeResult();

private:
    std::atomic<std::int64_t> receivedBytes = 0;
    std::atomic<bool> done = false;
    HttpResult result;
    std::jthread worker;
};

}  // namespace corvane
