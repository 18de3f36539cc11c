/*
 * Joins the services to the loading screen: Start takes the status and progress streams from the
 * downloader and the syncer, and builds the screen on them.
 */
#include "ui/loading/loading_screen_initializer.h"

#include "assets/sync/control_asset_syncer.h"
#include "core/context/corvane_application_context.h"
#include "core/services/service_locator.h"
#include "model/settings/interface_settings.h"
#include "ui/loading/loading_screen.h"

namespace corvane {

void LoadingScreenInitializer::Start() {
    using ServiceLocator::Get;
    const auto& downloader = Get<ContentDownloader>();
    const auto& syncer = Get<ControlAssetSyncer>();
    // The LoadingSources object may be a temporary, since the screen's callbacks refer to the
    // streams themselves and not to the struct that names them.
    auto& screen = layer.Add<LoadingScreen>(Get<UISettings>().GetAppData(false),
                                            Get<CorvaneApplicationContext>().QualifiedVersion(),
                                            LoadingSources{downloader.DownloadStatus(), downloader.DownloadProgress(),
                                                           syncer.SyncStatusSubject(), syncer.SyncProgressSubject()});
    screen.OnClosed.Subscribe(Lifetime(), [this, &screen] { layer.Remove(screen); });
}

}  // namespace corvane
