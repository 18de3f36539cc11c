/*
 * Packs a folder into one signed string of bytes, and checks or unpacks such a string. Split is
 * the one reader of the layout that Create writes, so the two must change together. Verifying and
 * extracting each split the bytes anew and share no state.
 */
#include "platform/bundles/installer.h"

#include <fmt/format.h>

#include "engine/io/atomic_file.h"
#include "engine/io/files.h"
#include "platform/bundles/bundle.h"
#include "platform/bundles/byte_codec.h"
#include "platform/bundles/crypto.h"

namespace corvane::Installer {
namespace {

constexpr std::string_view Magic = "CVINSTL1";

// Views into the bytes given to Split, which must outlive them. `Signed` spans both the
// application id and the files.
struct Parts {
    std::string_view Signature;
    std::string_view Signed;
    std::string_view ApplicationId;
    std::string_view Files;
};

Parts Split(std::string_view bytes) {
    if (!bytes.starts_with(Magic)) throw BundleError("The file is not an installer");
    ByteDecoder decoder(bytes.substr(Magic.size()));
    Parts parts;
    parts.Signature = decoder.ReadRaw(Crypto::SignatureSize);
    // Taken before the id is read, so that it covers everything after the signature, from byte 72
    // on (8 + 64). The second Rest, after the id, leaves the files alone.
    parts.Signed = decoder.Rest();
    parts.ApplicationId = decoder.ReadBlock();
    parts.Files = decoder.Rest();
    return parts;
}

}  // namespace

std::string Create(const std::filesystem::path& packageFolder, std::string_view applicationId,
                   std::string_view signingKey) {
    BundleWriter files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(packageFolder)) {
        // Only regular files are packed, under their path within the folder: "pkg/data/a.bin" in
        // "pkg" becomes "data/a.bin". Empty folders are not recorded.
        if (entry.is_regular_file())
            files.Add(entry.path().lexically_relative(packageFolder), AssetKind::File, ReadFile(entry.path()));
    }
    ByteEncoder encoder;
    encoder.WriteBlock(applicationId);
    encoder.WriteRaw(files.Finish());
    const std::string body = encoder.Take();
    return std::string(Magic) + Crypto::Sign(body, signingKey) + body;
}

void Verify(const std::filesystem::path& file, std::string_view applicationId, std::string_view publicKey) {
    VerifyBytes(ReadFile(file), applicationId, publicKey);
}

void VerifyBytes(std::string_view installer, std::string_view applicationId, std::string_view publicKey) {
    const Parts parts = Split(installer);
    // The signature comes first, so the id compared below is one that the key's owner signed.
    if (!Crypto::IsSignedBy(parts.Signed, parts.Signature, publicKey))
        throw BundleError("The installer is not signed with the configured key");
    if (parts.ApplicationId != applicationId) throw BundleError("The installer belongs to another application");
}

void Extract(const std::filesystem::path& file, const std::filesystem::path& folder) {
    ExtractBytes(ReadFile(file), folder);
}

void ExtractBytes(std::string_view installer, const std::filesystem::path& folder) {
    const Bundle files = Bundle::Parse(std::string(Split(installer).Files));
    std::filesystem::create_directories(folder);
    for (const auto& [name, entry] : files.Entries()) {
        const auto target = ResolveInside(folder, name);
        if (!target) throw BundleError(fmt::format("The installer's file '{}' lies outside the package", name));
        // Each file is replaced atomically, but not the folder as a whole: after an exception, the
        // files written so far remain.
        WriteFileAtomically(*target, entry.Data);
    }
}

}  // namespace corvane::Installer
