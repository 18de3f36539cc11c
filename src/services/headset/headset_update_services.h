// The tablet's side of keeping the headsets' software in step with its own.
#pragma once

#include <set>
#include <string>

#include "engine/lifetime/service.h"

namespace corvane {

class IDialogs;
struct VeloraClientInfo;

// Flags every searching headset of another version for an update, and says so in a toast.
class HeadsetAppVersionWatcher final : public Service {
public:
    HeadsetAppVersionWatcher();
};

// Tells the operator, once for each, how an update of a headset's application or firmware has ended.
class HeadsetUpdateNotificationService final : public Service {
public:
    explicit HeadsetUpdateNotificationService(IDialogs& dialogs);

private:
    void AnnounceAppUpdate(const VeloraClientInfo& client);
    void AnnounceFirmwareUpdate(const VeloraClientInfo& client);
    void ShowNotice(std::string_view header, std::string_view description);

    IDialogs& dialogs;
    std::set<std::string> announcedAppUpdates;
    std::set<std::string> announcedFirmwareUpdates;
};

}  // namespace corvane
