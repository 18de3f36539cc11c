// A far light that shines along its object's Z axis, on top of the light of the sky and the reflection map.
// A camera uses the first enabled one on a layer that it sees.
#pragma once

#include "engine/json/json_reader.h"
#include "engine/scene/component.h"

namespace corvane {

class Light final : public Component {
public:
    void Read(JsonFields& fields) override {
        fields.Optional("color", Color);
        fields.Optional("intensity", Intensity);
    }

    corvane::Color Color = corvane::Color::White();
    float Intensity = 1;
};

}  // namespace corvane
