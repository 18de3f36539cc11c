// A design's body as one smooth solid, and the regions on it that windows, doors and arches take.
#pragma once

#include "sample/geometry/mesh.h"
#include "sample/vehicle/design.h"

namespace corvane::sample {

enum class End { Rear = -1, Front = 1 };

class BodySurface {
public:
    static constexpr float WheelWellDepth = 0.36f;

    explicit BodySurface(const Design& design);

    // It reaches a little below the underside, to be cut off there with a sharp edge.
    float Solid(vec3 point) const;
    // Left halves.
    Mesh OuterSkin() const;
    Mesh CoarseCabinSkin() const;

    float HalfWidth() const { return halfWidth; }
    float ArchRadius() const { return design.Chassis.WheelRadius + design.Chassis.ArchGap; }
    float DeckHeight(float x, float z) const;
    float BeltHeight(float z) const;
    float CabinHalfWidth(float z) const;
    // Where the windscreen meets the bonnet.
    float Cowl(float x) const;

    Vertex OnSide(float z, float y) const;
    Vertex OnTop(float x, float z) const;
    Vertex OnEnd(End end, vec2 unrolled) const;
    vec2 Unroll(End end, vec3 point) const;

    // Regions, negative inside.
    float Underside(vec3 point) const;
    float Arches(vec3 point) const;
    float Windscreen(vec3 point) const;
    float RearWindow(vec3 point) const;
    float RoofPanel(vec3 point) const;
    float SideWindows(vec3 point) const;
    float Bonnet(vec3 point) const;
    float BootLid(vec3 point) const;
    float BehindDoorEdge(size_t edge, vec3 point) const;
    float Door(size_t index, vec3 point) const;

private:
    float AxleDistance(vec3 point) const;
    float SideHalfWidth(vec3 point) const;
    float BeyondEnd(End end, vec3 point) const;
    float CabinStation(vec3 point) const;
    float AboveRoof(vec3 point) const;
    float BesideCabin(vec3 point) const;
    float BetweenRails(vec3 point, float from, float to) const;
    float Spine() const { return design.Chassis.Clearance + 0.33f; }

    const Design& design;
    float halfWidth, halfLength, cabinMiddle, cowl;
};

}  // namespace corvane::sample
