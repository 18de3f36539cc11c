// A fetch from the asset host that failed, with where it went wrong: whether trying again soon can do better depends
// on it.
#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <string>

#include "platform/bundles/bundle_error.h"

namespace corvane {

struct HttpResult;

enum class FetchFault {
    HostUnreachable,  // No answer came at all, the answer stopped coming, or the host failed for now (5xx).
    HostAnswered,     // With a client error status, a file cut short, or bytes that are not what was asked for.
    Storage,          // This device could not keep what came.
};

struct FetchFailure {
    FetchFault Fault = FetchFault::HostAnswered;
    // For a fault of the storage: the folder that the file was to go to, and the bytes it needed there.
    std::filesystem::path Folder;
    std::int64_t NeededBytes = 0;

    // Of a request that did not succeed; a file it was saving to goes to `folder`, with `neededBytes` unless the
    // answer announced its size.
    static FetchFailure Of(const HttpResult& result, std::filesystem::path folder = {}, std::int64_t neededBytes = 0);
    // What an error says of where the fetch failed: an error of this device's own files is one of its storage, in
    // `folder` unless it names its own, and any other that is no FetchError counts as the host's.
    static FetchFailure Of(const std::exception& error, const std::filesystem::path& folder = {});
    static FetchFailure Of(const std::exception_ptr& error, const std::filesystem::path& folder = {});
};

class FetchError : public BundleError {
public:
    FetchError(const std::string& message, FetchFailure failure) : BundleError(message), failure(std::move(failure)) {}

    const FetchFailure& Failure() const { return failure; }

private:
    FetchFailure failure;
};

}  // namespace corvane
