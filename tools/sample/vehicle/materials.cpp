/*
 * Holds the surface values of the sample's finishes in one table and looks them up by enumerator.
 * The table is built on the first call and kept for the rest of the run, so Describe hands out
 * references into it and copies nothing.
 */
#include "sample/vehicle/materials.h"

#include <map>

namespace corvane::sample {

const MaterialInfo& Describe(Finish finish) {
    using enum Finish;
    // Rows fill MaterialInfo by position: name, colour, metallic, roughness, emission, texture,
    // Transparent, Mapped. Fields left off the end take their defaults, so Oak becomes Mapped
    // because it names a texture, while Headlamp has none and sets Mapped itself after an explicit
    // false for Transparent.
    static const std::map<Finish, MaterialInfo> Materials{
        {Paint, {"Paint", {0.5, 0.5, 0.52, 1}, 0.6f, 0.3f}},
        {Gloss, {"Gloss", {0.004, 0.004, 0.005, 1}, 0, 0.08f}},
        {Plastic, {"Plastic", {0.014, 0.014, 0.015, 1}, 0, 0.6f}},
        {Gap, {"Gap", {0.002, 0.002, 0.002, 1}, 1, 1}},
        {Chrome, {"Chrome", {0.8, 0.8, 0.82, 1}, 1, 0.18f}},
        {Glass, {"Glass", {0.004, 0.007, 0.009, 0.62}, 0, 0.02f, {}, {}, true}},
        {Headlamp, {"Headlamp", {0.8, 0.8, 0.8, 1}, 0, 0.3f, {0.85, 0.92, 1}, {}, false, true}},
        {TailLamp, {"TailLamp", {0.4, 0.005, 0.005, 1}, 0, 0.3f, {0.8, 0.008, 0.006}, {}, false, true}},
        {TailLens, {"TailLens", {0.05, 0.001, 0.002, 1}, 0, 0.1f}},
        {Plate, {"Plate", {0.75, 0.75, 0.73, 1}, 0, 0.4f}},
        {Tyre, {"Tyre", {0.018, 0.018, 0.019, 1}, 0, 0.65f}},
        {Alloy, {"Alloy", {0.82, 0.82, 0.84, 1}, 0.6f, 0.36f}},
        {DarkAlloy, {"DarkAlloy", {0.04, 0.04, 0.045, 1}, 0.8f, 0.32f}},
        {Bronze, {"Bronze", {0.6, 0.4, 0.2, 1}, 0.7f, 0.36f}},
        {Disc, {"Disc", {0.13, 0.13, 0.135, 1}, 0.9f, 0.45f}},
        {Caliper, {"Caliper", {0.7, 0.04, 0.01, 1}, 0, 0.3f}},
        {Lining, {"Lining", {0.05, 0.049, 0.048, 1}, 0, 0.9f}},
        {Headlining, {"Headlining", {0.3, 0.29, 0.27, 1}, 0, 0.9f}},
        {Leather, {"Leather", {0.022, 0.022, 0.024, 1}, 0, 0.55f}},
        {Upholstery, {"Upholstery", {0.36, 0.125, 0.04, 1}, 0, 0.55f}},
        {Screen, {"Screen", {0, 0, 0, 1}, 0, 0.3f, {1, 1, 1}, "dashboard.png"}},
        {Shadow, {"Shadow", {0, 0, 0, 1}, 1, 1, {}, "shadow.png", true}},
        {Effect, {"Effect", vec4(1), 0, 1, {}, {}, true, true}},
        {Slate, {"Slate", {1, 1, 1, 1}, 0, 0.6f, {}, "slate.png"}},
        {Oak, {"Oak", {1, 1, 1, 1}, 0, 0.7f, {}, "oak.png"}},
        {Marble, {"Marble", {1, 1, 1, 1}, 0, 0.35f, {}, "marble.png"}},
        {Glow, {"Glow", {0.5, 0.5, 0.5, 1}, 0, 0.5f, {1, 0.86, 0.62}}},
    };
    // Throws std::out_of_range for a finish without a row, so a new enumerator needs one above.
    return Materials.at(finish);
}

}  // namespace corvane::sample
