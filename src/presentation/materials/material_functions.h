// How a preset and the setting of an exterior element become a material's parameters.
#pragma once

#include <optional>
#include <string_view>

#include "engine/graphics/material.h"
#include "model/materials/material_parameter_constants.h"
#include "model/vehicle/exterior_material.h"

namespace corvane::MaterialFunctions {

// "NormalStrength" gives "_BumpScale"; none for anything but the name of one of the MaterialParameterConstants. The
// table lives with the constants, so that a preset's keys are checked as it is read; this is the name by which the
// painting resolves them.
inline constexpr auto GetMaterialPropertyNameByFieldName = &MaterialParameterConstants::Find;

// The base colour fades over the duration, replacing the material's running tweens; all else changes at once.
void UpdateMaterialParametersFromPreset(Material& material, const MaterialPreset& preset,
                                        const VehicleExteriorElementMaterialSetting& setting,
                                        Seconds fadeDuration = Seconds(0));

// Only for a setting with a custom base map, which is plain white when it names no picture.
void UpdateBaseMap(Material& material, const VehicleExteriorElementMaterialSetting& setting);

}  // namespace corvane::MaterialFunctions
