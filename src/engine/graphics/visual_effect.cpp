/*
 * Draws bursts of particles as quads that face the camera, worked out afresh at each Collect from
 * the time since Play. Play and Stop merely note times; Collect turns them into an elapsed time,
 * has AddParticle append a quad for each particle alive at that moment, and hands mesh and
 * material on as one draw item. The named floats steer speed, pause and opacity.
 */
#include "engine/graphics/visual_effect.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/camera.h"
#include "engine/scene/transform.h"
#include "engine/time/clock.h"

namespace corvane {

void VisualEffect::Play() {
    startTime = Clock::FrameTime();
    stopAfter = Never;
}

void VisualEffect::Stop() {
    // Kept as seconds since the start, to compare with a particle's birth. A second Stop changes
    // nothing, as it would otherwise let later bursts out.
    if (startTime && stopAfter == Never) stopAfter = (Clock::FrameTime() - *startTime).count();
}

float VisualEffect::GetFloat(std::string_view name) const {
    const auto found = floats.find(name);
    return found == floats.end() ? 0 : found->second;
}

void VisualEffect::SetFloat(std::string_view name, float value) {
    if (const auto found = floats.find(name); found != floats.end()) found->second = value;
}

void VisualEffect::Read(JsonFields& fields) {
    if (const auto field = fields.Find("count")) count = int(field->AsInteger(1, MaxParticles));
    if (const auto field = fields.Find("color")) material->SetColor("_BaseColor", field->As<Color>());
    if (const auto field = fields.Find("texture"))
        material->SetTexture("_BaseMap", field->As<std::shared_ptr<Texture>>());
    if (const auto field = fields.Find("additive")) material->SetFloat("_Blend", field->As<bool>() ? 2 : 0);
    fields.Optional("size", size);
    fields.Optional("extents", extents);
    fields.Optional("travel", travel);
    fields.Optional("spread", spread);
    fields.Optional("fall", fall);
    fields.Optional("stagger", stagger);
    fields.Optional("playOnEnable", playOnEnable);
    // The map is created with these names and SetFloat adds none, so at() finds them.
    fields.Optional("delay", floats.at("_delay"));
    fields.Optional("speed", floats.at("_speed"));
}

void VisualEffect::OnEnabled() {
    // Without playOnEnable, an effect that is enabled again shows nothing until Play.
    startTime.reset();
    if (playOnEnable) Play();
}

void VisualEffect::Collect(const Camera& camera, std::vector<DrawItem>& items) {
    // AddParticle divides by the speed, so 0 or less must end here.
    if (!startTime || GetFloat("_speed") <= 0) return;
    const double elapsed = (Clock::FrameTime() - *startTime).count();
    const Matrix4 toWorld = Transform().LocalToWorld();
    const Quaternion facing = camera.Transform().Rotation();
    MeshData quads;
    for (int index = 0; index < count; ++index) AddParticle(quads, index, elapsed, toWorld, facing);
    if (quads.Positions.empty()) return;
    mesh->SetData(std::move(quads));
    // The corners are in world space already, since AddParticle has applied toWorld.
    items.push_back({.Mesh = mesh,
                     .Material = material,
                     .SortPoint = mesh->Bounds().Center,
                     .Opacity = std::min(GetFloat("_AnimationRatio"), 1.f)});
}

// A particle is a function of time alone, so every device shows the same and nothing is simulated unseen.
void VisualEffect::AddParticle(MeshData& quads, int index, double elapsed, const Matrix4& toWorld,
                               Quaternion facing) const {
    const double life = 1.0 / GetFloat("_speed");
    const double period = life + std::max(GetFloat("_delay"), 0.f);
    // With the defaults a life is 1 s and a period 1.5 s, so particle 32 of 64 starts 1.5 * 0.3 *
    // 32 / 64 = 0.225 s late. After 2 s it is in burst 1, born at 1.725 s, and its age is 0.275.
    const double offset = period * stagger * index / count;
    const double burst = std::floor((elapsed - offset) / period);
    const double birth = offset + burst * period;
    const auto age = float((elapsed - birth) / life);
    // Skips a particle before its first birth, one that would be born after Stop, and one in the
    // pause between two lives.
    if (burst < 0 || birth > stopAfter || !(age < 1)) return;

    // The seed is fixed for a whole life, so a particle keeps its path from frame to frame. Bursts
    // lie MaxParticles apart, so two of them share no seed until they repeat after 1000. The
    // results run from -1 to just below 1, and each depends on the draws before it.
    auto random = [state = std::uint32_t(std::fmod(burst, 1000) * MaxParticles + index)]() mutable {
        state = (state ^ state >> 15) * 2654435761u + 1013904223u;
        state = (state ^ state >> 13) * 2246822519u;
        return float(state >> 8) / (1 << 23) - 1;
    };
    const Vector3 start = Vector3{random(), random(), random()} * extents;
    const Vector3 way = travel + Normalized({random(), random(), random()}) * spread * (0.7f + 0.3f * random());
    // The fall grows with the square of the age: at half a life, a quarter of it is done.
    const Vector3 center = toWorld * Vector4(start + way * age + fall * age * age, 1);
    // Between a quarter and half of size, so a quad's side is at most size.
    const float radius = size * (0.375f + 0.125f * random());
    const Vector3 right = facing * Directions::Right * radius, up = facing * Directions::Up * radius;
    quads.AddQuad({center - right + up, center + right + up, center + right - up, center - right - up});
    // One colour for each corner. The alpha rises over the first tenth of a life and sinks from
    // 0.6 on: it is 0.5 at age 0.05 and again at 0.8.
    quads.Colors.insert(quads.Colors.end(), 4, {1, 1, 1, std::min({age * 10, (1 - age) * 2.5f, 1.f})});
}

}  // namespace corvane
