// An HTTP client on Qt Network that can take StreamingHttpClient's place. Its header values arrive in lower case.
#pragma once

#include "content/http/base_http_client.h"

namespace corvane {

class WebRequestHttpClient final : public BaseHttpClient {
public:
    using BaseHttpClient::BaseHttpClient;

private:
    std::string_view ClassName() const override { return "WebRequestHttpClient"; }
    Task<HttpResult> SendAsync(Attempt attempt) override;
    void ThrowIfFailed(const Attempt& attempt, const HttpResult& result) const;
};

}  // namespace corvane
