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

// Tells Send where requests leave from: a device with an address of its own sends every request from it. Asked on
// the frame loop at each Send; nothing, or an empty source, leaves the choice to the system.
void SetLocalAddressSource(std::function<std::optional<std::string>()> source);

}  // namespace corvane::Http
