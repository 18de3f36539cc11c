// The keys and service addresses of one installation: the fields of the ServiceSettings, and "signingKey", which stays
// with the packer.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>

#include "core/archives/content_encryption.h"
#include "engine/json/json_reader.h"

namespace corvane {

class Secrets {
public:
    // With fresh keys, for its owner's eyes only. Never replaces a file.
    static void CreateFile(const std::filesystem::path& file);

    explicit Secrets(const std::filesystem::path& file);

    const corvane::ContentKey& ContentKey() const { return contentKey; }
    const std::string& SigningKey() const { return signingKey; }

    // Anyone who can reach the tablet can fetch the installer, so these hold no secret.
    void WriteInstallerSettings(const std::filesystem::path& package) const;
    // What only a package that is installed by hand may hold.
    void AddHeadsetSecrets(const std::filesystem::path& package) const;
    void WriteControlSettings(const std::filesystem::path& package) const;

private:
    Json services;
    std::filesystem::path trustedAuthorityFile;
    corvane::ContentKey contentKey;
    std::string signingKey;
};

}  // namespace corvane
