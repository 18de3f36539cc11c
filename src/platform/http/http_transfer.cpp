/*
 * Runs one request on a worker thread, from receiver through backend to result, which its owner
 * collects by joining that thread.
 */
#include "platform/http/http_transfer.h"

#include "platform/http/backends.h"

namespace corvane {

HttpTransfer::HttpTransfer(HttpRequest request)
    : worker([this, request = std::move(request)](std::stop_token stop) mutable {
          try {
              ResponseReceiver receiver(request, receivedBytes);
              const auto perform = request.Backend == HttpBackend::Curl ? PerformWithCurl : PerformWithQtNetwork;
              result = perform(request, receiver, std::move(stop));
          } catch (const std::exception& error) {
              result = {.Error = error.what()};
          }
          // Set after the result is stored and the receiver is gone, so an owner who sees it finds
          // both settled.
          done = true;
      }) {}

HttpResult HttpTransfer::TakeResult() {
    if (worker.joinable()) worker.join();
    return std::move(result);
}

}  // namespace corvane
