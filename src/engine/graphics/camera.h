// Draws the scene into a render texture: by itself while it is enabled, whenever what it sees has changed, and on
// demand at any time.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/graphics/frame.h"
#include "engine/graphics/render_texture.h"
#include "engine/scene/component.h"

namespace corvane {

// One bit for each layer.
using LayerMask = std::uint32_t;
inline constexpr LayerMask AllLayers = ~LayerMask(0);

constexpr LayerMask MaskOfLayer(int layer) {
    return LayerMask(1) << layer;
}

// Temporal filters the edges of a changing picture, and refines a resting one over the following frames.
enum class AntiAliasing { None, Temporal };
CORVANE_ENUM_NAMES(AntiAliasing, None, Temporal)

class Drawable;
class Light;

class Camera final : public Component {
public:
    // The camera with IsMain that was enabled first and still is, or null.
    static Camera* Main();

    // Of the target; 16:9 without one.
    float Aspect() const;
    Matrix4 ViewMatrix() const;
    Matrix4 ProjectionMatrix() const;
    // The viewport runs from (0, 0) at the bottom left to (1, 1). The ray starts on the near plane.
    Ray ViewportPointToRay(Vector2 point) const;
    // Z is the distance in front of the camera.
    Vector3 WorldToViewportPoint(Vector3 point) const;

    // Draws the finished picture now, even while disabled.
    void Render();
    // What it would draw now.
    Frame Capture() const;
    // Of its latest picture.
    const RenderCounters& Counters() const { return counters; }

    void Read(JsonFields& fields) override;

    bool IsMain = false;
    std::shared_ptr<RenderTexture> TargetTexture;
    // Vertical, in degrees.
    float FieldOfView = 60;
    // Half the height of the view; none for perspective.
    std::optional<float> OrthographicSize;
    float NearPlane = 0.1f;
    float FarPlane = 1000;
    LayerMask CullingMask = AllLayers;
    // None shows the sky.
    std::optional<Color> BackgroundColor;
    // Draws every solid surface with this shader instead of its own.
    const Shader* ReplacementShader = nullptr;
    bool AllowHdr = true;
    bool AllowMsaa = true;
    corvane::AntiAliasing AntiAliasing = AntiAliasing::None;
    // Draws fewer pixels than the target has and scales them up.
    bool UseUpscaler = false;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    // What it sees of the scene's tree, gathered again only once that has changed.
    struct Sight {
        std::uint64_t SceneRevision = 0;
        LayerMask Mask = 0;
        std::vector<Drawable*> Drawables;
        const corvane::Light* Light = nullptr;
    };

    const Sight& LookAround() const;
    void DrawIfDue();
    void Draw(Frame& frame, int pass);

    Subscription drawing;
    mutable std::optional<Sight> sight;
    RenderCounters counters;
    std::uint64_t drawnFingerprint = 0;
    std::uint64_t drawnTargetRevision = 0;
    int restingFrames = 0;
    int drawnPass = 0;
};

}  // namespace corvane
