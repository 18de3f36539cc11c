// How far a device is with bringing the bundles of the active domains into its cache.
#pragma once

#include "engine/streams/value_stream.h"
#include "model/content/content_status.h"

namespace corvane {

class IAssetSyncer {
public:
    virtual ~IAssetSyncer() = default;

    virtual AssetSyncStatus SyncStatus() const = 0;
    virtual const ValueStream<AssetSyncStatus>& SyncStatusSubject() const = 0;
};

}  // namespace corvane
