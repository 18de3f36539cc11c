// Fills the hosting folder from the application's package and from the encrypted domain archives, and then tells the
// show state which domains are active. Only what is new or newer is unpacked.
#pragma once

#include <filesystem>
#include <optional>

#include "core/archives/content_encryption.h"
#include "core/context/version.h"
#include "engine/lifetime/service.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "model/content/content_status.h"

namespace corvane {

class IActionMap;
class IContentManager;
struct AssetBundleFileRegister;
struct BundledFiles;
struct DomainArchive;

class ContentImporter final : public Service {
public:
    // Without a key, an archive with encrypted entries fails.
    ContentImporter(Version applicationVersion, IActionMap& actionMap, std::optional<ContentKey> contentKey);

    // Returns at once. A cancelled import publishes nothing more, and the next one makes up for it.
    void StartImport(std::filesystem::path importSourceDirectory, const CancellationToken& token = {});
    void PublishResult(ContentImportStatus importStatus, const std::vector<std::string>& domainIds);

private:
    void OnDisposed() override;

    // Each import follows the cancellation that it was started with.
    Task<> RunImport(std::filesystem::path source, CancellationToken token);
    Task<> Import(std::filesystem::path source, CancellationToken token);
    BundledFiles ListBundledFiles() const;
    Task<bool> CleanDirectoryIfRequired(std::optional<std::string> bundledDomainId);
    Task<std::vector<std::string>> ImportArchives(std::filesystem::path source, CancellationToken token);
    Task<bool> Unpack(DomainArchive archive, CancellationToken token);
    std::string BundledContentId(const std::string& domainId) const;

    const Version applicationVersion;
    IActionMap& actionMap;
    const std::optional<ContentKey> contentKey;
    const IContentManager& contentManager;
    const AssetBundleFileRegister& assetBundleFileRegister;
    std::optional<CancellationSource> cancellation;
};

}  // namespace corvane
