/*
 * Builds a whole vehicle by passing one `Workshop` through a fixed series of steps, which share
 * its model, body part and two skins.
 */
#include "sample/vehicle/assemblies.h"

namespace corvane::sample {

Model BuildVehicle(const Design& design) {
    const BodySurface surface(design);
    Model model;
    Workshop shop{design, surface, model, model.Add({"Body"}), surface.OuterSkin(), surface.CoarseCabinSkin()};
    BuildUnderbody(shop);
    BuildFascia(shop, End::Front);
    BuildFascia(shop, End::Rear);
    BuildBodywork(shop);
    AddRoofFittings(shop);
    BuildWheels(shop);
    BuildInterior(shop);
    return model;
}

}  // namespace corvane::sample
