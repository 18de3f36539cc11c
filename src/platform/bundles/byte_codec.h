// Writes and reads the plain values that bundles are made of. Bytes travel as std::string and std::string_view.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/bundles/bundle_error.h"

namespace corvane {

static_assert(std::endian::native == std::endian::little, "Bundles are little-endian and copied as they lie in memory");

// Booleans and enumerations are left out: not every bit pattern is one of their values.
template <class T>
concept PlainData = std::is_trivially_copyable_v<T> && !std::is_same_v<T, bool> && !std::is_enum_v<T>;

class ByteEncoder {
public:
    template <PlainData T>
    void Write(const T& value) {
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }

    template <PlainData T>
    void WriteArray(const std::vector<T>& values) {
        WriteBlock({reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T)});
    }

    void WriteBlock(std::string_view block) {
        Write<std::uint64_t>(block.size());
        WriteRaw(block);
    }

    void WriteRaw(std::string_view raw) { bytes.append(raw); }

    std::string Take() { return std::move(bytes); }

private:
    std::string bytes;
};

// Throws BundleError rather than read past the end, and never allocates more than the input's size.
class ByteDecoder {
public:
    explicit ByteDecoder(std::string_view bytes) : rest(bytes) {}

    template <PlainData T>
    T Read() {
        T value;
        const std::string_view raw = ReadRaw(sizeof value);
        std::memcpy(&value, raw.data(), raw.size());
        return value;
    }

    template <PlainData T>
    std::vector<T> ReadArray() {
        const std::string_view block = ReadBlock();
        if (block.size() % sizeof(T) != 0) throw BundleError("An array ends inside an element");
        std::vector<T> values(block.size() / sizeof(T));
        if (!values.empty()) std::memcpy(values.data(), block.data(), block.size());
        return values;
    }

    std::string_view ReadBlock() { return ReadRaw(Read<std::uint64_t>()); }

    std::string_view ReadRaw(std::uint64_t size) {
        if (size > rest.size()) throw BundleError("The data is cut short");
        const std::string_view raw = rest.substr(0, size);
        rest.remove_prefix(size);
        return raw;
    }

    std::string_view Rest() const { return rest; }

    void ExpectEnd() const {
        if (!rest.empty()) throw BundleError("The data goes on after its end");
    }

private:
    std::string_view rest;
};

}  // namespace corvane
