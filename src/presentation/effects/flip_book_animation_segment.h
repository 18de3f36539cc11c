// One step of a flip-book: a wipe from one colour to another, a blend between them, a fade or a pause.
#pragma once

#include "engine/graphics/texture.h"
#include "engine/json/json_reader.h"

namespace corvane {

enum class FlipBookSegmentAnimationType { OverlayAnimation, ColorLerp, FadeIn, FadeOut, None };
CORVANE_ENUM_NAMES(FlipBookSegmentAnimationType, OverlayAnimation, ColorLerp, FadeIn, FadeOut, None)
enum class FlipBookOverlayAnimationOrientation { Horizontal, Vertical };
CORVANE_ENUM_NAMES(FlipBookOverlayAnimationOrientation, Horizontal, Vertical)

struct FlipBookAnimationSegment {
    FlipBookSegmentAnimationType SegmentAnimationType = FlipBookSegmentAnimationType::OverlayAnimation;
    FlipBookOverlayAnimationOrientation OverlayAnimationOrientation = FlipBookOverlayAnimationOrientation::Horizontal;
    bool InvertAnimationDirection = false;
    Seconds AnimationDuration{0.5};
    bool UseCurrentColorAsColorIn = false;
    Color ColorIn = Color::White();
    Color ColorOut = Color::White();
    std::shared_ptr<Texture> OverlayTexture;
    Vector2 OverlayTextureTiling{1, 1};
    float OverlayTexturePower = 1;
    float OverlayTextureRemapMin = -1;
    float OverlayTextureRemapMax = 1;

    // A wipe runs from the largest offset to the smallest, or inverted. One that begins at its end stays there.
    float OffsetAt(float ratio, float initialOffset) const;
    Color ColorAt(float ratio, Color initialColor) const;

    void Read(JsonFields& fields);
};

}  // namespace corvane
