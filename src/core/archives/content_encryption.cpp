/*
 * Encrypts and decrypts single entries as streams, so that an entry never has to fit into memory.
 * An encrypted entry is the magic text, a random initialization vector and then the AES-128-CBC
 * cipher text, whose last block is padded. EncryptEntry and DecryptEntry both push their bytes
 * through Aes, which hands its output to the destination piece by piece. Decrypted bytes therefore
 * reach the destination before the padding and the end of the stream are checked, and a caller
 * must discard them when DecryptEntry throws.
 */
#include "core/archives/content_encryption.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <charconv>
#include <memory>
#include <vector>

#include "engine/text/format.h"

namespace corvane {
namespace {

constexpr std::string_view Magic = "EZP2";
constexpr size_t BlockSize = 16;
constexpr size_t HeaderSize = Magic.size() + BlockSize;
// Small enough for a piece and its cipher text to stay in the processor's cache.
constexpr size_t PieceSize = 64 * 1024;

using InitializationVector = std::array<char, BlockSize>;

// AES-128-CBC in one direction, passing its output on as it goes.
class Aes {
public:
    // The values are those that EVP_CipherInit_ex expects for its last argument.
    enum class Direction { Decrypt = 0, Encrypt = 1 };

    Aes(Direction direction, const ContentKey& key, const InitializationVector& vector, const ByteSink& destination)
        : destination(destination) {
        if (!context || !EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.Bytes.data(),
                                           Unsigned(vector), static_cast<int>(direction))) {
            throw std::runtime_error("AES is not available");
        }
    }

    void Write(std::string_view bytes) {
        // Cutting the input into pieces keeps the output within its buffer and each length within
        // an int.
        while (!bytes.empty()) {
            const std::string_view piece = bytes.substr(0, PieceSize);
            int count = 0;
            if (!EVP_CipherUpdate(context.get(), output.data(), &count, Unsigned(piece),
                                  static_cast<int>(piece.size()))) {
                throw std::runtime_error("AES failed");
            }
            PassOn(count);
            bytes.remove_prefix(piece.size());
        }
    }

    // False if the padding is invalid.
    bool Finish() {
        // Encrypting, this writes the last block with its padding, 1 to 16 bytes of it;
        // decrypting, it releases the block that was held back, without the padding. Nothing can
        // be written afterwards.
        int count = 0;
        if (!EVP_CipherFinal_ex(context.get(), output.data(), &count)) return false;
        PassOn(count);
        return true;
    }

private:
    static const unsigned char* Unsigned(std::span<const char> bytes) {
        return reinterpret_cast<const unsigned char*>(bytes.data());
    }

    void PassOn(int count) { destination({reinterpret_cast<const char*>(output.data()), static_cast<size_t>(count)}); }

    // Only a reference, so the sink must outlive this object.
    const ByteSink& destination;
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context{EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free};
    // One block more than a piece, because an update can also put out bytes left over from the one
    // before.
    std::vector<unsigned char> output = std::vector<unsigned char>(PieceSize + BlockSize);
};

}  // namespace

std::optional<ContentKey> ContentKey::FromHex(std::string_view text) {
    ContentKey key;
    // Exactly two digits for each byte of the key, without prefix or separators.
    if (text.size() != 2 * key.Bytes.size()) return std::nullopt;
    for (size_t i = 0; i < key.Bytes.size(); ++i) {
        const char* digits = text.data() + 2 * i;
        // Both characters must be used up: "4g" stops after the 4 and is refused.
        if (std::from_chars(digits, digits + 2, key.Bytes[i], 16).ptr != digits + 2) return std::nullopt;
    }
    return key;
}

namespace ContentEncryption {

// Each entry gets a fresh vector, so equal contents encrypt to different bytes. 100 bytes become 4
// + 16 + 112 = 132, and an empty source still gives one block of padding.
void EncryptEntry(const ByteSource& source, const ByteSink& destination, const ContentKey& key) {
    InitializationVector vector;
    if (RAND_bytes(reinterpret_cast<unsigned char*>(vector.data()), BlockSize) != 1) {
        throw std::runtime_error("No random numbers are available");
    }
    destination(Magic);
    destination({vector.data(), vector.size()});

    Aes aes(Aes::Direction::Encrypt, key, vector, destination);
    std::vector<char> buffer(PieceSize);
    CopyStream(source, [&](std::string_view bytes) { aes.Write(bytes); }, buffer);
    if (!aes.Finish()) throw std::runtime_error("AES failed");
}

void DecryptEntry(const ByteSource& stream, uint64_t encryptedLength, const ByteSink& destination,
                  std::string_view relativePath, std::span<char> copyBuffer, const ContentKey& key) {
    const auto require = [&](bool condition, std::string_view complaint) {
        if (!condition) throw InvalidDataException(Format(complaint, relativePath));
    };
    // With an empty buffer CopyExact would never get further, as each piece would have no bytes.
    if (copyBuffer.empty()) throw std::invalid_argument("A copy buffer is required.");
    // At least 20 bytes of header and one block. This has to come before the subtraction below,
    // which would wrap around for a shorter entry.
    require(encryptedLength >= HeaderSize + BlockSize, "Encrypted entry '{0}' is too small");

    std::array<char, Magic.size()> magic;
    ReadExact(stream, magic);
    require(std::ranges::equal(magic, Magic), "Invalid encrypted entry header for '{0}'");

    InitializationVector vector;
    ReadExact(stream, vector);
    const uint64_t ciphertextLength = encryptedLength - HeaderSize;
    require(ciphertextLength % BlockSize == 0, "Invalid ciphertext length for '{0}'");

    Aes aes(Aes::Direction::Decrypt, key, vector, destination);
    CopyExact(stream, ciphertextLength, [&](std::string_view bytes) { aes.Write(bytes); }, copyBuffer);
    require(aes.Finish(), "Cannot decrypt '{0}': the content key is wrong or the entry is damaged");
    // The stream must end where the stated length does.
    require(IsAtEnd(stream), "Trailing data in encrypted entry '{0}'");
}

void ReadExact(const ByteSource& stream, std::span<char> buffer) {
    // A source may deliver less than was asked for, so it is read until the buffer is full; 0
    // means its end.
    while (!buffer.empty()) {
        const size_t count = stream(buffer);
        if (count == 0) throw InvalidDataException("Unexpected end of the entry");
        buffer = buffer.subspan(count);
    }
}

void CopyExact(const ByteSource& stream, uint64_t count, const ByteSink& destination, std::span<char> buffer) {
    while (count > 0) {
        // The last piece is cut to what is left, so nothing beyond the count is consumed: 100000
        // bytes through a buffer of 65536 go as 65536 and 34464.
        const std::span<char> piece = buffer.first(std::min<uint64_t>(count, buffer.size()));
        ReadExact(stream, piece);
        destination({piece.data(), piece.size()});
        count -= piece.size();
    }
}

void CopyStream(const ByteSource& source, const ByteSink& destination, std::span<char> buffer) {
    while (const size_t count = source(buffer)) destination({buffer.data(), count});
}

// Finds the end by trying to read, which consumes a byte if there is one, so it belongs after the
// last real read.
bool IsAtEnd(const ByteSource& stream) {
    char next = 0;
    return stream({&next, 1}) == 0;
}

}  // namespace ContentEncryption
}  // namespace corvane
