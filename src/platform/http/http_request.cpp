/*
 * Words the outcome of a request for people, and reads the announced size of a body out of its
 * headers.
 */
#include "platform/http/http_request.h"

#include <fmt/format.h>

#include <charconv>

namespace corvane {

std::string HttpResult::ErrorText() const {
    return State == HttpRequestState::Finished ? fmt::format("HTTP status {}", StatusCode) : Error;
}

std::optional<std::int64_t> ContentLength(const HttpHeaders& headers) {
    const auto header = headers.find("content-length");
    if (header == headers.end()) return std::nullopt;
    const std::string& text = header->second;
    std::int64_t length = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
    // The number must fill the whole value: "12,12", as a repeated header is joined, stops at the
    // comma and gives nothing.
    if (error != std::errc{} || end != text.data() + text.size() || length < 0) return std::nullopt;
    return length;
}

}  // namespace corvane
