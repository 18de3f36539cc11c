// The services that decide when the operator gets one of the fixed notices. A notice replaces the dialog that is open.
#pragma once

#include "content/download/content_downloader.h"
#include "engine/lifetime/service.h"
#include "model/content/content_status.h"

namespace corvane {

class IDialogs;

// Tells, whenever a synchronisation ends, if it or the download before it has failed.
class ContentInitializationNotificationService final : public Service {
public:
    ContentInitializationNotificationService(const ValueStream<ContentDownloaderStatus>& downloadStatus,
                                             const ValueStream<AssetSyncStatus>& syncStatus, IDialogs& dialogs);
};

// Tells, again and again, that the import has ended without any content.
class NoDomainsAvailableService final : public Service {
public:
    explicit NoDomainsAvailableService(IDialogs& dialogs);
};

// Reminds of the safety rules when there first is content, and from then on after every pause.
class SafetyNotificationService final : public Service {
public:
    explicit SafetyNotificationService(IDialogs& dialogs);
};

}  // namespace corvane
