/*
 * Both services walk the whole client list whenever it is published and decide client by client
 * whether something must be done. The watcher raises a client's update flag through the action
 * map, while the notifier turns ended updates into dialogs and toasts. The same client comes round
 * again with changes that have nothing to do with its update, so each path needs a guard against
 * repeating itself. For the watcher that is the flag in the client's own entry, for the notifier
 * two sets of client ids, one for each kind of update.
 */
#include "services/headset/headset_update_services.h"

#include <algorithm>

#include "core/context/corvane_application_context.h"
#include "core/services/service_locator.h"
#include "model/notifications/i_dialogs.h"
#include "model/notifications/i_toasts.h"
#include "state/i_action_map.h"
#include "state/orin_redux.h"

namespace corvane {
namespace {

constexpr std::string_view ErrorHeader = "Info/Tabs/General/Logs/Error";
constexpr std::string_view SuccessHeader = "Info/Tabs/General/Logs/Success";
constexpr std::string_view OkayButton = "Dialog/Buttons/Okay";

struct FirmwareNotice {
    FirmwareUpdateStatus Status;
    std::string_view Header;
    std::string_view Description;
};

// A status without a row here counts as not ended, so a row both supplies the text and makes its
// status one that is announced.
constexpr FirmwareNotice FirmwareNotices[] = {
    {FirmwareUpdateStatus::Failed, ErrorHeader, "Dialog/Description/HeadsetFirmwareUpdateError"},
    {FirmwareUpdateStatus::FileNotFound, ErrorHeader, "Dialog/Description/HeadsetFirmwareUpdateFileNotFound"},
    {FirmwareUpdateStatus::UpToDate, ErrorHeader, "Dialog/Description/HeadsetFirmwareUpdateUpToDate"},
    {FirmwareUpdateStatus::Done, SuccessHeader, "Dialog/Description/HeadsetFirmwareUpdateSuccess"},
};

void ForEachClientOfEveryChange(const Lifetime& lifetime, std::function<void(const VeloraClientInfo&)> handler) {
    Observe(&VeloraState::NetworkClientInfoListState).Subscribe(lifetime, [handler](const auto& list) {
        // A copy, because a handler may change the live list.
        for (const VeloraClientInfo& client : std::vector(list.NetworkClientInfos)) handler(client);
    });
}

// The flag test keeps the request from repeating: once the list shows the flag, later passes skip
// the client. An empty version has to be ruled out separately, as it would otherwise differ from
// the tablet's and count as outdated. Versions are compared for equality only, so a newer one is
// flagged as well.
bool NeedsUpdate(const VeloraClientInfo& client) {
    return !client.ShouldUpdate && client.IsActivelyDiscovering && client.UpdateStatus == UpdateStatus::None &&
           !client.ClientVersion.empty() &&
           client.ClientVersion != ServiceLocator::Get<CorvaneApplicationContext>().QualifiedVersion();
}

// True only the first time that an update is seen to have ended.
bool IsNews(std::set<std::string>& announced, const std::string& clientId, bool hasEnded) {
    // For one client, the states running, failed, failed, running, completed give false, true,
    // false, false, true. The insertion succeeds only while the id is not in the set, and the
    // erasure below makes the next update announceable again.
    if (hasEnded) return announced.insert(clientId).second;
    announced.erase(clientId);
    return false;
}

}  // namespace

HeadsetAppVersionWatcher::HeadsetAppVersionWatcher() {
    ForEachClientOfEveryChange(Lifetime(), [](const VeloraClientInfo& client) {
        if (!NeedsUpdate(client)) return;
        if (auto* toasts = ServiceLocator::TryGet<IToasts>()) {
            toasts->ShowToastLocalized(ToastType::Info, "Dialog/Description/HeadsetUpdateStarted",
                                       client.DisplayNumberText());
        }
        // Requested even when no toast service is registered, since the toast is only information.
        ServiceLocator::Get<IActionMap>().RequestSetClientUpdateFlag(client.ClientId, true);
    });
}

HeadsetUpdateNotificationService::HeadsetUpdateNotificationService(IDialogs& dialogs) : dialogs(dialogs) {
    ForEachClientOfEveryChange(Lifetime(), [this](const VeloraClientInfo& client) {
        AnnounceAppUpdate(client);
        AnnounceFirmwareUpdate(client);
    });
}

void HeadsetUpdateNotificationService::AnnounceAppUpdate(const VeloraClientInfo& client) {
    const bool hasFailed = client.UpdateStatus == UpdateStatus::Failed;
    const bool hasEnded = hasFailed || client.UpdateStatus == UpdateStatus::Completed;
    // This has to run for unfinished states too, because that is when the id is taken out of the
    // set.
    if (!IsNews(announcedAppUpdates, client.ClientId, hasEnded)) return;

    if (hasFailed) return ShowNotice(ErrorHeader, "Dialog/Description/HeadsetUpdateError");
    if (auto* toasts = ServiceLocator::TryGet<IToasts>()) {
        toasts->ShowToastLocalized(ToastType::Success, "Dialog/Description/HeadsetUpdateSuccess");
    }
}

void HeadsetUpdateNotificationService::AnnounceFirmwareUpdate(const VeloraClientInfo& client) {
    const auto* notice =
        std::ranges::find(FirmwareNotices, client.FirmwareUpdateState.UpdateStatus, &FirmwareNotice::Status);
    // The notice may be the end of the table here. It is dereferenced only after IsNews has
    // returned true, which it does only for a status that was found.
    if (IsNews(announcedFirmwareUpdates, client.ClientId, notice != std::end(FirmwareNotices))) {
        ShowNotice(notice->Header, notice->Description);
    }
}

void HeadsetUpdateNotificationService::ShowNotice(std::string_view header, std::string_view description) {
    dialogs.ShowDialogBox(header, description, OkayButton, OkayButton, {}, {});
}

}  // namespace corvane
