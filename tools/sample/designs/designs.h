// The five vehicles of the sample show. Their names, colours and dimensions are described in data/sample.
#pragma once

#include "sample/designs/emblems.h"
#include "sample/vehicle/design.h"

namespace corvane::sample {

Design Strael();
Design Solen();
Design Torvik();
Design Kivi();
Design Fjarn();

inline std::vector<Design> AllDesigns() {
    return {Strael(), Solen(), Torvik(), Kivi(), Fjarn()};
}

}  // namespace corvane::sample
