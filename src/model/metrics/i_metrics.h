// What the action map needs of the usage metrics.
#pragma once

namespace corvane {

class IMetrics {
public:
    virtual ~IMetrics() = default;

    // Deletes all that was recorded and publishes the emptied figures.
    virtual void ClearAllMetrics() = 0;
};

}  // namespace corvane
