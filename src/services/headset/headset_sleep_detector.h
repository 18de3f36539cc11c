// Logs when the headset is put on or taken off, and leaves the show in good order when the application is paused.
#pragma once

#include "engine/scene/component.h"

namespace corvane {

class HeadsetSleepDetector final : public Component {
    void Start() override;
    void PollPresence();

    bool isWorn = true;
};

}  // namespace corvane
