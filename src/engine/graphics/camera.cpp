/*
 * Computes the matrices and rays of a camera, gathers what it sees into a Frame and has the target
 * texture draw that. In each Draw phase an enabled camera captures a frame and compares its
 * fingerprint with the last: a change draws pass 0, while a resting picture with temporal
 * anti-aliasing gets further passes until the last is done. Render skips the comparison and draws
 * all its passes at once. Both ways end in Draw, which records the pass and the target's revision
 * for the next comparison.
 */
#include "engine/graphics/camera.h"

#include <algorithm>
#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/engine.h"
#include "engine/graphics/drawable.h"
#include "engine/graphics/light.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/render_settings.h"
#include "engine/scene/scene.h"

namespace corvane {
namespace {

constexpr float UpscalerScale = 0.75f;
constexpr int LastTemporalPass = 7;
// A video, which changes at every other frame or so, is not worth refining in between.
constexpr int FramesBeforeRefining = 4;

std::vector<Camera*> enabledCameras;

// Tests a box against the six planes of the view volume, taken from the rows of the matrix. As
// toClip includes the model matrix, the bounds can stay in the mesh's own space. Only a box wholly
// outside one plane is rejected, so one near a corner of the view may pass unseen.
bool IsInView(const Bounds& bounds, const Matrix4& toClip) {
    for (int side = 0; side < 6; ++side) {
        // Sides 0 and 1 give w + x and w - x, sides 2 and 3 the same with y, 4 and 5 with z. The
        // planes are not normalised, which is enough because only the sign of the sum below
        // counts.
        const Vector4 plane = glm::row(toClip, 3) + glm::row(toClip, side / 2) * (side % 2 ? -1.f : 1.f);
        const float reach = glm::dot(glm::abs(Vector3(plane)), bounds.Extents);
        if (glm::dot(plane, Vector4(bounds.Center, 1)) + reach < 0) return false;
    }
    return true;
}

}  // namespace

Camera* Camera::Main() {
    const auto found = std::ranges::find_if(enabledCameras, &Camera::IsMain);
    return found == enabledCameras.end() ? nullptr : *found;
}

float Camera::Aspect() const {
    return TargetTexture ? float(TargetTexture->Width()) / float(TargetTexture->Height()) : 16.f / 9;
}

Matrix4 Camera::ViewMatrix() const {
    // Moves the camera to the origin first, then undoes its rotation. The scale of the transform
    // plays no part.
    return glm::translate(glm::mat4_cast(glm::inverse(Transform().Rotation())), -Transform().Position());
}

Matrix4 Camera::ProjectionMatrix() const {
    if (!OrthographicSize) return glm::perspectiveLH_NO(glm::radians(FieldOfView), Aspect(), NearPlane, FarPlane);
    // A size of 5 at 16:9 shows 5 units up and down and about 8.9 to either side.
    const Vector2 half = *OrthographicSize * Vector2(Aspect(), 1);
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, NearPlane, FarPlane);
}

Ray Camera::ViewportPointToRay(Vector2 point) const {
    // The viewport's centre (0.5, 0.5) becomes (0, 0) in clip space, where -1 is the depth of the
    // near plane.
    const Vector4 unprojected = glm::inverse(ProjectionMatrix()) * Vector4(point * 2.f - 1.f, -1, 1);
    const Vector3 offset = Transform().Rotation() * (Vector3(unprojected) / unprojected.w);
    // In perspective the rays spread from the eye, so the offset to the near plane is also the
    // direction; orthographic rays all run parallel to the view.
    return {Transform().Position() + offset, OrthographicSize ? Transform().Forward() : glm::normalize(offset)};
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
    const Vector4 seen = ViewMatrix() * Vector4(point, 1);
    const Vector4 clip = ProjectionMatrix() * seen;
    // Z comes from view space because clip depth is not a distance. Behind a perspective camera Z
    // is negative and X and Y come out mirrored, so check Z before using them.
    return {Vector2(clip) / clip.w * 0.5f + 0.5f, seen.z};
}

