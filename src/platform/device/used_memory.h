// The system's figure for the memory that this application occupies.
#pragma once

#include <cstdint>

namespace corvane {

// Resident bytes; 0 if the system does not tell.
std::int64_t UsedMemory();

}  // namespace corvane
