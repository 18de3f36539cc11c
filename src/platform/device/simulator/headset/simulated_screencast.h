// The controls of a simulated headset's screencast. Whoever serves the picture asks IsOffered, tells SetCasting while
// someone watches, and drops its viewer on StopRequested.
#pragma once

#include "platform/device/simulator/headset/headset_part.h"

namespace corvane {

class SimulatedScreencast final : public IScreencast, public HeadsetPart {
public:
    using HeadsetPart::HeadsetPart;

    void SetScreenRecordShotRatio(int ratio) override;
    void CastSetOption(CastOption option, CastOptionValue value) override;
    void CastInit(ResultCallback callback) override;
    void SetAcceptCastMode(int mode) override;
    void SetScreenCastMode(int mode) override;
    void CastSetShowAuthorization(int mode) override;
    int CastStopCast() override;

    bool IsOffered() const { return isInitialized && isAccepting; }
    void SetCasting(bool casting) { isCasting = casting; }
    Event<> StopRequested;

private:
    bool isInitialized = false;
    bool isAccepting = false;
    bool isCasting = false;
};

}  // namespace corvane
