/*
 * Computes what a segment shows at a ratio from 0 to 1 of its time, as a wipe offset or as a
 * colour. Both depend on a start value that the caller captures once and passes in at each step.
 */
#include "presentation/effects/flip_book_animation_segment.h"

#include <algorithm>

namespace corvane {

float FlipBookAnimationSegment::OffsetAt(float ratio, float initialOffset) const {
    if (Approximately(initialOffset, InvertAnimationDirection ? 1 : -1)) ratio = 1;
    // With the default limits, ratio 0.25 gives share 0.75 and offset 0.5; inverted, it gives
    // -0.5.
    const float share = InvertAnimationDirection ? ratio : 1 - ratio;
    return std::clamp(Lerp(OverlayTextureRemapMin, OverlayTextureRemapMax, share), -1.0f, 1.0f);
}

Color FlipBookAnimationSegment::ColorAt(float ratio, Color initialColor) const {
    using enum FlipBookSegmentAnimationType;
    if (SegmentAnimationType == ColorLerp) return Lerp(initialColor, ColorOut, ratio);
    // A fade keeps the colour and moves alpha from its initial value to 1 or 0; a type other than
    // FadeIn ends at 0.
    return initialColor.WithAlpha(Lerp(initialColor.A, SegmentAnimationType == FadeIn ? 1.0f : 0.0f, ratio));
}

void FlipBookAnimationSegment::Read(JsonFields& fields) {
    fields.Optional("segmentAnimationType", SegmentAnimationType);
    fields.Optional("overlayAnimationOrientation", OverlayAnimationOrientation);
    fields.Optional("invertAnimationDirection", InvertAnimationDirection);
    fields.Optional("animationDuration", AnimationDuration);
    fields.Optional("useCurrentColorAsColorIn", UseCurrentColorAsColorIn);
    fields.Optional("colorIn", ColorIn);
    fields.Optional("colorOut", ColorOut);
    fields.Optional("overlayTexture", OverlayTexture);
    fields.Optional("overlayTextureTiling", OverlayTextureTiling);
    fields.Optional("overlayTexturePower", OverlayTexturePower);
    fields.Optional("overlayTextureRemapMin", OverlayTextureRemapMin);
    fields.Optional("overlayTextureRemapMax", OverlayTextureRemapMax);
}

}  // namespace corvane
