// The hashes and signatures of content: SHA-256 and Ed25519. Hashes and keys are lower-case hexadecimal text.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace corvane::Crypto {

inline constexpr std::size_t SignatureSize = 64;
inline constexpr std::size_t SigningKeySize = 32;

std::string Hash(std::string_view bytes);
// Streams the file. Throws BundleError when it cannot be read.
std::string HashFile(const std::filesystem::path& file);
bool IsHash(std::string_view text);

// Any SigningKeySize random bytes are a signing key.
std::string RandomHex(std::size_t byteCount);

// These throw BundleError for a key that is not 64 hexadecimal digits.
std::string PublicKeyOf(std::string_view signingKey);
std::string Sign(std::string_view bytes, std::string_view signingKey);
bool IsSignedBy(std::string_view bytes, std::string_view signature, std::string_view publicKey);

}  // namespace corvane::Crypto
