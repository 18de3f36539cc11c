// The gestures that the wearer's hands begin and end. Headset only.
#pragma once

#include "engine/streams/event.h"
#include "model/headset/headset_modes.h"

namespace corvane {

class IGestureDetectionService {
public:
    virtual ~IGestureDetectionService() = default;

    virtual const Event<GestureType>& OnLeftHandGestureDetected() const = 0;
    virtual const Event<GestureType>& OnRightHandGestureDetected() const = 0;
    virtual const Event<GestureType>& OnLeftHandGestureEnded() const = 0;
    virtual const Event<GestureType>& OnRightHandGestureEnded() const = 0;
};

}  // namespace corvane
