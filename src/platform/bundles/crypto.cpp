/*
 * Wraps OpenSSL's SHA-256 and Ed25519 calls so that callers deal in strings and BundleError alone.
 * Hashes and keys travel as hexadecimal text, signatures as raw bytes. A key is rebuilt from its
 * text on each call and nothing is kept between calls; the owning pointers free the library's
 * objects also when a check throws.
 */
#include "platform/bundles/crypto.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <fstream>
#include <memory>
#include <span>
#include <vector>

#include "platform/bundles/bundle_error.h"

namespace corvane::Crypto {
namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Context = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;
using Digest = std::array<unsigned char, 32>;

// A negative result would count as true here, so calls that may return one are compared with 1
// before they get here.
void Check(bool succeeded) {
    if (!succeeded) throw BundleError("The cryptography library failed");
}

const unsigned char* Unsigned(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

std::string ToHex(std::span<const unsigned char> bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

Context NewContext() {
    Context context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    Check(context != nullptr);
    return context;
}

// `create` decides whether the bytes become a private or a public key. Both are 32 bytes long, so
// the text itself does not tell which it is.
Key ParseKey(std::string_view hex, decltype(&EVP_PKEY_new_raw_public_key) create) {
    std::array<unsigned char, SigningKeySize> raw;
    std::size_t size = 0;
    // Too long a text fails in the call, too short a one only in the size test: 62 digits decode
    // without error, but to 31 bytes.
    if (!OPENSSL_hexstr2buf_ex(raw.data(), raw.size(), &size, std::string(hex).c_str(), '\0') || size != raw.size())
        throw BundleError("A signing key must be 64 hexadecimal digits");
    Key key(create(EVP_PKEY_ED25519, nullptr, raw.data(), raw.size()), EVP_PKEY_free);
    Check(key != nullptr);
    return key;
}

}  // namespace

std::string Hash(std::string_view bytes) {
    Digest digest;
    Check(EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_sha256(), nullptr));
    return ToHex(digest);
}

std::string HashFile(const std::filesystem::path& file) {
    const Context context = NewContext();
    Check(EVP_DigestInit(context.get(), EVP_sha256()));
    std::ifstream stream(file, std::ios::binary);
    std::vector<char> buffer(1 << 18);
    while (stream) {
        stream.read(buffer.data(), std::ssize(buffer));
        // The last read usually comes up short and fails the stream, yet its bytes count: a file
        // of 300,000 bytes is hashed as 262,144 and then 37,856.
        Check(EVP_DigestUpdate(context.get(), buffer.data(), stream.gcount()));
    }
    // The loop ends on a failure as well as at the end of the file. A file that could not be
    // opened never enters it, and has no end-of-file flag either.
    if (!stream.eof()) throw BundleError(fmt::format("Cannot read '{}'", file.string()));
    Digest digest;
    Check(EVP_DigestFinal(context.get(), digest.data(), nullptr));
    return ToHex(digest);
}

bool IsHash(std::string_view text) {
    return text.size() == 2 * Digest().size() && text.find_first_not_of("0123456789abcdef") == text.npos;
}

std::string RandomHex(std::size_t byteCount) {
    std::vector<unsigned char> bytes(byteCount);
    Check(RAND_bytes(bytes.data(), static_cast<int>(byteCount)) == 1);
    return ToHex(bytes);
}

std::string PublicKeyOf(std::string_view signingKey) {
    std::array<unsigned char, SigningKeySize> raw;
    std::size_t size = raw.size();
    Check(EVP_PKEY_get_raw_public_key(ParseKey(signingKey, EVP_PKEY_new_raw_private_key).get(), raw.data(), &size));
    return ToHex(raw);
}

std::string Sign(std::string_view bytes, std::string_view signingKey) {
    const Key key = ParseKey(signingKey, EVP_PKEY_new_raw_private_key);
    const Context context = NewContext();
    std::array<unsigned char, SignatureSize> signature;
    std::size_t size = signature.size();
    // No digest is named because Ed25519 does its own hashing; OpenSSL refuses one here.
    Check(EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1);
    Check(EVP_DigestSign(context.get(), signature.data(), &size, Unsigned(bytes), bytes.size()) == 1);
    return {signature.begin(), signature.end()};
}

bool IsSignedBy(std::string_view bytes, std::string_view signature, std::string_view publicKey) {
    const Key key = ParseKey(publicKey, EVP_PKEY_new_raw_public_key);
    const Context context = NewContext();
    Check(EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1);
    // A signature that does not match, or has the wrong length, gives false rather than an
    // exception.
    return EVP_DigestVerify(context.get(), Unsigned(signature), signature.size(), Unsigned(bytes), bytes.size()) == 1;
}

}  // namespace corvane::Crypto
