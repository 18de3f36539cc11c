// Replaces the headset's application with the one that a tablet offers in its discovery answer. Anybody on the network
// can make such an offer, so only an installer that is signed with the configured key is installed.
#pragma once

#include <filesystem>

#include "engine/lifetime/service.h"
#include "engine/streams/value_stream.h"
#include "engine/tasks/task.h"
#include "net/client/headset_hooks.h"
#include "state/network/client_contracts.h"

namespace corvane {

class CorvaneApplicationContext;
struct ServiceSettings;

class HeadsetUpdater final : public Service, public IUpdateProgress {
public:
    static constexpr std::chrono::seconds DownloadTimeout{120};
    static constexpr int MaxRetryCount = 3;
    static constexpr Seconds RetryDelay{3};
    static constexpr Seconds UpdateStatusDelay{4};
    static constexpr Seconds InstallCommandTimeout{60};
    // The error travels in the one datagram of a discovery request.
    static constexpr std::size_t MaxErrorBytes = 600;

    HeadsetUpdater(const IServerDiscovery& discovery, const CorvaneApplicationContext& context,
                   const ServiceSettings& settings);

    const ValueStream<UpdateStatus>& HeadsetUpdateStatus() const { return status; }
    UpdateStatus CurrentUpdateStatus() const override { return status.Value(); }
    NullableString HeadsetUpdateError() const override { return updateError; }

    static std::filesystem::path AbsoluteApkPath();

private:
    void CheckUpdateCompleteness();
    void OnServersDiscovered(const std::vector<DiscoveryResponse>& servers);
    void Publish(UpdateStatus newStatus);
    void HandleFailure(const std::exception& error);
    void ResetLater();

    Task<> RunUpdate(std::string url);
    Task<> Download(std::string url);
    Task<> Verify();
    Task<> Install();

    const CorvaneApplicationContext& context;
    const ServiceSettings& settings;
    ValueStream<UpdateStatus> status{UpdateStatus::None};
    NullableString updateError;
};

}  // namespace corvane
