/*
 * Draws what lies along a ray into a single pixel and decodes that pixel: red tells how near the
 * surface is, green and blue carry the object's id. MarkObject writes ids into materials, Raycast
 * aims the camera and turns the pixel into a hit, and one scene component holds the camera, the
 * marks and the pending reads. SetId, Raycast and the replacement shader must agree on this byte
 * layout.
 */
#include "headset/raycast/geometry.h"

#include <map>
#include <stdexcept>

#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"

namespace corvane::Geometry {
namespace {

// An id has two bytes and 0 stands for no object, which leaves 1 to 65535.
constexpr std::size_t MaxMarkedObjects = 0xFFFF;
constexpr Seconds MaxAsyncAge{1};
// The nearest distance, and no object.
constexpr Rgba8 UnknownPixel{255, 0, 0, 255};

struct AsyncRequestData {
    Rgba8 LastContinuousAsyncColor = UnknownPixel;
    Seconds LastContinuousAsyncTime{-1};
    bool RequestSent = false;
};

// All state lives in the scene, and so ends with it.
struct RaycastState final : Component {
    Handle<Camera> RayCamera;
    // An object's id is its place here plus 1.
    std::vector<Handle<SceneObject>> MarkedObjects;
    std::map<int, AsyncRequestData> AsyncUsers;
};

RaycastState& State() {
    static Handle<RaycastState> state;
    if (!state) state = Scene::Current().Root().CreateChild("Geometry").AddComponent<RaycastState>();
    return *state;
}

// Splits the id into green and blue: 300 becomes 1 and 44, since 1 * 256 + 44 = 300.
void SetId(SceneObject& object, std::size_t id, Search search) {
    const Color color = Color::FromBytes(0, int(id >> 8), int(id & 0xFF));
    for (MeshRenderer* renderer : object.GetComponentsInChildren<MeshRenderer>(search)) {
        for (const auto& material : renderer->Materials()) {
            if (material) material->SetColor(RendererPropertyID, color);
        }
    }
}

Rgba8 Read(Camera& camera) {
    camera.Render();
    return camera.TargetTexture->ReadPixels()->Pixel(0, 0);
}

Rgba8 ReadContinuously(Camera& camera, int userId) {
    AsyncRequestData& user = State().AsyncUsers[userId];
    // One request per user is under way at a time; calls in between just read the stored answer.
    if (!std::exchange(user.RequestSent, true)) {
        camera.Render();
        // The callback keeps a reference into the map. It stays valid while other users are added,
        // because std::map does not move its elements.
        camera.TargetTexture->RequestPixels(State().Lifetime(), [&user](const std::shared_ptr<Texture>& pixels) {
            user.RequestSent = false;
            // The older colour stays until the age test below rejects it, and the next call sends
            // a new request.
            if (!pixels) return;
            user.LastContinuousAsyncColor = pixels->Pixel(0, 0);
            user.LastContinuousAsyncTime = Clock::FrameTime();
        });
    }
    return Clock::FrameTime() - user.LastContinuousAsyncTime < MaxAsyncAge ? user.LastContinuousAsyncColor
                                                                           : UnknownPixel;
}

}  // namespace

bool IsInitialized() {
    return bool(State().RayCamera);
}

void Init(const Shader* overrideReplacementShader) {
    RaycastState& state = State();
    if (state.RayCamera) state.RayCamera->Object().Destroy();
    auto& camera = state.Object().CreateChild("RayCastCamera").AddComponent<Camera>();
    camera.SetEnabled(false);
    camera.AllowHdr = false;
    // Blending samples of two objects would give the id of a third.
    camera.AllowMsaa = false;
    // Red stays 0 where nothing is drawn, which Raycast takes as no hit.
    camera.BackgroundColor = Color::Black();
    camera.OrthographicSize = 0.1f;
    // The centre of a single pixel lies exactly on the ray.
    camera.TargetTexture = std::make_shared<RenderTexture>(1, 1);
    camera.ReplacementShader = overrideReplacementShader ? overrideReplacementShader : &Shader::Get("RayCast");
    state.RayCamera = camera;
}

void MarkObject(SceneObject& objectToMark) {
    auto& marked = State().MarkedObjects;
    if (marked.size() == MaxMarkedObjects) throw std::length_error("Too many objects are marked for ray casts.");
    marked.emplace_back(objectToMark);
    // The object is already in the list, so the list's size is its id. Marked twice, it has two
    // entries and its renderers carry the later id.
    SetId(objectToMark, marked.size(), Search::ActiveOnly);
}

void ResetObjectMarking() {
    // Renderers that were hidden since must lose their id too, or it would name another object later.
    for (const auto& object : std::exchange(State().MarkedObjects, {})) {
        if (object) SetId(*object, 0, Search::IncludeInactive);
    }
}

std::optional<RaycastHit> Raycast(const Ray& givenRay, const RaycastOptions& options) {
    const Ray ray{givenRay.Origin, Normalized(givenRay.Direction)};
    const float range = options.MaxDistance - options.MinDistance;
    // Written as !(range > 0) so that a NaN is refused too.
    if (ray.Direction == Vector3(0) || !(range > 0)) return std::nullopt;
    if (!IsInitialized()) Init();

    Camera& camera = *State().RayCamera;
    camera.Transform().SetPositionAndRotation(ray.Origin, LookRotation(ray.Direction));
    camera.NearPlane = options.MinDistance;
    camera.FarPlane = options.MaxDistance;
    camera.CullingMask = options.Layers;
    // A continuous answer stems from an earlier ray but is decoded with this call's ray and range,
    // so callers with different ranges need different UserIds.
    const Rgba8 pixel = options.ContinuousAsync ? ReadContinuously(camera, options.UserId) : Read(camera);
    if (pixel.R == 0) return std::nullopt;

    // Red 255 is MinDistance. With a range from 0 to 10, red 51 gives (1 - 0.2) * 10 = 8.
    const float distance = options.MinDistance + (1 - pixel.R / 255.f) * range;
    RaycastHit hit{.Distance = distance, .DepthResolution = range / 256, .Point = ray.At(distance)};
    const std::size_t id = pixel.G << 8 | pixel.B;
    // A continuous pixel can be older than the last reset, so its id may lie beyond the present
    // list.
    if (const auto& marked = State().MarkedObjects; id > 0 && id <= marked.size()) hit.HitObject = marked[id - 1];
    return hit;
}

}  // namespace corvane::Geometry
