// A type's name as the source spells it, with its namespace.
#pragma once

#include <string>
#include <typeindex>

namespace corvane {

std::string TypeName(std::type_index type);

}  // namespace corvane
