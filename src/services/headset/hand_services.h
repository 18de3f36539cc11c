// The services that bring the wearer's hands into the show.
#pragma once

#include "engine/lifetime/service.h"
#include "headset/hands/gesture_detection.h"
#include "model/headset/i_gesture_detection_service.h"

namespace corvane {

class INetworkClient;

// Has the system track the hands while the operator wants that and the headset is connected.
class HandTrackingService final : public Service {
public:
    explicit HandTrackingService(const INetworkClient& networkClient);

    // The system's setting would outlast the application.
    void OnApplicationQuit();
};

class GestureDetectionService final : public Service, public IGestureDetectionService {
public:
    GestureDetectionService(const GestureSettings& settings, const HandTrackingEventsWrapper& hands);

    const Event<GestureType>& OnRightHandGestureDetected() const override { return rightDetected; }
    const Event<GestureType>& OnRightHandGestureEnded() const override { return rightEnded; }
    const Event<GestureType>& OnLeftHandGestureDetected() const override { return leftDetected; }
    const Event<GestureType>& OnLeftHandGestureEnded() const override { return leftEnded; }

private:
    void OnDisposed() override;

    Event<GestureType> rightDetected;
    Event<GestureType> rightEnded;
    Event<GestureType> leftDetected;
    Event<GestureType> leftEnded;
    std::optional<GestureDetection> rightHand;
    std::optional<GestureDetection> leftHand;
};

}  // namespace corvane