Frame Camera::Capture() const {
    const RenderSettings& settings = RenderSettings::Current();
    Frame frame{.View = ViewMatrix(),
                .Projection = ProjectionMatrix(),
                .CameraPosition = Transform().Position(),
                .Background = BackgroundColor,
                .Sky = settings.SkyMaterial,
                .Reflection = settings.ReflectionMap,
                .ReplacementShader = ReplacementShader,
                .Quality = {.Samples = AllowMsaa ? settings.MsaaSampleCount : 1,
                            .Hdr = AllowHdr && settings.SupportsHdr,
                            .Scale = UseUpscaler ? UpscalerScale : 1,
                            .SmoothEdges = UseUpscaler || AntiAliasing == AntiAliasing::Temporal}};

    const Sight& seen = LookAround();
    frame.Items.reserve(seen.Drawables.size());
    for (Drawable* drawable : seen.Drawables) drawable->Collect(*this, frame.Items);
    if (const Light* light = seen.Light) {
        frame.Light = {light->Transform().Forward(), light->Color, light->Intensity};
    }

    // Items that would leave no trace in the picture go before the fingerprint is taken, so
    // changes to them cause no redraw. A replacement shader stands in for solid surfaces only, so
    // the others are dropped with it.
    const Matrix4 toClip = frame.Projection * frame.View;
    std::erase_if(frame.Items, [&](const DrawItem& item) {
        return item.Opacity <= 0 || item.Material->Visibility() <= 0 || item.Mesh->Data().Indices.empty() ||
               (ReplacementShader && !item.Material->Shader().IsSolid) ||
               !IsInView(item.Mesh->Bounds(), toClip * item.Model);
    });
    return frame;
}

const Camera::Sight& Camera::LookAround() const {
    Scene& scene = Object().Scene();
    // Whatever changes which drawables or lights are active, or their layers, must raise the
    // scene's revision; otherwise this list goes stale, along with the raw pointers in it.
    if (sight && sight->SceneRevision == scene.Revision() && sight->Mask == CullingMask) return *sight;
    sight.emplace(Sight{.SceneRevision = scene.Revision(), .Mask = CullingMask});
    for (const SceneObject* object : scene.Root().Tree(Search::ActiveOnly)) {
        if (!(CullingMask & MaskOfLayer(object->Layer()))) continue;
        for (Drawable* drawable : object->GetComponents<Drawable>()) {
            if (drawable->IsActiveAndEnabled()) sight->Drawables.push_back(drawable);
        }
        // The first enabled light in tree order, on a layer within the mask, is the only one used.
        if (sight->Light) continue;
        if (const auto* light = object->GetComponent<Light>(); light && light->IsActiveAndEnabled()) {
            sight->Light = light;
        }
    }
    return *sight;
}

void Camera::Render() {
    if (!TargetTexture || !RenderDevice::Current()) return;
    Frame frame = Capture();
    // Stored so that the next DrawIfDue does not take the same picture for a new one.
    drawnFingerprint = frame.Fingerprint();
    const int lastPass = AntiAliasing == AntiAliasing::Temporal ? LastTemporalPass : 0;
    for (int pass = 0; pass <= lastPass; ++pass) Draw(frame, pass);
}

void Camera::DrawIfDue() {
    if (!TargetTexture || TargetTexture->IsPaused() || !RenderDevice::Current()) return;
    Frame frame = Capture();
    const std::uint64_t fingerprint = frame.Fingerprint();
    // The exchange comes first so that the new fingerprint is stored in either case. The revision
    // catches a texture that has changed since this camera last drew into it.
    if (std::exchange(drawnFingerprint, fingerprint) != fingerprint ||
        TargetTexture->Revision() != drawnTargetRevision) {
        restingFrames = 0;
        Draw(frame, 0);
    } else if (AntiAliasing == AntiAliasing::Temporal && drawnPass < LastTemporalPass &&
               ++restingFrames >= FramesBeforeRefining) {
        // The first three resting frames draw nothing; from the fourth on each adds one pass, up
        // to pass 7. Any change starts again at pass 0.
        Draw(frame, drawnPass + 1);
    }
}

void Camera::Draw(Frame& frame, int pass) {
    // Whoever listens to the texture may take it from this camera.
    const auto target = TargetTexture;
    if (!target) return;
    frame.Quality.Pass = drawnPass = pass;
    counters = target->Draw(frame);
    // Read after drawing, so that the camera does not mistake its own picture for a foreign
    // change.
    drawnTargetRevision = target->Revision();
}

void Camera::Read(JsonFields& fields) {
    fields.Optional("fieldOfView", FieldOfView);
    fields.Optional("orthographicSize", OrthographicSize);
    fields.Optional("nearPlane", NearPlane);
    fields.Optional("farPlane", FarPlane);
    fields.Optional("cullingMask", CullingMask);
    fields.Optional("backgroundColor", BackgroundColor);
    fields.Optional("antiAliasing", AntiAliasing);
    // Checked once all fields are read, so it also covers defaults: a near plane of 2000 alone
    // fails against the default far plane of 1000.
    if (FarPlane <= NearPlane) fields.Fail("farPlane", "must lie beyond the near plane");
}

void Camera::OnEnabled() {
    enabledCameras.push_back(this);
    drawing = Engine::Current().On(FramePhase::Draw).Subscribe(Lifetime(), [this] { DrawIfDue(); });
}

void Camera::OnDisabled() {
    std::erase(enabledCameras, this);
    drawing.Dispose();
}

}  // namespace corvane
