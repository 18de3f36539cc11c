#pragma once

#include <string>
#include <typeindex>

namespace corvane {

// A type's name as the source spells it, with its namespace.
std::string TypeName(std::type_index type);

}  // namespace corvane
