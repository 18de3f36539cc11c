// What the reader and the writer of the show protocol agree on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace corvane {

using WireBytes = std::vector<std::uint8_t>;

// A value that does not fit the wire, or bytes that do not make a value.
class WireError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A number that names no member of an enumeration that the receiver acts on. A build that sends one is likely to send
// it again and again.
class UnknownMemberError final : public WireError {
public:
    using WireError::WireError;
};

// A record lists its wire fields once, as `static auto Fields(auto& self) { return std::tie(...); }`.
template <class T>
concept WireRecord = requires(T& record) { T::Fields(record); };

// A record that opens with a presence byte although it is never absent. A std::optional record always opens with one.
template <class T>
concept HasPresenceByte = T::HasPresenceByte;

namespace WireFormat {

inline constexpr std::size_t MaxStringBytes = 65'534;
inline constexpr std::size_t MaxArrayElements = 16'777'216;

// A text longer than the wire carries goes shortened, to whole UTF-8 characters, rather than not at all.
inline void FitText(std::string& text) {
    if (text.size() <= MaxStringBytes) return;
    std::size_t end = MaxStringBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
}

// The first byte of a variable-length integer tells its form.
inline constexpr std::uint64_t MaxOneByteValue = 240;
inline constexpr std::uint64_t MaxTwoByteValue = 2'287;
inline constexpr std::uint64_t MaxThreeByteValue = 67'823;
inline constexpr std::uint8_t FirstTwoByteLead = 241;
inline constexpr std::uint8_t ThreeByteLead = 249;
inline constexpr std::uint8_t LongLeadBase = 247;  // Plus the number of bytes that follow, 3 to 8.

}  // namespace WireFormat
}  // namespace corvane
