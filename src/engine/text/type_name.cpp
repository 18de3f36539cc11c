/*
 * Demangles the runtime's type name; the buffer comes from malloc, hence std::free, and a failed
 * demangling yields the mangled name.
 */
#include "engine/text/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace corvane {

std::string TypeName(std::type_index type) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    return name ? name.get() : type.name();
}

}  // namespace corvane
