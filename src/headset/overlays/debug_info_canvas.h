// The headset's panel for technicians: its network, the gestures it sees and its pose. It starts invisible; whoever
// shows it fades the CanvasGroup on the same object.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace corvane {

class CanvasText;

class DebugInfoCanvas final : public Component {
public:
    // Builds the panel in front of the head.
    static DebugInfoCanvas& Create(SceneObject& head);

    void SetNetworkInfoText(std::string text);
    void SetGestureInfoText(std::string text);
    void SetHeadsetPoseInfoText(std::string text);

private:
    Handle<CanvasText> networkInfo;
    Handle<CanvasText> gestureInfo;
    Handle<CanvasText> headsetPoseInfo;
};

}  // namespace corvane
