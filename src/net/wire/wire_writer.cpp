/*
 * Encodes values onto the end of one growing buffer. The multi-byte forms all go through
 * WriteFixed, and the reader depends on the exact prefixes and lead bytes chosen here. A text or
 * count is checked before its prefix is written, so a refused one adds no bytes.
 */
#include "net/wire/wire_writer.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>

#include "net/wire/ole_date.h"

namespace corvane {

using namespace WireFormat;

void WireWriter::WriteFixed(std::uint64_t value, std::size_t width) {
    // The cast keeps the low byte alone, so callers may pass a value with higher bits still set.
    for (std::size_t index = 0; index < width; ++index) bytes.push_back(static_cast<std::uint8_t>(value >> 8 * index));
}

void WireWriter::WriteVarUInt(std::uint64_t value) {
    if (value <= MaxOneByteValue) {
        WriteFixed(value, 1);
    } else if (value <= MaxTwoByteValue) {
        // For 506 the rest is 266, which gives the lead 241 + 1 = 242 and then the byte 10.
        const std::uint64_t rest = value - MaxOneByteValue;
        WriteFixed(FirstTwoByteLead + (rest >> 8), 1);
        WriteFixed(rest, 1);
    } else if (value <= MaxThreeByteValue) {
        // The only form whose bytes stand most significant first.
        const std::uint64_t rest = value - (MaxTwoByteValue + 1);
        WriteFixed(ThreeByteLead, 1);
        WriteFixed(rest >> 8, 1);
        WriteFixed(rest, 1);
    } else {
        // Rounds the bits up to whole bytes: 100,000 needs 17 bits, so 3 bytes follow the lead
        // 250.
        const std::size_t width = (std::bit_width(value) + 7) / 8;
        WriteFixed(LongLeadBase + width, 1);
        WriteFixed(value, width);
    }
}

void WireWriter::Write(bool value) {
    WriteFixed(value ? 1 : 0, 1);
}

// The sign moves to the lowest bit, so that small negative numbers stay short.
void WireWriter::Write(int value) {
    // Widened first, so that doubling the lowest int cannot overflow. -2 becomes 3, and 2 becomes
    // 4.
    const std::int64_t wide = value;
    WriteVarUInt(static_cast<std::uint64_t>((wide << 1) ^ (wide >> 63)));
}

void WireWriter::Write(float value) {
    WriteFixed(std::bit_cast<std::uint32_t>(value), 4);
}

void WireWriter::Write(const Vector3& value) {
    for (const float component : {value.x, value.y, value.z}) Write(component);
}

void WireWriter::Write(DateTime value) {
    WriteFixed(std::bit_cast<std::uint64_t>(ToOleDate(value)), 8);
}

void WireWriter::Write(const std::string& value) {
    if (value.size() > MaxStringBytes) throw WireError(fmt::format("A text of {} bytes is too long", value.size()));
    // One is added because 0 stands for null. The longest text gives 65,535, the most that two
    // bytes hold.
    WriteFixed(value.size() + 1, 2);
    bytes.insert(bytes.end(), value.begin(), value.end());
}

void WireWriter::Write(const std::optional<std::string>& value) {
    if (value) {
        Write(*value);
    } else {
        WriteFixed(0, 2);
    }
}

void WireWriter::WriteCount(std::size_t count) {
    if (count > MaxArrayElements) throw WireError(fmt::format("An array of {} elements is too long", count));
    WriteVarUInt(count + 1);
}

}  // namespace corvane
