/*
 * Plays sequences of segments by writing shader properties on the renderers' materials. Enabling
 * stops the flip-books that the shared manager knows for the same renderers and plays the in
 * sequence; disabling plays the out sequence, after which the remembered overlay can be put back.
 * One tween runs per segment and its completion starts the next, so a segment reads its start
 * values when the one before has ended.
 */
#include "presentation/effects/flip_book_overlay_animation.h"

#include "engine/scene/scene_references.h"
#include "engine/tweens/tweens.h"

namespace corvane {
namespace {

constexpr std::string_view HorizontalOffset = "_FPOverlayHOffset";
constexpr std::string_view VerticalOffset = "_FPOverlayVOffset";
constexpr std::string_view Pattern = "_FlipBookOverlayPattern";
constexpr std::string_view Power = "_FlipBookOverlayPower";
constexpr std::string_view TilingX = "_FPOverlayTilingX";
constexpr std::string_view TilingY = "_FPOverlayTilingY";
constexpr std::string_view ColorIn = "_FPColorIn";
constexpr std::string_view ColorOut = "_FPColorOut";

void PrepareWipe(Material& material, const FlipBookAnimationSegment& segment) {
    // Otherwise the wipe starts from the colour that an earlier segment left in the material.
    if (!segment.UseCurrentColorAsColorIn) material.SetColor(ColorIn, segment.ColorIn);
    material.SetColor(ColorOut, segment.ColorOut);
    material.SetTexture(Pattern, segment.OverlayTexture);
    material.SetFloat(Power, segment.OverlayTexturePower);
    material.SetFloat(TilingX, segment.OverlayTextureTiling.x);
    material.SetFloat(TilingY, segment.OverlayTextureTiling.y);
}

// Nothing but the overlay: the paint or the lamp beneath it may have changed meanwhile.
void CopyOverlay(const Material& from, Material& to) {
    for (const auto name : {HorizontalOffset, VerticalOffset, Power, TilingX, TilingY})
        to.SetFloat(name, from.GetFloat(name));
    for (const auto name : {ColorIn, ColorOut}) to.SetColor(name, from.GetColor(name));
    to.SetTexture(Pattern, from.GetTexture(Pattern));
}

}  // namespace

// Takes the entry out of the map before killing its tween, so that no dead tween stays behind. A
// renderer without an entry is passed over.
void FlipBookAnimationManager::KillAndCleanTween(const MeshRenderer& renderer) {
    if (const auto entry = flipBookTweenMap.extract(&renderer)) entry.mapped().Kill();
}

void FlipBookOverlayAnimation::Read(JsonFields& fields) {
    fields.Optional("renderers", renderers);
    fields.Optional("animationInSequence", animationInSequence);
    fields.Optional("animationOutSequence", animationOutSequence);
    fields.Optional("resetSettingOnDisable", resetSettingOnDisable);
}

void FlipBookOverlayAnimation::OnEnabled() {
    // Switched on again before it was done, it would take its own half-played overlay for the one to return to.
    if (!animationTween.IsActive()) RememberOverlays();
    flipBookAnimationManager = Object().GetComponentInParent<FlipBookAnimationManager>();
    for (const auto& renderer : renderers) {
        if (flipBookAnimationManager && renderer) flipBookAnimationManager->KillAndCleanTween(*renderer);
    }
    Play(animationInSequence, 0);
}

// The callback and the function from Begin keep references into the sequence, so it has to be one
// of the two member lists and must not change while it plays.
void FlipBookOverlayAnimation::Play(const Segments& sequence, std::size_t index) {
    if (materials.empty() || index >= sequence.size()) return;
    const auto advance = [this, &sequence, index] {
        if (index + 1 < sequence.size()) return Play(sequence, index + 1);
        // The lists are compared by address, so the restore follows the out sequence alone, even
        // if both hold equal segments.
        if (&sequence == &animationOutSequence && resetSettingOnDisable) RestoreOverlays();
    };
    animationTween.Kill();
    animationTween = Tweens::Run(*this, sequence[index].AnimationDuration, Begin(sequence[index]))
                         .SetEase(Ease::Linear)
                         .OnComplete(Lifetime(), advance);
    for (const auto& renderer : renderers) {
        if (flipBookAnimationManager && renderer) flipBookAnimationManager->RegisterTween(*renderer, animationTween);
    }
}

// Returns what shows the segment at a share of its time.
std::function<void(float)> FlipBookOverlayAnimation::Begin(const FlipBookAnimationSegment& segment) const {
    // The first material supplies the start value for all of them, so they move in step. Play has
    // already ruled out an empty list.
    const Material& first = *materials.front();
    // Without a function to call, the tween merely lets the time of the pause go by.
    if (segment.SegmentAnimationType == FlipBookSegmentAnimationType::None) return {};
    if (segment.SegmentAnimationType == FlipBookSegmentAnimationType::OverlayAnimation) {
        for (const auto& material : materials) PrepareWipe(*material, segment);
        const bool isHorizontal =
            segment.OverlayAnimationOrientation == FlipBookOverlayAnimationOrientation::Horizontal;
        const auto offset = isHorizontal ? HorizontalOffset : VerticalOffset;
        // The start offset is read once, before the first step overwrites it. After a default wipe
        // it is -1, so a second one in the same direction stays at its end, while an inverted one
        // runs back to 1.
        return [this, &segment, offset, initial = first.GetFloat(offset)](float ratio) {
            for (const auto& material : materials) material->SetFloat(offset, segment.OffsetAt(ratio, initial));
        };
    }
    const Color initial = segment.UseCurrentColorAsColorIn ? first.GetColor(ColorIn) : segment.ColorIn;
    return [this, &segment, initial](float ratio) {
        for (const auto& material : materials) {
            // Both colours are set alike, so a later segment that uses the current colour finds it
            // in ColorIn.
            for (const auto name : {ColorIn, ColorOut}) material->SetColor(name, segment.ColorAt(ratio, initial));
        }
    };
}

void FlipBookOverlayAnimation::RememberOverlays() {
    materials.clear();
    cachedMaterials.clear();
    for (const auto& renderer : renderers) {
        if (auto material = renderer ? renderer->Material() : nullptr) {
            // Both lists grow together and skip missing renderers, so equal indices belong to the
            // same material. The clone has to come before the move, which empties the local
            // pointer.
            cachedMaterials.push_back(material->Clone());
            materials.push_back(std::move(material));
        }
    }
}

void FlipBookOverlayAnimation::RestoreOverlays() {
    for (std::size_t index = 0; index < materials.size(); ++index)
        CopyOverlay(*cachedMaterials[index], *materials[index]);
}

}  // namespace corvane
