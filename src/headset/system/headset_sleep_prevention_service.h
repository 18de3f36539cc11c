// Keeps a headset awake while it looks for the tablet, synchronises or updates, and lets it sleep otherwise.
#pragma once

#include "engine/lifetime/service.h"
#include "engine/streams/stream.h"
#include "model/content/content_status.h"
#include "model/headset/connection_status.h"
#include "model/headset/update_status.h"

namespace corvane {

class HeadsetFirmwareUpdater;
class HeadsetUpdater;
class IAssetSyncer;
class INetworkClient;

// Keeps the latest status of each source, because a stream brings one status while the decision
// needs all four.
class HeadsetSleepPreventionService final : public Service {
public:
    HeadsetSleepPreventionService(const INetworkClient& networkClient, const HeadsetFirmwareUpdater& firmwareUpdater,
                                  const HeadsetUpdater& appUpdater, const IAssetSyncer& assetSyncer);

private:
    // Stored must be a field of this service: the subscription writes to it for as long as the
    // service lives.
    template <class Status>
    void Watch(const Stream<Status>& stream, Status& stored, const char* subject);
    bool MustStayOn() const;
    void UpdateScreenSleep() const;

    // Counts as disconnected until the stream reports otherwise, so a status that another stream
    // delivers first already keeps the screen on.
    ConnectionStatus connectionStatus = ConnectionStatus::Disconnected;
    AssetSyncStatus assetSyncStatus = AssetSyncStatus::None;
    FirmwareUpdateStatus firmwareUpdateStatus = FirmwareUpdateStatus::None;
    UpdateStatus appUpdateStatus = UpdateStatus::None;
};

}  // namespace corvane
