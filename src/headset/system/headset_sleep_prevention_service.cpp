/*
 * Combines four status streams into one device setting, whether the screen may switch off. Watch
 * stores each new status in its field and then has UpdateScreenSleep decide again from all four
 * fields, so the order in which the streams report does not matter. The device is written to just
 * when its setting differs from the decision.
 */
#include "headset/system/headset_sleep_prevention_service.h"

#include "assets/sync/i_asset_syncer.h"
#include "headset/system_log.h"
#include "headset/updates/headset_firmware_updater.h"
#include "headset/updates/headset_updater.h"
#include "headset/vendor/pico_api_bridge.h"
#include "net/client/connection_status_of.h"

namespace corvane {

HeadsetSleepPreventionService::HeadsetSleepPreventionService(const INetworkClient& networkClient,
                                                             const HeadsetFirmwareUpdater& firmwareUpdater,
                                                             const HeadsetUpdater& appUpdater,
                                                             const IAssetSyncer& assetSyncer) {
    Watch(assetSyncer.SyncStatusSubject(), assetSyncStatus, "sync status");
    Watch(ConnectionStatusOf(networkClient), connectionStatus, "network connection");
    // The state holds more than the status, so the status is picked out and repeats are dropped;
    // otherwise each change of another part would be logged and evaluated here.
    Watch(firmwareUpdater.FirmwareUpdateState().Select(&FirmwareUpdateState::UpdateStatus).DistinctUntilChanged(),
          firmwareUpdateStatus, "firmware update status");
    Watch(appUpdater.HeadsetUpdateStatus().DistinctUntilChanged(), appUpdateStatus, "app update status");
}

template <class Status>
void HeadsetSleepPreventionService::Watch(const Stream<Status>& stream, Status& stored, const char* subject) {
    // The handler keeps a reference to the field and the bare subject pointer, so both must live
    // as long as the subscription, as members and literals do.
    stream.Subscribe(Lifetime(), [this, &stored, subject](Status status) {
        stored = status;
        SystemLog::Info("HeadsetSleepPreventionService: {0} changed {1}", subject, status);
        UpdateScreenSleep();
    });
}

bool HeadsetSleepPreventionService::MustStayOn() const {
    // Both ends count. The test relies on the order of the enumerators, so a new status placed
    // between first and last keeps the screen on as well.
    const auto isWithin = [](auto status, auto first, auto last) { return status >= first && status <= last; };
    return connectionStatus == ConnectionStatus::Disconnected ||
           isWithin(assetSyncStatus, AssetSyncStatus::CheckingUpdates, AssetSyncStatus::Downloading) ||
           isWithin(firmwareUpdateStatus, FirmwareUpdateStatus::Starting, FirmwareUpdateStatus::Rebooting) ||
           isWithin(appUpdateStatus, UpdateStatus::DownloadingApk, UpdateStatus::InstallingApk);
}

void HeadsetSleepPreventionService::UpdateScreenSleep() const {
    const bool keepOn = MustStayOn();
    const bool isScreenOffEnabled = PicoApiBridge::IsScreenOffEnabled();
    // The two flags are opposites when all is well, so equal means wrong: if the headset must stay
    // on (true) while screen-off is enabled (true), this calls SetScreenOff(false).
    if (keepOn == isScreenOffEnabled) return PicoApiBridge::SetScreenOff(!keepOn);
    SystemLog::Info("HeadsetSleepPreventionService.UpdateScreenSleep: changing nothing screen already disabled {0}",
                    !isScreenOffEnabled);
}

}  // namespace corvane
