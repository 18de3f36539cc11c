// Turns authored ids into the names of bundle groups.
#pragma once

#include <string>
#include <string_view>

namespace corvane::AssetStringUtil {

// Without white space and diacritics, in lower case: "Model Ü 5" gives "modelu5".
std::string CleanFormat(std::string_view input);
std::string RemoveDiacritics(std::string_view text);

// What the names of a vehicle's bundles begin with.
std::string VehicleGroupName(std::string_view vehicleId);

}  // namespace corvane::AssetStringUtil
