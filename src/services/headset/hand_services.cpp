/*
 * Switches the system's hand tracking according to setting and connection, and turns tracked hands
 * into gesture events, with one detection per hand.
 */
#include "services/headset/hand_services.h"

#include "headset/vendor/pico_api_bridge.h"
#include "net/client/connection_status_of.h"
#include "state/orin_redux.h"

namespace corvane {

HandTrackingService::HandTrackingService(const INetworkClient& networkClient) {
    Observe(&VeloraState::HeadsetState, &HeadsetState::HandTrackingEnabled)
        .Subscribe(Lifetime(), PicoApiBridge::ToggleHandTracking);
    // Any status other than Connected switches tracking off. On Connected the setting is read
    // afresh from the state, so a change made in the meantime counts.
    ConnectionStatusOf(networkClient).Subscribe(Lifetime(), [](ConnectionStatus status) {
        PicoApiBridge::ToggleHandTracking(status == ConnectionStatus::Connected &&
                                          OrinRedux::State().HeadsetState.HandTrackingEnabled);
    });
}

void HandTrackingService::OnApplicationQuit() {
    PicoApiBridge::ToggleHandTracking(false);
}

GestureDetectionService::GestureDetectionService(const GestureSettings& settings,
                                                 const HandTrackingEventsWrapper& hands) {
    // Each detection is handed this service's own events, which are declared before the detections
    // and so outlive them.
    rightHand.emplace(settings.Gestures, hands.RightHandTrackingEvents, rightDetected, rightEnded);
    leftHand.emplace(settings.Gestures, hands.LeftHandTrackingEvents, leftDetected, leftEnded);
}

// Detection ends on disposal, while the events it was given still exist.
void GestureDetectionService::OnDisposed() {
    rightHand.reset();
    leftHand.reset();
}

}  // namespace corvane
