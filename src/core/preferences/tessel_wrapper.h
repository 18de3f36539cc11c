// Keeps a list of texts under one preference key, separated by ";".
#pragma once

#include <string>
#include <vector>

#include "core/preferences/preference_key.h"

namespace corvane::TesselWrapper {

// An item loses any ";" of its own.
void SetList(const PreferenceKey& key, const std::vector<std::string>& values);
// Blank items do not come back.
std::vector<std::string> GetList(const PreferenceKey& key);

}  // namespace corvane::TesselWrapper
