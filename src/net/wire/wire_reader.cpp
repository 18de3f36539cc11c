/*
 * Decodes values from the front of a byte span, the counterpart of the writer. Every read ends in
 * Take, which checks the length and moves the start of what is left, so values must be read in the
 * order they were written.
 */
#include "net/wire/wire_reader.h"

#include <fmt/format.h>

#include <bit>
#include <utility>

#include "net/wire/ole_date.h"

namespace corvane {

using namespace WireFormat;

std::uint64_t WireReader::ReadFixed(std::size_t width) {
    std::uint64_t value = 0;
    for (int shift = 0; const std::uint64_t byte : Take(width)) value |= byte << std::exchange(shift, shift + 8);
    return value;
}

// The lead byte is the value itself up to 240. From 241 to 248 it carries the high part: 242 then
// 10 gives 240 + 256 + 10 = 506. From 250 it counts the bytes that follow, 3 for 250 and 8 for
// 255.
std::uint64_t WireReader::ReadVarUInt() {
    const std::uint64_t lead = ReadFixed(1);
    if (lead <= MaxOneByteValue) return lead;
    if (lead < ThreeByteLead) return MaxOneByteValue + ((lead - FirstTwoByteLead) << 8) + ReadFixed(1);
    if (lead > ThreeByteLead) return ReadFixed(lead - LongLeadBase);
    // Read in its own statement, because the operands of + have no fixed order of evaluation.
    const std::uint64_t high = ReadFixed(1);
    return MaxTwoByteValue + 1 + (high << 8) + ReadFixed(1);
}

void WireReader::Read(bool& value) {
    value = ReadFixed(1) != 0;
}

void WireReader::Read(int& value) {
    const std::uint64_t folded = ReadVarUInt();
    // Undoes the writer's folding: 4 becomes 2, and 3 becomes -2.
    value = static_cast<int>((folded >> 1) ^ -(folded & 1));
}

void WireReader::Read(float& value) {
    value = std::bit_cast<float>(static_cast<std::uint32_t>(ReadFixed(4)));
}

void WireReader::Read(Vector3& value) {
    value = {Read<float>(), Read<float>(), Read<float>()};
}

void WireReader::Read(DateTime& value) {
    value = FromOleDate(std::bit_cast<double>(ReadFixed(8)));
}

void WireReader::Read(std::string& value) {
    value = Read<std::optional<std::string>>().value_or("");
}

void WireReader::Read(std::optional<std::string>& value) {
    const std::size_t prefix = ReadFixed(2);
    // The prefix is the length plus one: 0 is null, 1 an empty text.
    if (prefix == 0) return value.reset();
    const auto text = Take(prefix - 1);
    value.emplace(text.begin(), text.end());
}

std::size_t WireReader::ReadCount() {
    const std::uint64_t prefix = ReadVarUInt();
    const std::uint64_t count = prefix == 0 ? 0 : prefix - 1;
    // Every element takes at least one byte.
    if (count > MaxArrayElements || count > rest.size()) {
        throw WireError(fmt::format("An array of {} elements cannot fit {} bytes", count, rest.size()));
    }
    return count;
}

std::span<const std::uint8_t> WireReader::Take(std::size_t count) {
    if (count > rest.size()) throw WireError(fmt::format("Needed {} bytes, but only {} are left", count, rest.size()));
    // The check comes first, so a failed read consumes nothing.
    return std::exchange(rest, rest.subspan(count)).first(count);
}

}  // namespace corvane
