// HTTP requests as coroutines of the frame loop.
#pragma once

#include <functional>

#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "platform/http/http_request.h"

namespace corvane::Http {

// Takes the number of body bytes that this request has received so far.
using ProgressHandler = std::function<void(std::int64_t)>;

// Throws only OperationCancelled; every failure is a result. However it ends, the target file is closed by then.
Task<HttpResult> Send(HttpRequest request, CancellationToken token = {}, ProgressHandler onProgress = {});

}  // namespace corvane::Http
