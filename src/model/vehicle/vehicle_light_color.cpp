/*
 * Reads the lamp colours from JSON. Name, value and list are all required, so the white defaults
 * never stand in for a missing key.
 */
#include "model/vehicle/vehicle_light_color.h"

#include "engine/json/json_reader.h"

namespace corvane {

void VehicleLightColor::Read(JsonFields& fields) {
    fields.Required("colorName", ColorName);
    fields.Required("colorValue", ColorValue);
}

void VehicleLightColorCache::Read(JsonFields& fields) {
    fields.Required("lightColorList", LightColorList);
}

}  // namespace corvane
