// The steps that build a vehicle. Each adds its parts to the model; docs/sample-show.md lists their names.
#pragma once

#include "sample/vehicle/body_surface.h"
#include "sample/vehicle/model.h"

namespace corvane::sample {

struct Workshop {
    const Design& Plan;
    const BodySurface& Surface;
    Model& Vehicle;
    Part& Body;
    Mesh Skin;    // What is left of the body's left half.
    Mesh Lining;  // A coarse copy, which gets the same holes and is then sunk into the body.
};

void BuildUnderbody(Workshop& shop);
void BuildFascia(Workshop& shop, End end);
void BuildBodywork(Workshop& shop);
void BuildWheels(Workshop& shop);
void BuildInterior(Workshop& shop);

void AddMirror(const Workshop& shop, Part& door);
void AddDoorFittings(const Workshop& shop, size_t index, Part& door);
void AddRoofFittings(Workshop& shop);

Model BuildVehicle(const Design& design);

}  // namespace corvane::sample
