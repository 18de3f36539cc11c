/*
 * Merges the content download, the asset host and the asset sync into one status line, and decides
 * when the screen may close. Reports reach UpdateStatus as an AssetStatus; it stores the
 * description and percentage, and RefreshStatusLine joins them with the dots, also at each step of
 * the animation. TryClose is called both when the minimum time is over and when a final status
 * arrives, so the later of the two starts the closing fade.
 */
#include "ui/loading/loading_screen.h"

#include "core/services/service_locator.h"
#include "engine/tasks/timers.h"
#include "engine/text/format.h"
#include "model/settings/interface_settings.h"
#include "platform/device/device.h"
#include "state/orin_redux.h"
#include "ui/localization/localization_service.h"

namespace corvane {
namespace {

using AssetStatus = LoadingScreen::AssetStatus;

// A dot that cannot be seen keeps the line's width.
constexpr std::string_view InvisibleFillerContent = "<color=#00000000>.</color>";
constexpr std::string_view FullPercentageText = "100%";
constexpr std::string_view PercentageFormat = "{0:N0}%";

// By AssetStatus.
constexpr std::string_view StatusKeys[] = {
    "LoadingScreen/CheckingUpdates",  "LoadingScreen/DownloadingUpdates", "LoadingScreen/ResumingDownload",
    "LoadingScreen/Initializing",     "LoadingScreen/WaitingForNetwork",  "LoadingScreen/AssetSyncLoading",
    "LoadingScreen/AssetSyncLoading", "LoadingScreen/LoadingFailed",
};

// None of the cases gives AllDone, so a finished download does not close the screen: that waits
// for the asset sync.
AssetStatus ToAssetStatus(ContentDownloaderStatus status) {
    using enum ContentDownloaderStatus;
    switch (status) {
        case None:
        case CheckingUpdates: return AssetStatus::CheckingUpdates;
        case DownloadingUpdates: return AssetStatus::DownloadingUpdates;
        case ResumingDownload: return AssetStatus::ResumingDownload;
        // After a failed download, loading goes on with what is there.
        case Done:
        case Failed: return AssetStatus::Initializing;
    }
    // Reached only by a value that no case names.
    return AssetStatus::Failed;
}

// The three working states share Loading, and with it one description and a percentage.
AssetStatus ToAssetStatus(AssetSyncStatus status) {
    using enum AssetSyncStatus;
    switch (status) {
        case None: return AssetStatus::Initializing;
        case SettingUpAssetBundles:
        case CheckingUpdates:
        case Downloading: return AssetStatus::Loading;
        case Done: return AssetStatus::AllDone;
        case Failed: break;
    }
    return AssetStatus::Failed;
}

// While downloading or loading, 0.42 gives "42%" and 0.005 gives nothing, being below the
// threshold. AllDone shows the full percentage whatever the progress says.
std::string PercentageText(AssetStatus status, float progress) {
    if (status == AssetStatus::AllDone) return std::string(FullPercentageText);
    const bool hasProgress = status == AssetStatus::DownloadingUpdates || status == AssetStatus::Loading;
    return hasProgress && progress >= LoadingScreen::PercentageThreshold ? Format(PercentageFormat, progress * 100)
                                                                         : "";
}

}  // namespace

LoadingScreen::LoadingScreen(const AppData& appData, std::string qualifiedVersion, const LoadingSources& sources) {
    SetLayout(appData.LoadingScreen);
    logo.SetSprite(appData.VehicleItemLogo);
    domainNameField.SetText(std::move(qualifiedVersion));

    quitButton.SetActive(false);
    quitButton.OnClick.Subscribe(Lifetime(), [] { Device::Current().Application().Quit(); });
    // The button appears after 120 seconds unless a final status disposes of the timer first. The
    // timer is therefore set before the sources are followed.
    quitButtonTimeout = Timers::After(Lifetime(), QuitButtonTimeoutSeconds, [this] { quitButton.SetActive(true); });

    periods.OnStep.Subscribe(Lifetime(), [this] { RefreshStatusLine(); });
    FollowSources(sources);
    Open();
}

void LoadingScreen::FollowSources(const LoadingSources& sources) {
    // Generic because the two status streams have different types; the type picks the
    // ToAssetStatus overload.
    const auto follow = [this](const auto& status, const ValueStream<float>& progress) {
        // A change of either stream reads the present value of both, so status and progress are
        // shown together.
        const auto update = [this, &status, &progress](const auto&) {
            UpdateStatus(ToAssetStatus(status.Value()), progress.Value());
        };
        status.Subscribe(Lifetime(), update);
        progress.Subscribe(Lifetime(), update);
    };
    follow(sources.DownloadStatus, sources.DownloadProgress);
    Observe(&VeloraState::AssetHostState, &AssetHostState::AssetHostStatus)
        .Subscribe(Lifetime(), [this](AssetHostStatus status) {
            // Other host states leave the line as it is.
            if (status == AssetHostStatus::WaitingForNetwork) UpdateStatus(AssetStatus::WaitingForNetwork, 0);
        });
    follow(sources.SyncStatus, sources.SyncProgress);
}

// The overlay starts opaque and takes input until it has faded. The minimum time starts only then,
// so closing begins at the earliest about 4.6 seconds after this call.
void LoadingScreen::Open() {
    blackOverlay.FadeCanvasGroup(0, FadeDuration, {}, [this] {
        blackOverlay.SetReceivesInput(false);
        Timers::After(Lifetime(), MinimumDuration, [this] {
            minimumDurationReached = true;
            TryClose();
        });
    });
}

void LoadingScreen::UpdateStatus(AssetStatus status, float progress) {
    // The status is the index into StatusKeys, so a new AssetStatus needs a key at the same
    // position.
    loadingDescription =
        ServiceLocator::Get<LocalizationService>().ResolveTextKey(StatusKeys[static_cast<int>(status)]);
    loadingPercentageText = PercentageText(status, progress);
    if (status == AssetStatus::AllDone || status == AssetStatus::Failed) {
        // A failure counts as completed too, so the screen does not stay up for ever. Nothing
        // resets this flag.
        isAssetLoadingCompleted = true;
        quitButtonTimeout.Dispose();
        TryClose();
    }
    RefreshStatusLine();
}

void LoadingScreen::RefreshStatusLine() {
    auto line = loadingDescription;
    line += periods.Text();
    // With one dot showing, two invisible ones follow, so the percentage behind them does not move
    // as the dots change.
    for (auto dots = periods.Text().size(); dots < PeriodsAnimation::TextContent.size(); ++dots) {
        line += InvisibleFillerContent;
    }
    if (!loadingPercentageText.empty()) line += " " + loadingPercentageText;
    loadingTextfield.SetRichText(RichText::Parse(line));
}

void LoadingScreen::TryClose() {
    // The exchange comes last, so isClosing is set only once both conditions hold. Later final
    // reports then return here and start no second fade.
    if (!minimumDurationReached || !isAssetLoadingCompleted || std::exchange(isClosing, true)) return;
    blackOverlay.SetReceivesInput(true);
    blackOverlay.FadeCanvasGroup(1, FadeDuration, {}, [this] {
        // The content is hidden while the overlay is fully black; the second fade then uncovers
        // what lies behind, and only its end raises OnClosed.
        loadingScreen.SetActive(false);
        blackOverlay.FadeCanvasGroup(0, FadeDuration, {}, [this] { OnClosed.Emit(); });
    });
}

}  // namespace corvane
