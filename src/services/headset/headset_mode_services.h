// The tablet's services that remember, across restarts, the modes that the operator chose for all headsets.
#pragma once

#include "engine/lifetime/service.h"

namespace corvane {

class IActionMap;

class HeadsetTrackingModeService final : public Service {
public:
    explicit HeadsetTrackingModeService(IActionMap& actionMap);
};

class HeadsetMeshingModeService final : public Service {
public:
    explicit HeadsetMeshingModeService(IActionMap& actionMap);
};

}  // namespace corvane
