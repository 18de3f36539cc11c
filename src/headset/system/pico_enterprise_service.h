// Sets the headset up for a show at every start: it applies the device policy and joins the show's Wi-Fi.
#pragma once

#include <string>

#include "engine/lifetime/service.h"

namespace corvane {

struct ServiceSettings;

class PicoEnterpriseService final : public Service {
public:
    static constexpr float DefaultIpd = 63.5f;
    static constexpr bool SafeguardAfterEnablingTracking = false;
    static constexpr bool SafeguardDefaultState = false;

    explicit PicoEnterpriseService(const ServiceSettings& settings);

private:
    void OnDisposed() override;
    void OnBound(bool isBound) const;
    void ForceConnectWiFi() const;

    const std::string wiFiPassword;
};

}  // namespace corvane
