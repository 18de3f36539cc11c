/*
 * Toggles a panel once both hands have held the same gesture for three seconds each. Watch gives
 * each hand its own timer; one that runs out marks its hand in OnGestureHeld, and the second mark
 * leads to ToggleInfoScreen. With the right hand starting at 0 s and the left at 2 s, the panel
 * toggles at 5 s, provided the right has not let go by then.
 */
#include "headset/hands/info_screen_gesture_controller.h"

#include "core/services/service_locator.h"
#include "engine/tasks/timers.h"
#include "engine/tweens/tweens.h"
#include "headset/system_log.h"
#include "model/headset/i_gesture_detection_service.h"

namespace corvane {

void InfoScreenGestureController::Start() {
    debugInfoCanvas = ServiceLocator::Get<DebugInfoCanvas>();
    const auto& gestures = ServiceLocator::Get<IGestureDetectionService>();
    Watch(right, gestures.OnRightHandGestureDetected(), gestures.OnRightHandGestureEnded());
    Watch(left, gestures.OnLeftHandGestureDetected(), gestures.OnLeftHandGestureEnded());
    infoScreen->SetAlpha(0);
}

void InfoScreenGestureController::Watch(Hand& hand, const Event<GestureType>& detected,
                                        const Event<GestureType>& ended) {
    const auto onChange = [this, &hand](bool isDetected, GestureType gesture) {
        if (gesture != ShowInfoScreenGesture) return;
        debugInfoCanvas->SetGestureInfoText(
            Format(isDetected ? "{0} {1} detected" : "{0} {1} NOT detected", hand.Name, gesture));
        hand.HasHeldGesture = false;
        // Each start or end of the gesture voids the hold before it. A timer left running would
        // mark a hand that has already let go.
        hand.Timer.Dispose();
        if (isDetected) hand.Timer = Timers::After(Lifetime(), GestureDuration, [this, &hand] { OnGestureHeld(hand); });
    };
    detected.Subscribe(Lifetime(), std::bind_front(onChange, true));
    ended.Subscribe(Lifetime(), std::bind_front(onChange, false));
}

void InfoScreenGestureController::OnGestureHeld(Hand& hand) {
    hand.HasHeldGesture = true;
    if (!right.HasHeldGesture || !left.HasHeldGesture) return;
    // With both marks cleared, each hand must begin the gesture anew before the next toggle.
    right.HasHeldGesture = left.HasHeldGesture = false;
    ToggleInfoScreen();
}

void InfoScreenGestureController::ToggleInfoScreen() {
    const bool show = infoScreen->Alpha() == 0;
    SystemLog::Info("InfoScreen shown: {0}", show);
    debugInfoCanvas->SetGestureInfoText(show ? "Gestures detected, showing info screen"
                                             : "Gestures detected, hiding info screen");
    // A fade still under way would go on changing the alpha against the new one.
    Tweens::Kill(*infoScreen);
    infoScreen->FadeTo(show ? 1 : 0, FadeDuration).EndWith(Lifetime());
}

}  // namespace corvane
