#include "assets/sync/i_asset_syncer.h"
#include "core/preferences/preference_key_constants.h"
#include "core/preferences/tessel.h"
#include "headset/system/headset_sleep_prevention_service.h"
#include "headset/tablet_link_fixture.h"
#include "headset/updates/headset_firmware_updater.h"
#include "headset/updates/headset_updater.h"
#include "model/settings/service_settings.h"
#include "net/wire/wire_format.h"
#include "platform/bundles/crypto.h"
#include "platform/bundles/installer.h"
#include "platform/http/scripted_server.h"

namespace corvane {
namespace {
namespace fs = std::filesystem;

using testing::ElementsAre;
using testing::HasSubstr;

struct ScriptedSyncer final : IAssetSyncer {
    ValueStream<AssetSyncStatus> Status{AssetSyncStatus::None};

    AssetSyncStatus SyncStatus() const override { return Status.Value(); }
    const ValueStream<AssetSyncStatus>& SyncStatusSubject() const override { return Status; }
};

struct ScriptedDiscovery final : IServerDiscovery {
    Event<std::vector<DiscoveryResponse>> Discovered;

    const Event<std::vector<DiscoveryResponse>>& OnServersDiscovered() const override { return Discovered; }
    void StartServerDiscovery(int) override {}
    void StopServerDiscovery() override {}
};

class UpdatesTest : public TabletLinkTest {
protected:
    UpdatesTest() {
        Headset().Memory().FirmwareVersion = "5.11.0";
        Restart();
    }

    void Restart() {
        sleep.reset();
        firmware.emplace(client, client);
        updater.emplace(offers, context, settings);
        sleep.emplace(client, *firmware, *updater, syncer);
    }

    bool IsKeptAwake() {
        const bool isScreenKeptOn = Headset().System().GetScreenOffDelay() == ScreenOffDelayTimeEnum::NEVER;
        EXPECT_EQ(Headset().System().GetSleepDelay() == SleepDelayTimeEnum::NEVER, isScreenKeptOn);
        return isScreenKeptOn;
    }

    const std::string signingKey = Crypto::RandomHex(Crypto::SigningKeySize);
    ServiceSettings settings{.InstallerPublicKey = Crypto::PublicKeyOf(signingKey)};
    ScriptedDiscovery offers;
    ScriptedSyncer syncer;
    std::optional<HeadsetFirmwareUpdater> firmware;
    std::optional<HeadsetUpdater> updater;
    std::optional<HeadsetSleepPreventionService> sleep;
};

TEST_F(UpdatesTest, SleepIsHeldOffWhileDisconnectedOrSynchronising) {
    EXPECT_TRUE(IsKeptAwake());
    Headset().Tracking().SetWorn(false);
    Advance(40s);
    EXPECT_FALSE(device->Application().IsPaused());

    Connect();
    for (const AssetSyncStatus status : EnumValues<AssetSyncStatus>()) {
        syncer.Status.Set(status);
        EXPECT_EQ(IsKeptAwake(), status == AssetSyncStatus::CheckingUpdates || status == AssetSyncStatus::Downloading)
            << EnumName(status);
    }
    syncer.Status.Set(AssetSyncStatus::Done);
    Advance(31s);
    EXPECT_TRUE(device->Application().IsPaused());
}

class FirmwareTest : public UpdatesTest {
protected:
    using enum FirmwareUpdateStatus;

    FirmwareTest() {
        Connect();
        Advance(5.1s);
    }

    FirmwareUpdateStatus Status() const { return firmware->FirmwareUpdateState().Value().UpdateStatus; }
    bool Reaches(FirmwareUpdateStatus status) {
        return RunUntil([&] { return Status() == status; }, 50ms);
    }
    void PlugInStick() { PutFile(device->Folders().Usb / "5.15.5-update.zip", std::string(1000, 'x')); }

    void StartCopying() {
        PlugInStick();
        Deliver(StartFirmwareUpdate());
        ASSERT_TRUE(RunUntil([&] { return firmware->FirmwareUpdateState().Value().Progress >= 20; }, 50ms));
        ASSERT_TRUE(fs::exists(download));
    }

