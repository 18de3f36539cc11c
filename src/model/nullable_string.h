// A text that may be absent, which is not the same as empty: an id that was never set, or a null on the wire.
#pragma once

#include <optional>
#include <string>

namespace corvane {

using NullableString = std::optional<std::string>;

inline bool IsNullOrEmpty(const NullableString& text) {
    return !text || text->empty();
}

}  // namespace corvane
