// Takes values from a received buffer in the encoding of the show protocol. Throws WireError for bytes that do not make
// the value. No length on the wire is believed: memory is spent only on what has really arrived.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/math/math.h"
#include "engine/time/date_time.h"
#include "net/wire/wire_format.h"

namespace corvane {

class WireReader {
public:
    explicit WireReader(std::span<const std::uint8_t> bytes) : rest(bytes) {}

    std::size_t RemainingBytes() const { return rest.size(); }

    // `width` bytes, least significant first.
    std::uint64_t ReadFixed(std::size_t width);
    std::uint64_t ReadVarUInt();

    void Read(bool& value);
    void Read(int& value);
    void Read(float& value);
    void Read(Vector3& value);
    void Read(DateTime& value);
    void Read(std::string& value);  // A null text reads as an empty one.
    void Read(std::optional<std::string>& value);

    template <class Enumeration>
        requires std::is_enum_v<Enumeration>
    void Read(Enumeration& value) {
        value = static_cast<Enumeration>(Read<int>());
    }

    // A null array reads as an empty one.
    template <class Element>
    void Read(std::vector<Element>& elements) {
        elements.clear();
        for (std::size_t count = ReadCount(); count > 0; --count) Read(elements.emplace_back());
    }

    template <WireRecord Record>
    void Read(Record& record) {
        if constexpr (HasPresenceByte<Record>) {
            if (!Read<bool>()) throw WireError("A required record is null");
        }
        ReadFields(record);
    }

    template <WireRecord Record>
    void Read(std::optional<Record>& record) {
        record.reset();
        if (Read<bool>()) ReadFields(record.emplace());
    }

    template <class T>
    T Read() {
        T value{};
        Read(value);
        return value;
    }

private:
    template <class Record>
    void ReadFields(Record& record) {
        std::apply([&](auto&... fields) { (Read(fields), ...); }, Record::Fields(record));
    }

    std::size_t ReadCount();
    std::span<const std::uint8_t> Take(std::size_t count);

    std::span<const std::uint8_t> rest;
};

}  // namespace corvane
