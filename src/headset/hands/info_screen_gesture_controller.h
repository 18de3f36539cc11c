// Shows or hides the technicians' panel when the wearer has held a shaka on both hands for some seconds.
#pragma once

#include "engine/graphics/canvas/canvas.h"
#include "engine/streams/event.h"
#include "headset/overlays/debug_info_canvas.h"
#include "model/headset/headset_modes.h"

namespace corvane {

class InfoScreenGestureController final : public Component {
public:
    static constexpr GestureType ShowInfoScreenGesture = GestureType::Shaka;
    static constexpr Seconds GestureDuration{3};
    static constexpr Seconds FadeDuration{0.4};

    explicit InfoScreenGestureController(CanvasGroup& infoScreen) : infoScreen(infoScreen) {}

private:
    struct Hand {
        std::string_view Name;
        bool HasHeldGesture = false;
        Subscription Timer;
    };

    void Start() override;
    void Watch(Hand& hand, const Event<GestureType>& detected, const Event<GestureType>& ended);
    void OnGestureHeld(Hand& hand);
    void ToggleInfoScreen();

    Handle<CanvasGroup> infoScreen;
    Handle<DebugInfoCanvas> debugInfoCanvas;
    Hand right{"Right"};
    Hand left{"Left"};
};

}  // namespace corvane
