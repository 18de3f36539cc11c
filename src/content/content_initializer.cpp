/*
 * Brings content packages into the application in the background: the constructor starts a
 * coroutine that waits for the storage permission, downloads the required packages and then starts
 * their import from the same folder. If the download throws, the error is logged and the import is
 * not started.
 */
#include "content/content_initializer.h"

#include "content/download/content_downloader.h"
#include "content/import/content_importer.h"
#include "core/device/permissions_utility.h"
#include "core/logging/debug_console.h"
#include "engine/tasks/waits.h"
#include "engine/text/format.h"
#include "platform/device/device.h"

namespace corvane {

ContentInitializer::ContentInitializer(ContentDownloader& contentDownloader, ContentImporter& contentImporter)
    : contentDownloader(contentDownloader), contentImporter(contentImporter) {
    const std::filesystem::path& packagesPath = Device::Current().Folders().Download;
    DebugConsole::LogInfo(LogScope::Assets, Format("ContentInitializer: Content packages path: {0}", packagesPath));
    PermissionsUtility::CheckManageExternalStoragePermission();
    Initialize(packagesPath).Forget(Lifetime());
}

// Takes the path by value, since the coroutine goes on after the constructor has returned.
Task<> ContentInitializer::Initialize(std::filesystem::path packagesPath) {
    try {
        co_await NextFrame();  // Not while the application is still being put together.
        // There is no time limit: as long as the permission is not given, neither download nor
        // import begins.
        co_await WaitUntil(PermissionsUtility::HasExternalStoragePermission);
        DebugConsole::LogInfo(LogScope::Assets, "ContentInitializer: Starting content initialization.");
        co_await contentDownloader.DownloadRequiredContentPackages(packagesPath, cancellation.Token());
        contentImporter.StartImport(packagesPath, cancellation.Token());
    } catch (const std::exception& error) {
        DebugConsole::LogError(LogScope::System,
                               Format("{0}: Failed to initialize content. Error: {1}", "ContentInitializer", error));
    }
}

}  // namespace corvane
