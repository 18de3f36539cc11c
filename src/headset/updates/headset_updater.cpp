#include "headset/updates/headset_updater.h"

#include <algorithm>

#include "core/context/corvane_application_context.h"
#include "core/device/permissions_utility.h"
#include "core/logging/debug_console.h"
#include "core/preferences/preference_key_constants.h"
#include "core/preferences/tessel.h"
#include "engine/tasks/timers.h"
#include "engine/tasks/waits.h"
#include "engine/tasks/worker.h"
#include "headset/updates/update_errors.h"
#include "headset/vendor/pico_api_bridge.h"
#include "model/settings/service_settings.h"
#include "platform/bundles/installer.h"
#include "platform/device/device.h"
#include "platform/http/http.h"
#include "platform/http/url.h"

namespace corvane {
namespace {

constexpr int InstallCommandInitialResult = -1;
constexpr int InstallCommandSuccessResult = 0;
constexpr LogScope Scope = LogScope::Deployment;

// Never within a character.
std::string Shortened(std::string text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    while (maxBytes > 0 && (static_cast<unsigned char>(text[maxBytes]) & 0xC0) == 0x80) --maxBytes;
    return text.substr(0, maxBytes);
}

void DeleteApk() {
    std::error_code error;
    std::filesystem::remove(HeadsetUpdater::AbsoluteApkPath(), error);
    if (error) DebugConsole::LogError(Scope, Format("Failed to delete exported APK.\nError: {0}", error.message()));
}

}  // namespace

HeadsetUpdater::HeadsetUpdater(const IServerDiscovery& discovery, const CorvaneApplicationContext& context,
                               const ServiceSettings& settings)
    : context(context), settings(settings) {
    discovery.OnServersDiscovered().Subscribe(Lifetime(),
                                              [this](const auto& servers) { OnServersDiscovered(servers); });
    PermissionsUtility::CheckManageExternalStoragePermission();
    CheckUpdateCompleteness();
}

std::filesystem::path HeadsetUpdater::AbsoluteApkPath() {
    return Device::Current().Folders().Download / "corvane.apk";
}

void HeadsetUpdater::CheckUpdateCompleteness() {
    const std::string lastVersion = Tessel::GetString(PreferenceKeyConstants::HeadsetLastAppVersion, "");
    if (!lastVersion.empty() && lastVersion != context.QualifiedVersion()) {
        Publish(UpdateStatus::Completed);
        DebugConsole::LogInfo(Scope, "Successfully installed APK update.");
        ResetLater();
    }
    Tessel::SetString(PreferenceKeyConstants::HeadsetLastAppVersion, "");
}

void HeadsetUpdater::OnServersDiscovered(const std::vector<DiscoveryResponse>& servers) {
    const auto offer = std::ranges::find(servers, true, &DiscoveryResponse::DoUpdatePlease);
    if (offer == servers.end() || status.Value() != UpdateStatus::None) return;
    RunUpdate(offer->ApkUpdateUrl).Forget(Lifetime());
}

void HeadsetUpdater::Publish(UpdateStatus newStatus) {
    DebugConsole::LogInfo(Scope, Format("Headset update status changed to: {0}.", newStatus));
    status.Set(newStatus);
}

void HeadsetUpdater::HandleFailure(const std::exception& error) {
    const std::string text = DescribeUpdateError("Update APK error occurred.", error);
    updateError = Shortened(text, MaxErrorBytes);
    DebugConsole::LogError(Scope, text);
    DeleteApk();
    Tessel::SetString(PreferenceKeyConstants::HeadsetLastAppVersion, "");
    Publish(UpdateStatus::Failed);
    ResetLater();
}

void HeadsetUpdater::ResetLater() {
    Timers::After(Lifetime(), UpdateStatusDelay, [this] {
        updateError = "";
        status.Set(UpdateStatus::None);
    });
}

Task<> HeadsetUpdater::RunUpdate(std::string url) {
    try {
        DebugConsole::LogInfo(Scope, "Starting update APK process.");
        Publish(UpdateStatus::DownloadingApk);
        co_await Download(url);
        Publish(UpdateStatus::InstallingApk);
        co_await Delay(UpdateStatusDelay);
        // As late as can be, because the file lies in shared storage.
        co_await Verify();
        co_await Install();
    } catch (const std::exception& error) {
        HandleFailure(error);
    }
}

Task<> HeadsetUpdater::Download(std::string url) {
    if (!Url::IsHttp(url))
        throw DownloadUpdateException("Failed to download update. Error: not an http or https address");

    std::string errors;
    for (int attempt = 0;; ++attempt) {
        DeleteApk();
        const HttpResult result =
            co_await Http::Send({.Url = url, .Timeout = DownloadTimeout, .TargetFile = AbsoluteApkPath()});
        if (result.IsSuccess()) co_return DebugConsole::LogSuccess(Scope, "Successfully downloaded APK file.");

        errors += Format(" (Failed to download update. Error: {0})", result.ErrorText());
        if (attempt == MaxRetryCount) throw DownloadUpdateException("Every attempt failed." + errors);
        DebugConsole::LogWarning(Scope, Format("Failed to download update. Retrying {0}/{1} in {2}s.", attempt + 1,
                                               MaxRetryCount, RetryDelay));
        co_await Delay(RetryDelay);
    }
}

Task<> HeadsetUpdater::Verify() {
    if (settings.InstallerPublicKey.empty())
        throw UntrustedApkException("No key is set with which to check installers");
    try {
        co_await RunOnWorker([file = AbsoluteApkPath(), key = settings.InstallerPublicKey] {
            Installer::Verify(file, Installer::HeadsetApplicationId, key);
        });
    } catch (const std::exception& error) {
        throw UntrustedApkException(error.what());
    }
}

Task<> HeadsetUpdater::Install() {
    Tessel::SetString(PreferenceKeyConstants::HeadsetLastAppVersion, context.QualifiedVersion());

    const LifetimeSource waiting;
    const CompletionSource<int> answer;
    Timers::After(waiting.Get(), InstallCommandTimeout, [answer] { answer.Complete(InstallCommandInitialResult); });
    PicoApiBridge::InstallApk(AbsoluteApkPath(), [answer](int result) {
        if (result != InstallCommandInitialResult) answer.Complete(result);
    });

    const int result = co_await answer.GetTask();
    if (result == InstallCommandInitialResult) throw InstallApkTimeoutException("Install command timed out!");
    if (result != InstallCommandSuccessResult) {
        throw InstallApkException(Format("Failed to install APK. Result: {0}", result));
    }
}

}  // namespace corvane
