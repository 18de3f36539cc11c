/*
 * Tests the notices shown to an operator, by changing streams, state, settings or the disk and
 * reading which dialog or toast comes up. Notice lets frames run, reads the open dialog and hides
 * it, so a call reports what has appeared since the one before, and an empty text means nothing
 * did. PauseAndResume stands for leaving the application and coming back, after which some notices
 * have to return.
 */
#include "core/preferences/preference_key_constants.h"
#include "core/preferences/tessel.h"
#include "model/notifications/i_toasts.h"
#include "services/notices/operator_notices.h"
#include "services/notices/quit_button_control_service.h"
#include "support/files.h"
#include "ui/ui_fixture.h"

namespace corvane {
namespace {

class NoticesTest : public UiTest {
protected:
    // The notice that has come up by now, which it dismisses.
    std::string Notice() {
        Frames(3);
        const auto description = OpenDialog();
        dialogs.Hide();
        return description;
    }

    void PauseAndResume() {
        device->Application().SetPaused(true);
        // Nothing may be open during the pause; a notice that is due again comes after the resume.
        EXPECT_FALSE(dialogs.IsActive());
        device->Application().SetPaused(false);
    }
};

TEST_F(NoticesTest, AFailedDownloadCountsBeforeAFailedSynchronisation) {
    ValueStream<ContentDownloaderStatus> download;
    ValueStream<AssetSyncStatus> sync;
    ContentInitializationNotificationService service(download, sync, dialogs);
    const std::tuple<ContentDownloaderStatus, AssetSyncStatus, std::string> cases[] = {
        {ContentDownloaderStatus::Done, AssetSyncStatus::Done, ""},
        {ContentDownloaderStatus::Done, AssetSyncStatus::Failed, "Dialog/Content/SyncError"},
        {ContentDownloaderStatus::Done, AssetSyncStatus::Failed, "Dialog/Content/SyncError"},
        {ContentDownloaderStatus::Failed, AssetSyncStatus::Downloading, ""},
        {ContentDownloaderStatus::Failed, AssetSyncStatus::Done, "Dialog/Content/DownloadError"},
        {ContentDownloaderStatus::Failed, AssetSyncStatus::Failed, "Dialog/Content/DownloadError"},
    };
    // The streams are set with no frame between them. From the third case to the fourth they pass
    // through Failed and Failed, which the last case counts as a download error; yet no notice is
    // expected, because the settled pair still has a synchronisation running.
    for (const auto& [downloadStatus, syncStatus, notice] : cases) {
        download.Set(downloadStatus);
        sync.Set(syncStatus);
        EXPECT_EQ(Notice(), notice);
    }
}

TEST_F(NoticesTest, AnImportWithoutDomainsIsToldAgainAfterEveryPause) {
    NoDomainsAvailableService service(dialogs);
    actions.RequestSetContentImportStatus(ContentImportStatus::Failed);
    EXPECT_EQ(Notice(), "");
    // A failed import was silent; one that is done but brought no domain is told.
    actions.RequestSetContentImportStatus(ContentImportStatus::Done);
    EXPECT_EQ(Notice(), "Dialog/NoDomainsAvailable/Description");
    PauseAndResume();
    EXPECT_EQ(Notice(), "Dialog/NoDomainsAvailable/Description");
    actions.RequestSetDomains({"domain"});
    PauseAndResume();
    EXPECT_EQ(Notice(), "");
}

TEST_F(NoticesTest, TheSafetyNoticeComesWithTheFirstContentAndAfterEveryPause) {
    SafetyNotificationService service(dialogs);
    // A pause without content brings no notice, and neither does a later change from one domain to
    // another.
    PauseAndResume();
    EXPECT_EQ(Notice(), "");
    actions.RequestSetDomains({"first"});
    EXPECT_EQ(Notice(), "Dialog/Safety/Description");
    actions.RequestSetDomains({"second"});
    EXPECT_EQ(Notice(), "");
    PauseAndResume();
    EXPECT_EQ(Notice(), "Dialog/Safety/Description");
}

TEST_F(NoticesTest, SettingsThatCannotBeSavedAreToldOnceUntilTheyCanBeAgain) {
    struct Toasts final : IToasts {
        void ShowToastLocalized(ToastType type, std::string_view key) override {
            Shown.push_back(Format("{0} {1}", type, key));
        }
        void ShowToastLocalized(ToastType type, std::string_view key, std::string_view) override {
            ShowToastLocalized(type, key);
        }
        std::vector<std::string> Shown;
    } toasts;
    SmallDisk disk(device->Folders().Persistent, 64 * 1024);
    const UnsavedPreferencesNotificationService service(toasts);
    const PreferenceKey& scale = PreferenceKeyConstants::VehicleScale;
    Tessel::SetInt(scale, 104);

    // A spell is three changes that cannot be written but give one toast. The value in memory
    // moves on to 107 while the file keeps 104. Freeing the disk and saving 104 ends the spell, so
    // the next one brings a second toast.
    for (int spell = 1; spell <= 2; ++spell) {
        disk.Fill();
        for (int percent = 105; percent <= 107; ++percent) {
            Tessel::SetInt(scale, percent);
            Frames();
        }
        EXPECT_EQ(Tessel::GetInt(scale, 0), 107);
        EXPECT_THAT(ContentOf(device->Folders().Persistent / "config.ini"), testing::HasSubstr("Scale=104"));
        EXPECT_EQ(toasts.Shown, std::vector<std::string>(spell, "Warning Toasts/Settings/NotSaved"));

        disk.Free();
        Tessel::SetInt(scale, 104);
    }
}

TEST_F(NoticesTest, AReleaseOffersQuittingOnlyOnModelsThatAreListedForIt) {
    const auto isOffered = [&](const char* tag) {
        CorvaneApplicationContext tagged(Version{"1", "0", "0", tag});
        Provide<CorvaneApplicationContext>(tagged);
        const bool offered = QuitButtonControlService().IsQuitButtonAvailable();
        // The fixture's context is put back before the local one goes out of scope.
        Provide<CorvaneApplicationContext>(context);
        return offered;
    };
    auto& models = settings.SupportedDevices.SupportedDevicesSettings;
    // Allowing the button under "Default" is enough for a Develop build, but not for the other
    // two. The device's own model has to be listed, which operator[] does below by adding an
    // entry.
    models = {{"Default", {.ShowQuitButtonInRelease = true}}};
    EXPECT_TRUE(isOffered("Develop"));
    EXPECT_FALSE(isOffered("Staging"));
    EXPECT_FALSE(isOffered(""));
    models[device->Identity().Model].ShowQuitButtonInRelease = true;
    EXPECT_TRUE(isOffered(""));
}

}  // namespace
}  // namespace corvane
