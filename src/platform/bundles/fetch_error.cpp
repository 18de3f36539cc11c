#include "platform/bundles/fetch_error.h"

#include <system_error>

#include "platform/http/http_request.h"

namespace corvane {

FetchFailure FetchFailure::Of(const HttpResult& result, std::filesystem::path folder, std::int64_t neededBytes) {
    if (result.State == HttpRequestState::SaveFailed) {
        return {.Fault = FetchFault::Storage,
                .Folder = std::move(folder),
                .NeededBytes = ContentLength(result.Headers).value_or(neededBytes)};
    }
    // A host that fell silent half way is as good as out of reach: it may be back any moment. So is one that answered
    // with a fault of its own (5xx), being overloaded or failing for now.
    const bool hasFallenSilent =
        result.State == HttpRequestState::Stalled || result.State == HttpRequestState::TimedOut;
    const bool isFailingForNow = result.StatusCode / 100 == 5;
    return {.Fault = result.StatusCode == 0 || hasFallenSilent || isFailingForNow ? FetchFault::HostUnreachable
                                                                                  : FetchFault::HostAnswered};
}

FetchFailure FetchFailure::Of(const std::exception& error, const std::filesystem::path& folder) {
    FetchFailure failure;
    if (const auto* fetch = dynamic_cast<const FetchError*>(&error)) {
        failure = fetch->Failure();
    } else if (dynamic_cast<const std::system_error*>(&error)) {
        failure.Fault = FetchFault::Storage;
    }
    if (failure.Fault == FetchFault::Storage && failure.Folder.empty()) failure.Folder = folder;
    return failure;
}

FetchFailure FetchFailure::Of(const std::exception_ptr& error, const std::filesystem::path& folder) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& thrown) {
        return Of(thrown, folder);
    } catch (...) {
    }
    return {};
}

}  // namespace corvane
