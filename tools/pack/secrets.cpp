/*
 * Creates and reads the file of an installation's keys, then hands each package its share of the
 * fields. The constructor checks the file and swaps the signing key for the public key that
 * belongs to it. The writers merge their fields into the settings/services.json of a package,
 * which therefore has to exist before they run.
 */
#include "pack/secrets.h"

#include "engine/io/atomic_file.h"
#include "engine/io/files.h"
#include "model/settings/service_settings.h"
#include "platform/bundles/bundle_error.h"
#include "platform/bundles/crypto.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

void AddToSettings(const fs::path& package, const Json& fields) {
    const fs::path file = package / "settings/services.json";
    Json settings = LoadJson(file);
    // Replaces top-level fields of the same name and keeps the others, so the application's own
    // settings survive.
    settings.update(fields);
    WriteFileAtomically(file, settings.dump(2), FileAccess::OwnerOnly);
}

}  // namespace

void Secrets::CreateFile(const fs::path& file) {
    if (exists(file))
        throw std::runtime_error(file.string() + ": exists already, and installed devices may depend on its keys");
    const Json secrets{{"contentKey", Crypto::RandomHex(sizeof(corvane::ContentKey::Bytes))},
                       {"signingKey", Crypto::RandomHex(Crypto::SigningKeySize)}};
    WriteFileAtomically(absolute(file), secrets.dump(2) + '\n', FileAccess::OwnerOnly);
}

Secrets::Secrets(const fs::path& file) : services(LoadJson(file)) {
    const JsonContext context{.Source = file, .AssetRoot = absolute(file).parent_path()};
    JsonFields fields({services, context});
    ServiceSettings settings;
    // The signing key is no field of ServiceSettings, so it is read separately, before unknown
    // fields are refused.
    settings.Read(fields);
    fields.Required("signingKey", signingKey);
    fields.RejectUnknown();

    const auto key = ContentKey::FromHex(settings.ContentKey);
    if (!key) fields.Fail("contentKey", "must be 32 hexadecimal digits");
    contentKey = *key;
    trustedAuthorityFile = settings.TrustedAuthorityFile.Path;
    try {
        services["installerPublicKey"] = Crypto::PublicKeyOf(signingKey);
    } catch (const BundleError& error) {
        fields.Fail("signingKey", error.what());
    }
    // WriteControlSettings copies all of these fields into a package, so the signing key has to be
    // gone by then.
    services.erase("signingKey");
}

void Secrets::WriteInstallerSettings(const fs::path& package) const {
    AddToSettings(package, {{"installerPublicKey", services.at("installerPublicKey")}});
}

void Secrets::AddHeadsetSecrets(const fs::path& package) const {
    if (services.contains("wiFiPassword")) AddToSettings(package, {{"wiFiPassword", services.at("wiFiPassword")}});
}

void Secrets::WriteControlSettings(const fs::path& package) const {
    Json all = services;
    if (!trustedAuthorityFile.empty()) {
        const std::string copy = "settings/trusted_authority.pem";
        WriteFileAtomically(package / copy, ReadFile(trustedAuthorityFile));
        // The path on the build machine gives way to one within the package.
        all["trustedAuthorityFile"] = copy;
    }
    AddToSettings(package, all);
}

}  // namespace corvane
