// The format of an encrypted archive entry: "EZP2", a random 16-byte vector, then AES-128-CBC with PKCS#7 padding.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>

namespace corvane {

// The key that the content build and the control application share.
struct ContentKey {
    std::array<unsigned char, 16> Bytes{};

    // None unless the text is exactly 32 hexadecimal digits.
    static std::optional<ContentKey> FromHex(std::string_view text);
};

class InvalidDataException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Fills the start of the buffer and returns how many bytes that were; 0 at the end.
using ByteSource = std::function<size_t(std::span<char>)>;
using ByteSink = std::function<void(std::string_view)>;

namespace ContentEncryption {

void EncryptEntry(const ByteSource& source, const ByteSink& destination, const ContentKey& key);

// Throws InvalidDataException for a malformed entry or a wrong key; what reached `destination` until then is worthless.
// `relativePath` names the entry in those errors.
void DecryptEntry(const ByteSource& stream, uint64_t encryptedLength, const ByteSink& destination,
                  std::string_view relativePath, std::span<char> copyBuffer, const ContentKey& key);

// Both throw InvalidDataException if the stream ends early.
void ReadExact(const ByteSource& stream, std::span<char> buffer);
void CopyExact(const ByteSource& stream, uint64_t count, const ByteSink& destination, std::span<char> buffer);

void CopyStream(const ByteSource& source, const ByteSink& destination, std::span<char> buffer);
bool IsAtEnd(const ByteSource& stream);

}  // namespace ContentEncryption
}  // namespace corvane
