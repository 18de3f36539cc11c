// Appends values to a buffer in the encoding of the show protocol. Throws WireError for a value that does not fit.
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/math/math.h"
#include "engine/time/date_time.h"
#include "net/wire/wire_format.h"

namespace corvane {

class WireWriter {
public:
    const WireBytes& Bytes() const { return bytes; }

    // The low `width` bytes, least significant first.
    void WriteFixed(std::uint64_t value, std::size_t width);
    void WriteVarUInt(std::uint64_t value);

    void Write(bool value);
    void Write(int value);
    void Write(float value);
    void Write(const Vector3& value);
    void Write(DateTime value);
    void Write(const std::string& value);
    void Write(const std::optional<std::string>& value);
    void Write(const char*) = delete;  // Would pass for a bool.

    template <class Enumeration>
        requires std::is_enum_v<Enumeration>
    void Write(Enumeration value) {
        Write(static_cast<int>(value));
    }

    template <class Element>
    void Write(const std::vector<Element>& elements) {
        WriteCount(elements.size());
        for (const Element& element : elements) Write(element);
    }

    template <WireRecord Record>
    void Write(const Record& record) {
        if constexpr (HasPresenceByte<Record>) Write(true);
        WriteFields(record);
    }

    template <WireRecord Record>
    void Write(const std::optional<Record>& record) {
        Write(record.has_value());
        if (record) WriteFields(*record);
    }

private:
    template <class Record>
    void WriteFields(const Record& record) {
        std::apply([&](const auto&... fields) { (Write(fields), ...); }, Record::Fields(record));
    }

    void WriteCount(std::size_t count);

    WireBytes bytes;
};

}  // namespace corvane
