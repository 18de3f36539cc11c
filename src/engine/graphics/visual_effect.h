// Simple particles that leave a box in bursts. A particle lives for 1 / "_speed" seconds, a new burst follows "_delay"
// seconds after that, and "_AnimationRatio" fades them all.
#pragma once

#include <limits>
#include <optional>

#include "engine/graphics/drawable.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"

namespace corvane {

class VisualEffect final : public Drawable {
public:
    static constexpr int MaxParticles = 4096;

    // Starts from the beginning. An effect also does so whenever it is enabled, unless "playOnEnable" is false.
    void Play();
    // The particles that are out finish their lives.
    void Stop();
    bool IsPlaying() const { return startTime && stopAfter == Never; }

    bool HasFloat(std::string_view name) const { return floats.contains(name); }
    // An unknown name reads as 0 and cannot be set.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);

    void Read(JsonFields& fields) override;
    void Collect(const Camera& camera, std::vector<DrawItem>& items) override;

private:
    static constexpr double Never = std::numeric_limits<double>::infinity();

    void OnEnabled() override;
    void AddParticle(MeshData& quads, int index, double elapsed, const Matrix4& toWorld, Quaternion facing) const;

    int count = 64;
    float size = 0.03f;
    Vector3 extents{0};
    // These three are distances over a whole life: the common way, each particle's own, and the fall.
    Vector3 travel{0, 0.5f, 0};
    float spread = 0.2f;
    Vector3 fall{0};
    // 0 lets a burst's particles go together, 1 spreads them into a steady stream.
    float stagger = 0.3f;
    bool playOnEnable = true;
    std::map<std::string, float, std::less<>> floats{{"_AnimationRatio", 1}, {"_delay", 0.5f}, {"_speed", 1}};

    std::optional<Seconds> startTime;
    double stopAfter = Never;
    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>(MeshData());
    std::shared_ptr<Material> material = Material::Create(Shader::Get("Particle"));
};

}  // namespace corvane
