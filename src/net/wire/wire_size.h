// The most bytes that a value can take in the encoding of the show protocol, known while compiling.
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/math/math.h"
#include "engine/time/date_time.h"
#include "net/wire/wire_format.h"

namespace corvane::WireFormat {

// A 32-bit number, or an enumeration, in the widest variable-length form: a lead byte and four bytes.
inline constexpr std::size_t LargestIntegerBytes = 5;
inline constexpr std::size_t StringLengthBytes = 2;

template <class T>
constexpr std::size_t LargestEncoding();

template <class Record>
constexpr std::size_t LargestFields() {
    using Fields = decltype(Record::Fields(std::declval<Record&>()));
    return []<std::size_t... Index>(std::index_sequence<Index...>) {
        return (std::size_t{0} + ... + LargestEncoding<std::remove_cvref_t<std::tuple_element_t<Index, Fields>>>());
    }(std::make_index_sequence<std::tuple_size_v<Fields>>());
}

template <class T>
constexpr std::size_t LargestEncoding() {
    if constexpr (std::is_same_v<T, bool>) {
        return 1;
    } else if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>) {
        return LargestIntegerBytes;
    } else if constexpr (std::is_same_v<T, float>) {
        return sizeof(float);
    } else if constexpr (std::is_same_v<T, Vector3>) {
        return 3 * sizeof(float);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return sizeof(double);
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::optional<std::string>>) {
        return StringLengthBytes + MaxStringBytes;
    } else if constexpr (WireRecord<T>) {
        return (HasPresenceByte<T> ? 1 : 0) + LargestFields<T>();
    } else if constexpr (WireRecord<typename T::value_type> &&
                         std::is_same_v<T, std::optional<typename T::value_type>>) {
        return 1 + LargestFields<typename T::value_type>();
    } else {
        // An array may hold millions of elements, which bounds nothing worth knowing.
        static_assert(!std::is_same_v<T, std::vector<typename T::value_type>>, "An array has no useful bound");
        static_assert(std::is_same_v<T, void>, "A type without an encoding");
        return 0;
    }
}

}  // namespace corvane::WireFormat
