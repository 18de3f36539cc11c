/*
 * Checks how FetchFailure::Of sorts HTTP results and exceptions into three faults: the host
 * answered, the host was out of reach, or this device could not store the data. For storage faults
 * it also checks the folder and the number of bytes needed.
 */
#include "platform/bundles/fetch_error.h"

#include <gtest/gtest.h>

#include <system_error>

#include "platform/http/http_request.h"

namespace corvane {
namespace {

using enum FetchFault;
using enum HttpRequestState;

TEST(FetchErrorTest, TellsWhetherTheHostAnsweredOrThisDeviceCouldNotKeepWhatCame) {
    // The status code alone does not decide: 200 occurs with all three faults, depending on the
    // state. An error without any status means that no answer came.
    const struct {
        HttpResult Result;
        FetchFault Fault;
    } cases[] = {
        {{.State = Finished, .StatusCode = 404}, HostAnswered},
        {{.State = Finished, .StatusCode = 403}, HostAnswered},
        {{.State = Error, .StatusCode = 200}, HostAnswered},  // Cut short.
        {{.State = Rejected, .StatusCode = 206}, HostAnswered},
        // A host that is overloaded or failing for now may soon do better.
        {{.State = Finished, .StatusCode = 500}, HostUnreachable},
        {{.State = Finished, .StatusCode = 503}, HostUnreachable},
        {{.State = Rejected, .StatusCode = 500}, HostUnreachable},  // Asked for a file.
        {{.State = Error, .StatusCode = 502}, HostUnreachable},
        {{.State = Error}, HostUnreachable},
        {{.State = ConnectionTimedOut}, HostUnreachable},
        {{.State = Stalled, .StatusCode = 200}, HostUnreachable},
        {{.State = SaveFailed, .StatusCode = 200}, Storage},
    };
    for (const auto& [result, fault] : cases) {
        EXPECT_EQ(FetchFailure::Of(result).Fault, fault) << static_cast<int>(result.State) << " " << result.StatusCode;
    }

    // The announced length of 4096 wins over the 10 passed by the caller, which counts only when
    // the header is missing, as below.
    const FetchFailure full = FetchFailure::Of(
        {.State = SaveFailed, .StatusCode = 200, .Headers = {{"content-length", "4096"}}}, "/videos", 10);
    EXPECT_EQ(full.Folder, "/videos");
    EXPECT_EQ(full.NeededBytes, 4096);
    EXPECT_EQ(FetchFailure::Of({.State = SaveFailed, .StatusCode = 200}, "/videos", 10).NeededBytes, 10);

    // A system error comes from this device's own files, so the folder is kept.
    const std::system_error ownFile(std::make_error_code(std::errc::no_space_on_device));
    EXPECT_EQ(FetchFailure::Of(ownFile, "/cache").Folder, "/cache");
    // A FetchError keeps the fault it already carries, even if a folder is given.
    EXPECT_EQ(FetchFailure::Of(FetchError("gone", {.Fault = HostUnreachable}), "/cache").Fault, HostUnreachable);
    // Any other exception here means that something arrived but was of no use.
    EXPECT_EQ(FetchFailure::Of(std::runtime_error("a bad list")).Fault, HostAnswered);
}

}  // namespace
}  // namespace corvane
