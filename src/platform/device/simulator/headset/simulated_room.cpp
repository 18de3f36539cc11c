/*
 * Describes the furnished room as a list of coloured boxes aligned with its axes, put together by
 * one method each for the shell, the windows and the two decorated ends. The origin is in the
 * middle of the floor, y points up, the back wall is at z = -8 and the entrance at z = 8. Add
 * takes two opposite corners, while the blocks pushed directly give a centre and half sizes.
 */
#include "platform/device/simulator/headset/simulated_room.h"

#include <vector>

namespace corvane::SimulatedRoom {
namespace {
using enum RoomSurface;

constexpr float HalfWidth = 8;
constexpr float HalfDepth = 8;
constexpr float Height = 4.2f;
// Lies outside the interior, so the inner faces of the shell are exactly the limits that Interior
// gives.
constexpr float Thickness = 0.2f;

constexpr Color Concrete = Color::FromBytes(128, 127, 126);
constexpr Color Plaster = Color::FromBytes(244, 241, 235);
constexpr Color Graphite = Color::FromBytes(52, 54, 58);
constexpr Color Oak = Color::FromBytes(168, 128, 88);
constexpr Color Felt = Color::FromBytes(92, 104, 114);
constexpr Color Daylight = Color::FromBytes(226, 238, 250);
constexpr Color Leaves = Color::FromBytes(72, 104, 70);

struct Plan {
    std::vector<RoomBlock> Blocks;

    void Add(RoomSurface surface, Color color, Vector3 min, Vector3 max) {
        Blocks.push_back({surface, Bounds::Between(min, max), color});
    }

    void AddShell() {
        constexpr float X = HalfWidth, Z = HalfDepth, T = Thickness;
        Add(Floor, Concrete, {-X, -T, -Z}, {X, 0, Z});
        Add(Ceiling, Plaster, {-X, Height, -Z}, {X, Height + T, Z});
        Add(Wall, Plaster, {-X - T, 0, -Z}, {-X, Height, Z});
        Add(Wall, Plaster, {X, 0, -Z}, {X + T, Height, Z});
        Add(Wall, Plaster, {-X, 0, -Z - T}, {X, Height, -Z});
        Add(Wall, Plaster, {-X, 0, Z}, {X, Height, Z + T});
        // Strips 0.14 wide and 12 long, which hang 0.06 below the ceiling.
        for (const float x : {-4.5f, -1.5f, 1.5f, 4.5f}) {
            Add(Lamp, Color::White(), {x - 0.07f, Height - 0.06f, -6}, {x + 0.07f, Height, 6});
        }
    }

    void AddWindows() {
        for (const float side : {-1.f, 1.f}) {
            for (const float z : {-5.4f, -1.8f, 1.8f, 5.4f}) {
                // The box is centred on the wall's plane, so only 0.04 of it stands out into the
                // room.
                Blocks.push_back({Wall, {{side * HalfWidth, 2, z}, {0.04f, 1.62f, 1.4f}}, Graphite});
                for (const float pane : {-0.68f, 0.68f}) {
                    // The panes stand out 0.01 further than the frame; at equal depth the two
                    // would share a plane and flicker. They leave a bar of 0.06 between them and a
                    // rim of 0.07 around.
                    Blocks.push_back({Window, {{side * HalfWidth, 2, z + pane}, {0.05f, 1.55f, 0.65f}}, Daylight});
                }
            }
        }
    }

    void AddBackWall() {
        constexpr float Z = -HalfDepth;
        Add(Wall, Graphite, {-3.6f, 0, Z}, {3.6f, Height, Z + 0.06f});
        // Makes 29 slats from x = -3.5 to 3.5, each 0.17 wide with gaps of 0.08. Their backs touch
        // the front of the panel, at 0.06 from the wall.
        for (int slat = -14; slat <= 14; ++slat) {
            Blocks.push_back(
                {Wall, {{static_cast<float>(slat) / 4, Height / 2, Z + 0.1f}, {0.085f, Height / 2, 0.04f}}, Oak});
        }
        Add(WallArt, Felt, {-6.8f, 1.4f, Z}, {-4.8f, 2.8f, Z + 0.05f});
        Add(Screen, Graphite, {4.7f, 1.5f, Z}, {6.9f, 2.75f, Z + 0.06f});
        Add(Cabinet, Oak, {4.6f, 0, Z}, {7, 0.7f, Z + 0.5f});
        Add(Sofa, Felt, {-7, 0, Z + 0.1f}, {-4.6f, 0.42f, Z + 1});
        // The backrest stands on the seat, from 0.42 up to 0.82, and takes up its rear quarter
        // metre.
        Add(Sofa, Felt, {-7, 0.42f, Z + 0.1f}, {-4.6f, 0.82f, Z + 0.35f});
        Add(Table, Oak, {-6.4f, 0, Z + 1.6f}, {-5.2f, 0.36f, Z + 2.2f});
    }

    void AddEntrance() {
        constexpr float Z = HalfDepth;
        Add(Door, Graphite, {-1.1f, 0, Z - 0.06f}, {1.1f, 2.6f, Z});
        Add(Table, Oak, {3.6f, 0, Z - 2}, {6.4f, 1.05f, Z - 1.3f});
        Add(Chair, Felt, {4.75f, 0, Z - 1}, {5.25f, 0.7f, Z - 0.5f});
        Add(Cabinet, Graphite, {-6.4f, 0, Z - 0.7f}, {-3.4f, 0.5f, Z - 0.1f});
        // Stands on top of the cabinet, whose height is 0.5, and is set in from its edges; a
        // change to one box has to be carried over to the other.
        Add(Plant, Leaves, {-6.3f, 0.5f, Z - 0.65f}, {-3.5f, 1.15f, Z - 0.15f});
    }
};

std::vector<RoomBlock> DrawUp() {
    Plan plan;
    plan.AddShell();
    plan.AddWindows();
    plan.AddBackWall();
    plan.AddEntrance();
    return plan.Blocks;
}

}  // namespace

Bounds Interior() {
    return Bounds::Between({-HalfWidth, 0, -HalfDepth}, {HalfWidth, Height, HalfDepth});
}

std::span<const RoomBlock> Blocks() {
    // Drawn up on the first call and kept until the process ends, so callers may hold on to the
    // span.
    static const std::vector<RoomBlock> blocks = DrawUp();
    return blocks;
}

}  // namespace corvane::SimulatedRoom
