// Keeps the headset's see-through on and has the camera on its object clear to transparent, so that the show is drawn
// over the real room.
#pragma once

#include "engine/scene/component.h"
#include "engine/time/seconds.h"

namespace corvane {

class EnablePxrSeeThrough final : public Component {
public:
    static constexpr Seconds EnableSeeThroughAfter{0.1};

    // Takes effect after a short delay.
    void ToggleSeeThrough(bool enable);

private:
    void OnCreated() override;
    void Start() override;
};

}  // namespace corvane
