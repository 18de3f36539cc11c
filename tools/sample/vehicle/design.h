// Everything that makes one vehicle differ from another. Lengths are in metres; z counts from the middle of the body.
#pragma once

#include <string>

#include "sample/geometry/curves.h"
#include "sample/vehicle/materials.h"

namespace corvane::sample {

struct Stance {
    float Length, Width, Clearance;
    float FrontAxle, RearAxle;
    float WheelRadius, RimRadius;
    float ArchGap;
    float Cladding = 0;  // The width of the dark trim around the wheel arches.
};

struct LowerBody {
    Curve Deck;                  // The height of bonnet, window sills and boot on the centre line, by z.
    Curve Shoulder;              // The height of the crease along the side, by z.
    Curve Nose, Tail;            // How far each end is set back, by height.
    float NoseSweep, TailSweep;  // And how much further at the corners.
    float Wings;                 // How far the wings swell above the deck.
    float Scallop;               // How deep the doors are hollowed.
    float BootSill;              // The height of the boot lid's lower edge.
};

struct Cabin {
    Curve Roof;        // Rear window, roof and windscreen on the centre line, by z.
    Curve Rail;        // The width of pillars and roof rail above the side windows, by z.
    float Tumblehome;  // How far the side windows lean in per metre of height.
    float WindscreenTop, RearWindowTop, RearWindowBase;
    float SideWindowEnd, SideWindowRake;
    std::vector<float> DoorEdges;  // From the front: two for one door a side, three for two.
    Finish WindowTrim;
    float Spoiler = 0;  // How far it reaches over the rear window.
    bool RoofRails = false;
};

// The left half of a nose or tail is drawn unrolled: x is the way round from the centre line, y the height.
enum class Inset { Lamp, Intake, Trim };

struct Opening {
    Inset Kind;
    Path Outline;
    float Rounding = 0.025f;
};

struct Stroke {
    Finish Material;
    float Radius;
    Path Line;
};

struct Fascia {
    std::vector<Opening> Openings;  // The main lamp first.
    std::vector<Stroke> Strokes;
    std::vector<vec2> Projectors;
    float BadgeHeight, PlateHeight;
};

struct Design {
    std::string Id;
    Stance Chassis;
    LowerBody Body;
    Cabin Top;
    Fascia Front, Rear;
    Path Emblem;
    int FirstRim;                 // Which style of rim it comes with.
    std::vector<vec3> IconPaint;  // One linear colour for each variant's picture.
};

}  // namespace corvane::sample
