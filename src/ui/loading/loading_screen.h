// Covers the operator screen while the content is downloaded and loaded, and fades through black once that has ended,
// well or badly.
#pragma once

#include "content/download/content_downloader.h"
#include "model/content/content_status.h"
#include "ui/controls/button.h"
#include "ui/controls/canvas_group_alpha_fader.h"
#include "ui/controls/label.h"
#include "ui/controls/picture.h"
#include "ui/loading/loading_animations.h"

namespace corvane {

struct AppData;

// Progress runs from 0 to 1.
struct LoadingSources {
    const ValueStream<ContentDownloaderStatus>& DownloadStatus;
    const ValueStream<float>& DownloadProgress;
    const ValueStream<AssetSyncStatus>& SyncStatus;
    const ValueStream<float>& SyncProgress;
};

class LoadingScreen final : public Control {
public:
    enum class AssetStatus {
        CheckingUpdates,
        DownloadingUpdates,
        ResumingDownload,
        Initializing,
        WaitingForNetwork,
        Loading,
        AllDone,
        Failed
    };

    static constexpr Seconds FadeDuration{0.6};
    static constexpr Seconds MinimumDuration{4};  // After the opening fade.
    static constexpr Seconds QuitButtonTimeoutSeconds{120};
    static constexpr float PercentageThreshold = 0.01f;

    // The sources must outlive the screen.
    LoadingScreen(const AppData& appData, std::string qualifiedVersion, const LoadingSources& sources);

    // Nothing of it can be seen any more.
    Event<> OnClosed;

private:
    void FollowSources(const LoadingSources& sources);
    void Open();
    void UpdateStatus(AssetStatus status, float progress);
    void RefreshStatusLine();
    void TryClose();

    Panel loadingScreen{this, "loadingScreen"};
    CanvasGroupAlphaFader blackOverlay{this, "blackOverlay", 1};
    Picture logo{this, "logo"};
    GlowAnimation glowAnimation{this, "glowAnimation"};
    Label domainNameField{this, "domainNameField"};
    Label loadingTextfield{this, "loadingTextfield"};
    Button quitButton{this, "quitButton"};

    PeriodsAnimation periods;
    Subscription quitButtonTimeout;
    std::string loadingDescription;
    std::string loadingPercentageText;
    bool minimumDurationReached = false;
    bool isAssetLoadingCompleted = false;
    bool isClosing = false;
};

}  // namespace corvane
