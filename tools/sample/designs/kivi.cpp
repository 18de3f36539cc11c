/*
 * Supplies the dimensions, curves and face outlines of one car as a single Design, which the model
 * builder and FitFeatures both read. The points of each body and roof curve run in rising order of
 * their first number, which for Deck and Shoulder is the position from tail to nose and the second
 * the height. Openings, strokes and projectors on the two ends are given as distance from the
 * middle, then height above the ground. Fields that are not named keep the defaults of their type,
 * and those that are must stay in the order of their declaration.
 */
#include "sample/designs/designs.h"

namespace corvane::sample {

// A compact hatchback with a wheel at each corner.
Design Kivi() {
    using enum Finish;
    using enum Inset;
    // Deck spans -2.05 to 2.05, exactly Length. The second and third door edges also place the
    // door spots, 0.38 further forward: -0.26 gives 0.12 and -1.1 gives -0.72. At the rear, the
    // narrow Trim strip across the middle reaches 0.38 while the lamp starts at 0.36, so the two
    // overlap by 2 cm and should be moved together. The roof's highest point, at -0.3, lies within
    // the stretch from -1 to 0.95 that the height ruler samples. Two colours in IconPaint give two
    // icons, numbered in this order.
    return {
        .Id = "kivi",
        .Chassis = {.Length = 4.1,
                    .Width = 1.82,
                    .Clearance = 0.14,
                    .FrontAxle = 1.27,
                    .RearAxle = -1.36,
                    .WheelRadius = 0.335,
                    .RimRadius = 0.255,
                    .ArchGap = 0.028},
        .Body =
            {
                .Deck = {{-2.05, 1.08}, {-1.3, 1.06}, {0, 0.97}, {1, 0.98}, {1.5, 0.92}, {1.85, 0.83}, {2.05, 0.72}},
                .Shoulder = {{-2, 0.91}, {-1.3, 0.9}, {0, 0.83}, {1.3, 0.8}, {2, 0.72}},
                .Nose = {{0.12, 0.02}, {0.22, 0.04}, {0.4, 0}, {0.56, 0}, {0.8, 0.13}},
                .Tail = {{0.2, 0.12}, {0.42, 0}, {0.58, 0}, {0.62, 0.04}, {0.86, 0.03}, {1.08, 0.12}},
                .NoseSweep = 0.34,
                .TailSweep = 0.22,
                .Wings = 0.025,
                .Scallop = 0.04,
                .BootSill = 0.64,
            },
        .Top =
            {
                .Roof = {{-1.97, 1.04}, {-1.55, 1.4}, {-1.38, 1.43}, {-0.3, 1.5}, {0.32, 1.44}, {1.15, 0.94}},
                .Rail = {{-1.6, 0.11}, {-0.9, 0.067}, {1, 0.056}},
                .Tumblehome = 0.32,
                .WindscreenTop = 0.36,
                .RearWindowTop = -1.57,
                .RearWindowBase = -1.88,
                .SideWindowEnd = -1.12,
                .SideWindowRake = -0.6,
                .DoorEdges = {0.82, -0.26, -1.1},
                .WindowTrim = Gloss,
                .Spoiler = 0.2,
            },
        .Front =
            {
                .Openings =
                    {
                        {Lamp,
                         {{-0.1, 0.62},
                          {0.45, 0.62},
                          {0.54, 0.585},
                          {0.84, 0.6},
                          {1.02, 0.74},
                          {0.6, 0.705},
                          {-0.1, 0.675}},
                         0.035},
                        {Intake, {{-0.1, 0.2}, {0.6, 0.2}, {0.62, 0.28}, {0.48, 0.46}, {-0.1, 0.46}}, 0.05},
                        {Intake, {{0.71, 0.24}, {0.83, 0.24}, {0.85, 0.48}, {0.78, 0.46}}},
                    },
                .Strokes =
                    {
                        {Headlamp, 0.006, {{0.1, 0.662}, {0.5, 0.68}, {0.95, 0.718}}},
                        {Headlamp, 0.006, {{0.53, 0.655}, {0.57, 0.607}, {0.82, 0.619}, {0.88, 0.67}}},
                    },
                .Projectors = {{0.65, 0.65}, {0.75, 0.657}},
                .BadgeHeight = 0.65,
                .PlateHeight = 0.39,
            },
        .Rear =
            {
                .Openings =
                    {
                        {Lamp, {{0.36, 0.9}, {0.48, 0.83}, {0.9, 0.83}, {1.06, 0.94}, {0.36, 0.945}}, 0.03},
                        {Trim, {{-0.1, 0.905}, {0.38, 0.905}, {0.38, 0.943}, {-0.1, 0.943}}, 0.005},
                        {Trim,
                         {{-0.1, 0.1},
                          {1.2, 0.1},
                          {1.2, 0.28},
                          {0.82, 0.29},
                          {0.72, 0.38},
                          {0.4, 0.4},
                          {0.32, 0.56},
                          {-0.1, 0.56}},
                         0.04},
                    },
                .Strokes =
                    {
                        {TailLamp, 0.008, {{0.41, 0.92}, {0.98, 0.92}, {0.88, 0.855}, {0.54, 0.855}}},
                        {TailLens, 0.01, {{0.58, 0.45}, {0.8, 0.44}}},
                    },
                .BadgeHeight = 0.81,
                .PlateHeight = 0.48,
            },
        .Emblem = Emblems::Halvane,
        .FirstRim = 1,
        .IconPaint = {{0.85, 0.2, 0.01}, {0.03, 0.33, 0.42}},
    };
}

}  // namespace corvane::sample
