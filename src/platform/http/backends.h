// The two libraries that can carry out a request. Each blocks its thread until the transfer ends or is stopped.
#pragma once

#include <stop_token>

#include "platform/http/response_receiver.h"

namespace corvane {

constexpr int MaxHttpRedirects = 10;

HttpResult PerformWithCurl(const HttpRequest& request, ResponseReceiver& receiver, std::stop_token stop);
HttpResult PerformWithQtNetwork(const HttpRequest& request, ResponseReceiver& receiver, std::stop_token stop);

}  // namespace corvane
