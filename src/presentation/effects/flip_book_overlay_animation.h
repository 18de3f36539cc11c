// Patterned wipes and fades that are laid over the materials of a vehicle's parts.
#pragma once

#include <map>

#include "engine/graphics/mesh_renderer.h"
#include "presentation/effects/flip_book_animation_segment.h"

namespace corvane {

// Remembers which flip-book beneath it is playing on each renderer, so that the next one can stop it.
class FlipBookAnimationManager final : public Component {
public:
    void RegisterTween(const MeshRenderer& renderer, Tween tween) { flipBookTweenMap[&renderer] = std::move(tween); }
    void KillAndCleanTween(const MeshRenderer& renderer);

private:
    // The keys are only compared.
    std::map<const MeshRenderer*, Tween> flipBookTweenMap;
};

// Plays one sequence of segments whenever it is enabled and another whenever it is disabled.
class FlipBookOverlayAnimation final : public Component {
public:
    void Read(JsonFields& fields) override;

private:
    using Segments = std::vector<FlipBookAnimationSegment>;

    void OnEnabled() override;
    void OnDisabled() override { Play(animationOutSequence, 0); }

    void Play(const Segments& sequence, std::size_t index);
    std::function<void(float)> Begin(const FlipBookAnimationSegment& segment) const;
    void RememberOverlays();
    void RestoreOverlays();

    std::vector<Handle<MeshRenderer>> renderers;
    Segments animationInSequence;
    Segments animationOutSequence;
    bool resetSettingOnDisable = true;

    Handle<FlipBookAnimationManager> flipBookAnimationManager;
    Tween animationTween;
    // The renderers' materials, and a copy of each from before the in sequence.
    std::vector<std::shared_ptr<Material>> materials;
    std::vector<std::shared_ptr<Material>> cachedMaterials;
};

}  // namespace corvane
