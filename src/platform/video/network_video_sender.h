// Sends a picture of the application to other equipment on the network, such as a video wall.
#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <string>

#include "engine/graphics/render_texture.h"

namespace corvane {

enum class CaptureMethod { GameView, Texture };
CORVANE_ENUM_NAMES(CaptureMethod, GameView, Texture)

using PictureSize = glm::ivec2;

// A port to a production protocol derives from this. Its owner sets the fields, and calls Update once a frame.
class NetworkVideoSender {
public:
    virtual ~NetworkVideoSender() = default;

    virtual void Update() = 0;
    virtual PictureSize ScreenSize() const = 0;

    // The whole screen stands in for a texture that is missing.
    CaptureMethod MethodInEffect() const { return SourceTexture ? Method : CaptureMethod::GameView; }
    // Of what is sent: whole blocks of 16 by 8 pixels.
    PictureSize FrameSize() const {
        const PictureSize size = MethodInEffect() == CaptureMethod::Texture
                                     ? PictureSize{SourceTexture->Width(), SourceTexture->Height()}
                                     : ScreenSize();
        return {size.x / 16 * 16, size.y / 8 * 8};
    }

    bool IsEnabled = false;
    std::string StreamName;
    CaptureMethod Method = CaptureMethod::GameView;
    std::shared_ptr<RenderTexture> SourceTexture;
    int TargetFrameRate = 30;
    // Travels with every frame.
    std::string Metadata;
};

}  // namespace corvane
