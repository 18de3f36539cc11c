/*
 * Describes one vehicle entirely through data: stance, body curves, roof, the two faces, badge and
 * icon colours. Calling it has no side effects and gives a fresh value each time. The parts are
 * tied together by their numbers rather than by code, so an edit to an outline, an axle or the
 * length has to be carried over by hand to whatever lies against it. FitFeatures derives its
 * positions from the same values and follows by itself.
 */
#include "sample/designs/designs.h"

namespace corvane::sample {

// A tall, square-shouldered sport utility vehicle.
Design Torvik() {
    using enum Finish;
    using enum Inset;
    // The Chrome stroke at the front follows the edge of the first Intake almost point for point,
    // such as {0.495, 0.7} beside {0.5, 0.7}, so reshaping one means reshaping the other. The
    // upright Headlamp stroke at 0.9 likewise lies inside the last Intake, not in the lamp.
    // Clearance also lifts the drivetrain: the battery floor is 0.22 + 0.05 = 0.27 above the
    // ground. The first projector, at 0.845, sets the height of the headlamp's light source. The
    // roof peaks at -0.4, within the range the height ruler samples.
    return {
        .Id = "torvik",
        .Chassis = {.Length = 4.76,
                    .Width = 1.99,
                    .Clearance = 0.22,
                    .FrontAxle = 1.48,
                    .RearAxle = -1.42,
                    .WheelRadius = 0.4,
                    .RimRadius = 0.295,
                    .ArchGap = 0.045,
                    .Cladding = 0.045},
        .Body =
            {
                .Deck = {{-2.4, 1.22}, {-1.4, 1.2}, {0, 1.14}, {1, 1.15}, {1.7, 1.11}, {2.15, 1.04}, {2.4, 0.95}},
                .Shoulder = {{-2.4, 1.05}, {-1.4, 1.05}, {0, 1}, {1.5, 0.99}, {2.4, 0.92}},
                .Nose = {{0.2, 0.13}, {0.38, 0.01}, {0.58, 0}, {0.8, 0.02}, {1, 0.09}},
                .Tail = {{0.25, 0.16}, {0.48, 0}, {0.66, 0}, {0.7, 0.04}, {1, 0.02}, {1.2, 0.09}},
                .NoseSweep = 0.3,
                .TailSweep = 0.22,
                .Wings = 0.02,
                .Scallop = 0.04,
                .BootSill = 0.72,
            },
        .Top =
            {
                .Roof = {{-2.32, 1.18}, {-1.88, 1.61}, {-1.7, 1.64}, {-0.4, 1.71}, {0.3, 1.66}, {1.12, 1.12}},
                .Rail = {{-2, 0.12}, {-1.2, 0.077}, {1, 0.061}},
                .Tumblehome = 0.27,
                .WindscreenTop = 0.3,
                .RearWindowTop = -1.9,
                .RearWindowBase = -2.22,
                .SideWindowEnd = -1.85,
                .SideWindowRake = 0.9,
                .DoorEdges = {0.9, -0.2, -1.14},
                .WindowTrim = Chrome,
                .Spoiler = 0.2,
                .RoofRails = true,
            },
        .Front =
            {
                .Openings =
                    {
                        {Lamp, {{0.5, 0.81}, {0.96, 0.82}, {1.14, 0.92}, {0.5, 0.905}}, 0.02},
                        {Intake, {{-0.1, 0.58}, {0.42, 0.58}, {0.5, 0.7}, {0.49, 0.9}, {-0.1, 0.9}}, 0.04},
                        {Intake, {{-0.1, 0.33}, {0.6, 0.33}, {0.5, 0.48}, {-0.1, 0.48}}},
                        {Intake, {{0.72, 0.42}, {0.92, 0.42}, {0.92, 0.7}, {0.82, 0.69}}},
                    },
                .Strokes =
                    {
                        {Headlamp, 0.008, {{0.53, 0.885}, {1.07, 0.9}}},
                        {Headlamp, 0.007, {{0.9, 0.67}, {0.9, 0.46}}},
                        {Chrome, 0.009, {{0, 0.58}, {0.42, 0.58}, {0.495, 0.7}, {0.487, 0.898}, {0, 0.9}}},
                        {Alloy, 0.022, {{0, 0.31}, {0.55, 0.31}}},
                    },
                .Projectors = {{0.68, 0.845}, {0.77, 0.848}, {0.86, 0.851}},
                .BadgeHeight = 0.78,
                .PlateHeight = 0.52,
            },
        .Rear =
            {
                .Openings =
                    {
                        {Lamp, {{-0.1, 1.02}, {0.5, 1.02}, {0.58, 0.97}, {1, 0.97}, {1.18, 1.07}, {-0.1, 1.07}}},
                        {Trim, {{-0.1, 0.2}, {1.25, 0.2}, {1.25, 0.47}, {0.7, 0.48}, {0.6, 0.56}, {-0.1, 0.56}}, 0.04},
                    },
                .Strokes =
                    {
                        {TailLamp, 0.008, {{0, 1.046}, {1.1, 1.048}}},
                        {TailLamp, 0.008, {{0.6, 0.995}, {0.99, 0.995}}},
                        {Alloy, 0.024, {{0, 0.4}, {0.55, 0.4}}},
                    },
                .BadgeHeight = 0.96,
                .PlateHeight = 0.82,
            },
        .Emblem = Emblems::Halvane,
        .FirstRim = 1,
        .IconPaint = {{0.03, 0.13, 0.085}, {0.42, 0.34, 0.24}},
    };
}

}  // namespace corvane::sample
