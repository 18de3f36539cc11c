// The services that decide when the operator gets one of the fixed notices. A notice replaces the dialog that is open.
#pragma once

#include "content/download/content_downloader.h"
#include "engine/lifetime/service.h"
#include "model/content/content_status.h"

namespace corvane {

class IDialogs;
class IToasts;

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

// Warns once each time the settings begin to go unsaved, such as on a full storage, and not at every change made
// meanwhile. What the screen shows stays as the operator set it.
class UnsavedPreferencesNotificationService final : public Service {
public:
    static constexpr std::string_view NoticeKey = "Toasts/Settings/NotSaved";

    explicit UnsavedPreferencesNotificationService(IToasts& toasts);
};

}  // namespace corvane
