// Fits the features that all sample vehicles share (data/sample/features) to one of them.
#pragma once

#include <filesystem>

#include "sample/vehicle/design.h"
#include "sample/vehicle/model.h"

namespace corvane::sample {

// Adds the parts that only triggers show, and writes the description that puts the features' objects in their places.
void FitFeatures(const Design& design, Model& model, const std::filesystem::path& file);

}  // namespace corvane::sample
