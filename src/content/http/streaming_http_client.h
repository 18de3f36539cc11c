// The control application's HTTP client, on libcurl. Downloads stream into their file off the frame loop.
#pragma once

#include "content/http/base_http_client.h"

namespace corvane {

class StreamingHttpClient final : public BaseHttpClient {
public:
    using BaseHttpClient::BaseHttpClient;

private:
    std::string_view ClassName() const override { return "StreamingHttpClient"; }
    Task<HttpResult> SendAsync(Attempt attempt) override;
    void ThrowIfFailed(const Attempt& attempt, const HttpResult& result) const;
};

}  // namespace corvane