    const fs::path download = HeadsetFirmwareUpdater::LocalFirmwareUpdateFilePath();
};

TEST_F(FirmwareTest, AnUpdateRunsThroughEveryStatusAndIsDoneAfterTheReboot) {
    const auto& statuses =
        Record(firmware->FirmwareUpdateState().Select(&FirmwareUpdateState::UpdateStatus).DistinctUntilChanged());
    StartCopying();
    Deliver(StartFirmwareUpdate());
    EXPECT_TRUE(IsKeptAwake());
    ASSERT_TRUE(RunUntil([&] { return device->Application().IsRestartRequested(); }, 50ms));
    EXPECT_THAT(statuses,
                ElementsAre(None, Starting, Preparing, Extracting, Verifying, Finalizing, WaitingForReboot, Rebooting));
    EXPECT_FALSE(fs::exists(download));

    Disconnect();
    Restart();
    Advance(20s);
    EXPECT_EQ(Status(), Done);
    Connect();
    EXPECT_EQ(Reported<FirmwareUpdateStateMsg>().back().State.UpdateStatus, Done);
    EXPECT_EQ(Reported<FirmwareVersionMsg>().back().Version, "5.15.5");
    Advance(3.1s);
    EXPECT_EQ(Status(), None);
    EXPECT_FALSE(IsKeptAwake());

    Deliver(StartFirmwareUpdate());
    EXPECT_EQ(Status(), UpToDate);
}

TEST_F(FirmwareTest, EachFailingStepEndsTheRunAndAllowsAnother) {
    const std::tuple<const char*, FirmwareUpdateStatus, const char*> cases[] = {
        {"FileCopy", FileNotFound, "Firmware update file not found. Result: 7"},
        {"OfflineSystemUpdate", Failed, "Failed to update headset firmware. Result: 7"},
        {"VerifyFirmware", Failed, "Failed to update headset firmware. Error code: 7"},
        {"Reboot", Failed, "HeadsetRebootException\nMessage: Failed to reboot device. Result: 7"},
    };
    PlugInStick();
    for (const auto& [call, outcome, line] : cases) {
        SCOPED_TRACE(call);
        Journal().Fail(call, 1, 7);
        Deliver(StartFirmwareUpdate());
        ASSERT_TRUE(Reaches(outcome));
        EXPECT_TRUE(log.Contains(line));
        EXPECT_FALSE(IsKeptAwake());
        Advance(3.1s);
        EXPECT_EQ(Status(), None);
    }
    EXPECT_EQ(Journal().Count("FileCopy"), 2) << "a whole copy is used again";
    EXPECT_FALSE(device->Application().IsRestartRequested());
}

TEST_F(FirmwareTest, AnInterruptedCopyLeavesNothingToInstall) {
    StartCopying();
    fs::remove_all(device->Folders().Usb);
    ASSERT_TRUE(Reaches(Failed));
    EXPECT_TRUE(log.Contains("Firmware update copying interrupted. Result: 101"));
    EXPECT_FALSE(fs::exists(download));

    // The application ends in the middle of the next one.
    StartCopying();
    Restart();
    EXPECT_FALSE(fs::exists(download));
}

TEST_F(FirmwareTest, AnUnreadableVersionIsNoFinishedUpdateAndStartsNone) {
    Tessel::SetString(PreferenceKeyConstants::HeadsetLastFirmwareVersion, "5.11.0");
    Journal().Fail("StateGetDeviceInfo.PUI_VERSION");
    Restart();
    Advance(5.1s);
    Deliver(StartFirmwareUpdate());
    EXPECT_EQ(Status(), None);
    EXPECT_EQ(Tessel::GetString(PreferenceKeyConstants::HeadsetLastFirmwareVersion, ""), "5.11.0");
}

TEST_F(FirmwareTest, AVersionTooLongForTheWireReachesTheTabletCutToWholeCharacters) {
    // The euro sign's three bytes straddle the limit.
    const std::string whole = std::string(WireFormat::MaxStringBytes - 1, '5') + "\u20ac.1";
    Headset().Memory().FirmwareVersion = whole;
    Disconnect();
    Restart();
    Advance(5.1s);
    Connect();
    EXPECT_EQ(Reported<FirmwareVersionMsg>().back().Version, whole.substr(0, WireFormat::MaxStringBytes - 1));
}

class AppUpdateTest : public UpdatesTest {
protected:
    std::string MakeInstaller(std::string_view applicationId, std::string_view key) {
        const TempFolder package;
        PutFile(package / "version.json", "new");
        return Installer::Create(package.Path(), applicationId, key);
    }

    void Offer(const std::string& url) {
        offers.Discovered.Emit({{.ServerId = 1}, {.ServerId = 2, .DoUpdatePlease = true, .ApkUpdateUrl = url}});
    }

    // Gives the error that the tablet is told.
    std::string ExpectFailureOf(const std::string& url) {
        Offer(url);
        EXPECT_TRUE(RunUntil([&] { return updater->CurrentUpdateStatus() == UpdateStatus::Failed; }, 10ms));
        const std::string error = updater->HeadsetUpdateError().value_or("");
        EXPECT_FALSE(fs::exists(HeadsetUpdater::AbsoluteApkPath()));
        EXPECT_EQ(LastVersion(), "");
        Advance(4.1s);
        EXPECT_EQ(updater->CurrentUpdateStatus(), UpdateStatus::None);
        EXPECT_EQ(updater->HeadsetUpdateError(), "");
        return error;
    }

