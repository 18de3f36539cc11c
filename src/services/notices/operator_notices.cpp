/*
 * Each service does its work in subscriptions made by its constructor and keeps no fields of its
 * own. The streams, dialogs and toasts passed in are captured by reference, so they must outlive
 * the subscriptions. Some notices wait for the next frame, so that they act on a state or a screen
 * that has settled.
 */
#include "services/notices/operator_notices.h"

#include "core/preferences/tessel.h"
#include "engine/tasks/timers.h"
#include "model/notifications/i_dialogs.h"
#include "model/notifications/i_toasts.h"
#include "platform/device/device.h"
#include "state/orin_redux.h"

namespace corvane {
namespace {

constexpr std::string_view ErrorHeader = "Info/Tabs/General/Logs/Error";

void ShowNotice(IDialogs& dialogs, std::string_view header, std::string_view description) {
    dialogs.ShowDialogBox(header, description, "Dialog/Buttons/Okay", "", nullptr, nullptr);
}

// PauseChanged reports both directions, and only the change back to running calls the action.
void OnResume(Lifetime lifetime, std::function<void()> action) {
    Device::Current().Application().PauseChanged.Subscribe(std::move(lifetime), [action](bool isPaused) {
        if (!isPaused) action();
    });
}

}  // namespace

ContentInitializationNotificationService::ContentInitializationNotificationService(
    const ValueStream<ContentDownloaderStatus>& downloadStatus, const ValueStream<AssetSyncStatus>& syncStatus,
    IDialogs& dialogs) {
    syncStatus.Subscribe(Lifetime(), [this, &downloadStatus, &dialogs](AssetSyncStatus status) {
        if (status != AssetSyncStatus::Done && status != AssetSyncStatus::Failed) return;
        // The download status is read at the moment the synchronisation ends and is not observed
        // itself. A failed download takes precedence: with it, even a synchronisation that is done
        // gives the download error, and the synchronisation error appears only if the download has
        // not failed.
        const bool hasDownloadFailed = downloadStatus.Value() == ContentDownloaderStatus::Failed;
        if (!hasDownloadFailed && status == AssetSyncStatus::Done) return;
        const auto* description = hasDownloadFailed ? "Dialog/Content/DownloadError" : "Dialog/Content/SyncError";
        // The description points to a string literal, so it is still valid when the callback runs
        // a frame later.
        Timers::NextFrame(Lifetime(), [&dialogs, description] { ShowNotice(dialogs, ErrorHeader, description); });
    });
}

NoDomainsAvailableService::NoDomainsAvailableService(IDialogs& dialogs) {
    // The check reads the current state instead of the value that triggered it, so the same
    // closure serves the import, the domains and the return from a pause.
    const auto check = [&dialogs] {
        const auto& state = OrinRedux::State();
        if (!state.DomainState.ActiveDomainIds.empty()) return;
        if (state.ContentImportState.ContentImportStatus != ContentImportStatus::Done) return;
        ShowNotice(dialogs, "Dialog/NoDomainsAvailable/Header", "Dialog/NoDomainsAvailable/Description");
    };
    // A frame later, so that the domains of an import that has just ended are in the state.
    Observe(&VeloraState::ContentImportState).Subscribe(Lifetime(), [this, check](const auto&) {
        Timers::NextFrame(Lifetime(), check);
    });
    Observe(&VeloraState::DomainState).Subscribe(Lifetime(), [check](const auto&) { check(); });
    OnResume(Lifetime(), check);
}

SafetyNotificationService::SafetyNotificationService(IDialogs& dialogs) {
    const auto show = [&dialogs] { ShowNotice(dialogs, "Dialog/Safety/Header", "Dialog/Safety/Description"); };
    // Taking one value matters because the handler adds a subscription of its own. Without the
    // limit, each later change of the domains would add another, and a single resume would show
    // the notice several times.
    Observe(&VeloraState::DomainState)
        .Where([](const DomainState& state) { return !state.ActiveDomainIds.empty(); })
        .Take(1)
        .Subscribe(Lifetime(), [this, show](const auto&) {
            show();
            OnResume(Lifetime(), show);
        });
}

UnsavedPreferencesNotificationService::UnsavedPreferencesNotificationService(IToasts& toasts) {
    // A frame later, as a save may fail while the screen is still being built.
    Tessel::IsUnsaved().DistinctUntilChanged().Subscribe(Lifetime(), [this, &toasts](bool isUnsaved) {
        // Of the values true, true, false, true, the first and the last lead to a toast: the
        // repeat is filtered out, and the false only makes the next true count as a change.
        if (isUnsaved) {
            Timers::NextFrame(Lifetime(), [&toasts] { toasts.ShowToastLocalized(ToastType::Warning, NoticeKey); });
        }
    });
}

}  // namespace corvane
