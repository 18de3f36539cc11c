/*
 * Returns one car's measurements as a plain Design value, with nothing calculated here. Lengths
 * are in metres, and positions along the car count from its middle, positive towards the nose. The
 * model is built from these numbers and FitFeatures reads them again for rulers, lamp sources,
 * door spots and the drivetrain, so a change here moves those as well. Id names the output folder
 * and must differ from the other designs', or their files would overwrite each other.
 */
#include "sample/designs/designs.h"

namespace corvane::sample {

// A long electric estate with a closed nose and a band of light at each end.
Design Fjarn() {
    using enum Finish;
    using enum Inset;
    // The axles stand 1.55 + 1.42 = 2.97 apart, and Deck ends at 2.46, half of Length, so a new
    // Length needs new curve ends. The battery fills the space from 0.55 behind the front axle to
    // 0.55 ahead of the rear one, here 1.87. The first projector's height, 0.613, also sets the
    // height of the headlamp's light source; the rear has no projectors, so its source takes the
    // middle height of the light guides. Headlamp and TailLamp strokes run inside the Lamp
    // outlines and have to move with them.
    return {
        .Id = "fjarn",
        .Chassis = {.Length = 4.92,
                    .Width = 1.96,
                    .Clearance = 0.135,
                    .FrontAxle = 1.55,
                    .RearAxle = -1.42,
                    .WheelRadius = 0.37,
                    .RimRadius = 0.295,
                    .ArchGap = 0.024},
        .Body =
            {
                .Deck = {{-2.45, 1.06}, {-1.5, 1.04}, {0, 0.97}, {1.05, 0.97}, {1.7, 0.9}, {2.2, 0.8}, {2.46, 0.67}},
                .Shoulder = {{-2.4, 0.9}, {-1.4, 0.92}, {0, 0.82}, {1.5, 0.84}, {2.4, 0.68}},
                .Nose = {{0.12, 0.01}, {0.22, 0.06}, {0.38, 0.03}, {0.55, -0.02}, {0.78, 0.1}},
                .Tail = {{0.2, 0.15}, {0.42, 0}, {0.57, 0}, {0.61, 0.045}, {0.88, 0.02}, {1.06, 0.12}},
                .NoseSweep = 0.38,
                .TailSweep = 0.26,
                .Wings = 0.05,
                .Scallop = 0.05,
                .BootSill = 0.64,
            },
        .Top =
            {
                .Roof = {{-2.38, 1.02}, {-1.85, 1.34}, {-1.62, 1.38}, {-0.35, 1.46}, {0.32, 1.41}, {1.2, 0.93}},
                .Rail = {{-2, 0.1}, {-1, 0.067}, {1, 0.053}},
                .Tumblehome = 0.38,
                .WindscreenTop = 0.35,
                .RearWindowTop = -1.87,
                .RearWindowBase = -2.26,
                .SideWindowEnd = -1.62,
                .SideWindowRake = -1.2,
                .DoorEdges = {0.94, -0.2, -1.15},
                .WindowTrim = Gloss,
                .Spoiler = 0.22,
                .RoofRails = true,
            },
        .Front =
            {
                .Openings =
                    {
                        {Lamp,
                         {{-0.1, 0.615},
                          {0.55, 0.615},
                          {0.64, 0.575},
                          {0.94, 0.59},
                          {1.1, 0.71},
                          {0.6, 0.668},
                          {-0.1, 0.655}}},
                        {Intake, {{-0.1, 0.19}, {0.68, 0.19}, {0.54, 0.35}, {-0.1, 0.35}}, 0.04},
                        {Trim, {{0.76, 0.19}, {0.95, 0.19}, {0.95, 0.5}, {0.9, 0.5}, {0.86, 0.3}}},
                    },
                .Strokes =
                    {
                        {Headlamp, 0.007, {{0, 0.637}, {0.6, 0.648}, {1.04, 0.687}}},
                        {Gloss, 0.015, {{0, 0.16}, {1.05, 0.16}}},
                    },
                .Projectors = {{0.72, 0.613}, {0.81, 0.618}, {0.9, 0.624}},
                .BadgeHeight = 0.56,
                .PlateHeight = 0.42,
            },
        .Rear =
            {
                .Openings =
                    {
                        {Lamp, {{-0.1, 0.87}, {0.86, 0.87}, {0.95, 0.85}, {1.16, 0.925}, {-0.1, 0.93}}},
                        {Trim, {{-0.1, 0.1}, {1.1, 0.1}, {0.92, 0.4}, {0.6, 0.44}, {-0.1, 0.44}}, 0.04},
                    },
                .Strokes =
                    {
                        {TailLamp, 0.009, {{0, 0.9}, {1.08, 0.905}}},
                        {Alloy, 0.009, {{0, 0.32}, {0.5, 0.32}, {0.6, 0.37}, {0.86, 0.35}}},
                    },
                .BadgeHeight = 0.8,
                .PlateHeight = 0.53,
            },
        .Emblem = Emblems::Orvell,
        .FirstRim = 2,
        .IconPaint = {{0.75, 0.75, 0.73}, {0.09, 0.03, 0.2}},
    };
}

}  // namespace corvane::sample