    static std::string LastVersion() { return Tessel::GetString(PreferenceKeyConstants::HeadsetLastAppVersion, ""); }

    const std::string genuine = MakeInstaller(Installer::HeadsetApplicationId, signingKey);
};

TEST_F(AppUpdateTest, ABrokenOffDownloadStartsAfreshAndTheInstallerReplacesThePackage) {
    Connect();
    const ScriptedServer server(
        {ScriptedReply::Of(200, genuine + genuine).WithoutLast(9), ScriptedReply::Of(200, genuine)});
    Offer(server.Url("/a.apk"));
    Offer(server.Url("/again.apk"));
    EXPECT_TRUE(IsKeptAwake());

    ASSERT_TRUE(RunUntil([&] { return device->Application().IsRestartRequested(); }, 10ms));
    EXPECT_EQ(ContentOf(device->Folders().Package / "version.json"), "new");
    EXPECT_EQ(server.Requests().size(), 2);
    EXPECT_EQ(LastVersion(), OwnVersion());
}

TEST_F(AppUpdateTest, OnlyAStartAsAnotherVersionIsACompletedUpdate) {
    for (const auto& [stored, status] :
         {std::pair{OwnVersion(), UpdateStatus::None}, {"0.9.0", UpdateStatus::Completed}}) {
        Tessel::SetString(PreferenceKeyConstants::HeadsetLastAppVersion, stored);
        Restart();
        EXPECT_EQ(updater->CurrentUpdateStatus(), status);
        EXPECT_EQ(LastVersion(), "");
    }
    Advance(4.1s);
    EXPECT_EQ(updater->CurrentUpdateStatus(), UpdateStatus::None);
}

TEST_F(AppUpdateTest, NothingButTheGenuineInstallerReachesTheSystem) {
    std::string altered = genuine;
    altered.back() ^= 1;
    const std::pair<std::string, const char*> cases[] = {
        {altered, "not signed with the configured key"},
        {MakeInstaller(Installer::HeadsetApplicationId, Crypto::RandomHex(32)), "not signed with the configured key"},
        {MakeInstaller("another-application", signingKey), "belongs to another application"},
        {"<html>", "not an installer"},
    };
    for (const auto& [bytes, reason] : cases) {
        const ScriptedServer server({ScriptedReply::Of(200, bytes)});
        EXPECT_THAT(ExpectFailureOf(server.Url("/a.apk")), HasSubstr(reason));
    }

    PutFile(device->Root() / "local.apk", genuine);
    EXPECT_THAT(ExpectFailureOf("file://" + (device->Root() / "local.apk").string()), HasSubstr("not an http"));

    settings.InstallerPublicKey.clear();
    const ScriptedServer server({ScriptedReply::Of(200, genuine)});
    EXPECT_THAT(ExpectFailureOf(server.Url("/a.apk")), HasSubstr("No key"));
    EXPECT_EQ(Journal().Count("InstallPackageSilently"), 0);
}

TEST_F(AppUpdateTest, FourFailedDownloadsFailTheUpdateWithAnErrorThatFitsADatagram) {
    const ScriptedServer server({ScriptedReply::Of(500, std::string(5000, 'e'))});
    EXPECT_LE(ExpectFailureOf(server.Url("/" + std::string(2000, 'a'))).size(), HeadsetUpdater::MaxErrorBytes);
    EXPECT_EQ(server.Requests().size(), 4);
    EXPECT_EQ(log.Count("Failed to download update. Retrying"), 3);
    EXPECT_TRUE(log.Contains("Retrying 3/3 in 3s."));
}

TEST_F(AppUpdateTest, ARefusedOrUnansweredInstallationFails) {
    const ScriptedServer server({ScriptedReply::Of(200, genuine)});
    Journal().Fail("InstallPackageSilently", 1, 5);
    EXPECT_THAT(ExpectFailureOf(server.Url("/a.apk")), HasSubstr("Failed to install APK. Result: 5"));

    Journal().Fail("InstallPackageSilently", 1, -1);
    Offer(server.Url("/a.apk"));
    ASSERT_TRUE(RunUntil([&] { return Journal().Count("InstallPackageSilently") == 2; }, 10ms));
    Advance(61s);
    EXPECT_THAT(updater->HeadsetUpdateError().value_or(""), HasSubstr("Install command timed out!"));
}

}  // namespace
}  // namespace corvane
