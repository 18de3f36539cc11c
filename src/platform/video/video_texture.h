// The texture that a player shows its pictures in.
#pragma once

#include "engine/graphics/texture.h"
#include "platform/video/video_frame.h"

namespace corvane::VideoTexture {

inline std::shared_ptr<Texture> Create() {
    return std::make_shared<Texture>(1, 1, Rgba8{.A = 255}, TextureOptions{TextureWrap::Clamp, false});
}

inline void Show(Texture& texture, VideoFrame frame) {
    texture.SetPixels(frame.Width, frame.Height, std::move(frame.Pixels));
}

inline void Clear(Texture& texture) {
    texture.SetPixels(1, 1, {0, 0, 0, 255});
}

}  // namespace corvane::VideoTexture
