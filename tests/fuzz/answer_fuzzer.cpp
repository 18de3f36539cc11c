// The answers of the content service and the telemetry hub, as the HTTP client takes them: status, headers and body
// in pieces, into memory or into the file of a download that may resume. A body in memory stays within its bound, a
// download that is judged whole has the size that the answer stated, and a body that is JSON is read or refused with
// a JsonError.
//
// The input: one byte of flags (download, resume, transfer cut short), the status code and header lines, an empty
// line, and the body.
#include <charconv>
#include <fstream>

#include "core/utilities/string_extensions.h"
#include "diagnostics/telemetry/vadedod_iot_hub_client.h"
#include "engine/io/atomic_file.h"
#include "engine/log/engine_log.h"
#include "fuzz/fuzzer.h"
#include "platform/http/response_receiver.h"

namespace corvane {
namespace {

constexpr std::size_t MaxBodyBytes = 1024;
constexpr std::string_view PartOfFile = "12345";

std::vector<std::uint8_t> Seed(char flags, const std::string& answer) {
    const std::string seed = flags + std::string(answer);
    return {seed.begin(), seed.end()};
}

std::string_view TakeLine(std::string_view& text) {
    const auto end = std::min(text.find('\n'), text.size());
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    return line.ends_with('\r') ? line.substr(0, line.size() - 1) : line;
}

}  // namespace

std::vector<std::vector<std::uint8_t>> FuzzSeeds() {
    return {
        Seed(0,
             "200\ncontent-type: application/json\n\n"
             R"({"status": "SUCCESS", "credentialsValue": "t0ken", "more": 1})"),
        Seed(0,
             "400\n\n"
             R"({"status": "FAILURE", "errorMsg": "Unknown device key"})"),
        Seed(0, "200\nETag: \"5f3c-1a2b\"\nContent-Length: 1048576\nLast-Modified: Tue, 29 Dec 2026 09:00:00 GMT\n\n"),
        Seed(1, "200\nContent-Length: 12\n\nPK\x03\x04 archive"),
        Seed(3, "206\nContent-Range: bytes 5-11/12\nContent-Length: 7\n\n6789abc"),
        Seed(5, "200\nContent-Length: 100\n\nshort"),
        Seed(3, "206\nContent-Range: bytes 0-11/12\n\n123456789abc"),
        Seed(1, "200\nContent-Length: -1\ncontent-length: 99999999999999999999\n\nbody"),
        Seed(0, "503\nRetry-After: 5\n\n" + std::string(5000, 'e'))};
}

void Fuzz(std::span<const std::uint8_t> input) {
    EngineLog::SetConsoleOutput(false);
    if (input.empty()) return;
    const std::uint8_t flags = input[0];
    std::string_view text(reinterpret_cast<const char*>(input.data()) + 1, input.size() - 1);

    const auto file = ScratchFolder() / "package.zip";
    HttpRequest request{.Url = "https://content.example/files/package.zip", .MaxBodyBytes = MaxBodyBytes};
    if (flags & 1) request.TargetFile = file;
    if (flags & 2) {
        request.Resume = true;
        WriteFileAtomically(file, PartOfFile);
    }
    std::atomic<std::int64_t> received = 0;
    ResponseReceiver receiver(request, received);

    const std::string_view status = TakeLine(text);
    int code = 0;
    std::from_chars(status.data(), status.data() + status.size(), code);
    receiver.OnStatus(code);
    for (std::string_view line = TakeLine(text); !line.empty(); line = TakeLine(text)) {
        const auto colon = std::min(line.find(':'), line.size());
        receiver.OnHeader(line.substr(0, colon), StringExtensions::Trim(line.substr(std::min(colon + 1, line.size()))));
    }
    // In pieces of varying length, as a transfer hands them over.
    for (std::size_t piece = 1; !text.empty() && receiver.OnBody(text.substr(0, piece)); piece = piece * 3 % 17 + 1) {
        text.remove_prefix(std::min(piece, text.size()));
    }
    const HttpResult result = receiver.Finish(flags & 4 ? HttpRequestState::Error : HttpRequestState::Finished);

    if (result.Body.size() > std::max<std::size_t>(MaxBodyBytes, 4096)) throw std::logic_error("The body is too big");
    const auto length = ContentLength(result.Headers);
    const bool isWhole =
        result.State == HttpRequestState::Finished && !request.TargetFile.empty() && result.StatusCode == 200 && length;
    if (isWhole && std::filesystem::file_size(file) != static_cast<std::uintmax_t>(*length)) {
        throw std::logic_error("A download was judged whole at the wrong size");
    }
    if (!StringExtensions::IsBlank(result.Body)) {
        try {
            std::optional<ProvisionDeviceResponse> answer;
            JsonDocument(result.Body, {.Source = "response"}).Root().ReadInto(answer);
        } catch (const JsonError&) {
        }
    }
}

}  // namespace corvane
