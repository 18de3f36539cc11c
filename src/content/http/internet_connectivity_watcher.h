// Tells whether the device can reach the internet, by asking a connectivity-check endpoint every few seconds.
#pragma once

#include <filesystem>

#include "engine/lifetime/service.h"
#include "engine/streams/value_stream.h"
#include "engine/tasks/task.h"

namespace corvane {

class InternetConnectivityWatcher final : public Service {
public:
    static constexpr std::chrono::seconds ProbeTimeout{5};
    static constexpr std::chrono::seconds ProbePause{5};

    // Without an address nothing is asked, and the device never counts as online.
    InternetConnectivityWatcher(const std::string& probeBaseUrl, std::filesystem::path trustedAuthorityFile);

    const ValueStream<bool>& IsConnected() const { return isConnected; }

private:
    Task<> Watch();
    Task<bool> Probe();

    std::string probeUrl;
    std::filesystem::path trustedAuthorityFile;
    ValueStream<bool> isConnected{false};
};

}  // namespace corvane
