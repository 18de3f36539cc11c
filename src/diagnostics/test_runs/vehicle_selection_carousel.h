// Shows one vehicle after the other at a fixed pace, until it is stopped.
#pragma once

#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "engine/time/seconds.h"

namespace corvane {

class VehicleSelectionCarousel final : public Component {
public:
    explicit VehicleSelectionCarousel(Seconds remainOnItemDuration) : remainOnItemDuration(remainOnItemDuration) {}

    // From the first vehicle, also when it is running already.
    void StartCarousel() { routine = Run(); }
    void StopCarousel() { routine = {}; }

private:
    Task<> Run();

    Seconds remainOnItemDuration;
    Task<> routine;
};

}  // namespace corvane
