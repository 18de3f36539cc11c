/*
 * Sorts the pieces of an answer by status: a successful body goes to the target file or, within a
 * limit, to memory, while the start of any other body is kept as text. The file is opened at the
 * first body byte, or in Finish for an empty body, so the headers must have arrived by then. The
 * first failure is remembered, stops further body bytes and outranks whatever the backend reports
 * later. Finish closes the file, compares its size with the announced one and hands out the
 * result, so it is called once, at the end.
 */
#include "platform/http/response_receiver.h"

#include <fcntl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <utility>

#include "engine/io/file_system_calls.h"
#include "engine/io/files.h"

namespace corvane {
namespace {

constexpr int Ok = 200;
constexpr int PartialContent = 206;
constexpr std::size_t MaxErrorBodyBytes = 4096;

std::optional<std::int64_t> NumberAfter(std::string_view text, std::string_view mark) {
    const auto position = text.find(mark);
    if (position == text.npos) return std::nullopt;
    std::int64_t number = 0;
    const auto parsed = std::from_chars(text.data() + position + mark.size(), text.data() + text.size(), number);
    return parsed.ec == std::errc{} ? std::optional(number) : std::nullopt;
}

}  // namespace

ResponseReceiver::ResponseReceiver(HttpRequest& request, std::atomic<std::int64_t>& receivedBytes)
    : request(request), receivedBytes(receivedBytes) {
    // Otherwise fileSize stays 0, and an answer has to start at the first byte.
    if (!request.Resume) return;
    std::error_code missing;
    const auto size = std::filesystem::file_size(request.TargetFile, missing);
    // A file that does not exist yet is resumed from 0, which asks for all of it.
    fileSize = missing ? 0 : static_cast<std::int64_t>(size);
    request.Headers["Range"] = fmt::format("bytes={}-", fileSize);
}

void ResponseReceiver::OnStatus(int statusCode) {
    // Replaces the whole result, so headers and body text of a redirection do not mix with the
    // next answer. A recorded failure stays in force through the separate flag.
    result = {.StatusCode = statusCode};
}

void ResponseReceiver::OnHeader(std::string_view name, std::string_view value) {
    std::string key(name);
    std::ranges::transform(key, key.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto [entry, isNew] = result.Headers.try_emplace(std::move(key));
    // Two headers "A: x" and "a: y" become one entry "a" with the value "x,y".
    entry->second.append(isNew ? "" : ",").append(value);
}

bool ResponseReceiver::OnBody(std::string_view bytes) {
    if (failed) return false;
    if (result.StatusCode / 100 != 2) {
        // Once the limit is reached this appends nothing, but the transfer goes on, so that the
        // error answer still ends with its status. The kept text never exceeds the limit, so the
        // subtraction cannot wrap.
        result.Body.append(bytes.substr(0, MaxErrorBodyBytes - result.Body.size()));
        return true;
    }
    if (SavesToFile()) {
        if (!file && !OpenFile()) return false;
        if (!WriteToFile(bytes)) return false;
    } else if (result.Body.size() + bytes.size() > request.MaxBodyBytes) {
        return Fail(HttpRequestState::Rejected, fmt::format("The body exceeds {} bytes", request.MaxBodyBytes));
    } else {
        result.Body.append(bytes);
    }
    // Counts bytes that were accepted; error texts and refused pieces do not show up as progress.
    receivedBytes += std::ssize(bytes);
    return true;
}

HttpResult ResponseReceiver::Finish(HttpRequestState state, std::string error) {
    const bool downloaded = state == HttpRequestState::Finished && SavesToFile();
    if (downloaded && !failed && !file) OpenFile();  // An empty body makes an empty file.
    // Whoever records the file as downloaded may rely on its bytes having reached the disk.
    CloseFile(downloaded && !failed);
    // Too few bytes is an Error, since another try may bring the rest; too many is Rejected. With
    // 500 announced, 300 is the first case and 600 the second. Without an announced size there is
    // nothing to compare.
    if (downloaded && expectedFileSize && fileSize != *expectedFileSize) {
        Fail(fileSize < *expectedFileSize ? HttpRequestState::Error : HttpRequestState::Rejected,
             fmt::format("The file has {} bytes instead of {}", fileSize, *expectedFileSize));
    }
    // When OnBody has refused a piece, the backend reports an abort; the reason recorded then,
    // such as SaveFailed, is the one that counts.
    if (!failed) {
        result.State = state;
        result.Error = std::move(error);
    }
    return std::move(result);
}

bool ResponseReceiver::SavesToFile() const {
    // A 204 passes here too, and OpenFile then rejects it.
    return !request.TargetFile.empty() && result.StatusCode / 100 == 2;
}

// Runs only for a successful status, so an error answer leaves an existing file untouched. The
// range is checked before opening for the same reason: bytes from another position would spoil
// what is already there.
bool ResponseReceiver::OpenFile() {
    if (result.StatusCode == PartialContent) {
        const auto header = result.Headers.find("content-range");
        const std::string range = header == result.Headers.end() ? "" : header->second;
        if (NumberAfter(range, "bytes ") != fileSize) {
            return Fail(HttpRequestState::Rejected,
                        fmt::format("Asked for the bytes from {} on, but got the range '{}'", fileSize, range));
        }
        // The total after the slash is the size of the whole file, which is what fileSize counts
        // too, including the part that was there before.
        expectedFileSize = NumberAfter(range, "/");
    } else if (result.StatusCode == Ok) {
        // The server sent the whole file, even if a range was asked for, so the old content is
        // dropped.
        fileSize = 0;
        expectedFileSize = ContentLength(result.Headers);
    } else {
        return Fail(HttpRequestState::Rejected, fmt::format("Status {} carries no file", result.StatusCode));
    }
    // A resumed file of 300 bytes is appended to; at 0 anything old is cut off.
    file = FileDescriptor(
        ::open(request.TargetFile.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (fileSize > 0 ? O_APPEND : O_TRUNC), 0666));
    writeback = Writeback(fileSize);
    return file || FailToSave();
}

bool ResponseReceiver::WriteToFile(std::string_view bytes) {
    while (!bytes.empty()) {
        // A write may take only part of the bytes, so the loop goes on with the rest. fileSize
        // grows with each write and stays right even if a later one fails.
        const ssize_t written = FileSystemCalls::Current().Write(file.Get(), bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return FailToSave();
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
        fileSize += written;
    }
    try {
        writeback.Advance(file.Get(), fileSize, request.TargetFile);
    } catch (const std::system_error& error) {
        return Fail(HttpRequestState::SaveFailed, error.what());
    }
    return true;
}

// A failed sync is recorded, but the file is closed all the same.
void ResponseReceiver::CloseFile(bool sync) {
    if (!file) return;
    if (sync) {
        try {
            SyncFile(file.Get(), request.TargetFile);
        } catch (const std::system_error& error) {
            Fail(HttpRequestState::SaveFailed, error.what());
        }
    }
    // Closing can still report a write error that surfaced late, so its outcome counts as well.
    if (::close(file.Release()) != 0) FailToSave();
}

bool ResponseReceiver::Fail(HttpRequestState state, std::string error) {
    // Later failures often only follow from the first, so they do not replace it. The constant
    // false lets callers return the call directly.
    if (!std::exchange(failed, true)) {
        result.State = state;
        result.Error = std::move(error);
    }
    return false;
}

bool ResponseReceiver::FailToSave() {
    // Read before the formatting below can change errno.
    const std::string reason = std::generic_category().message(errno);
    return Fail(HttpRequestState::SaveFailed,
                fmt::format("Cannot write '{}': {}", request.TargetFile.string(), reason));
}

}  // namespace corvane
