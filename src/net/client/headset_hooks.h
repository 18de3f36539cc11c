// What the network asks of two headset services in later folders. Each registers itself under its interface in the
// service locator, and the network does without one that is not there.
#pragma once

#include "model/headset/update_status.h"
#include "model/nullable_string.h"

namespace corvane {

// The updater of the headset's application. Its progress goes into every discovery request.
class IUpdateProgress {
public:
    virtual ~IUpdateProgress() = default;

    virtual UpdateStatus CurrentUpdateStatus() const = 0;
    // None until an update has failed.
    virtual NullableString HeadsetUpdateError() const = 0;
};

// The synchroniser of the headset's assets.
class IAssetCacheCleaner {
public:
    virtual ~IAssetCacheCleaner() = default;

    virtual void ForceCleanCacheOnAppRestart() = 0;
};

}  // namespace corvane
