// A headset process and its simulated system, as the operator of a real tablet meets them.
#include "core/context/corvane_application_context.h"
#include "core/services/service_locator.h"
#include "end_to_end/harness/operator_screen_fixture.h"
#include "state/i_action_map.h"
#include "state/network/server_contracts.h"
#include "state/orin_redux.h"

namespace corvane {
namespace {
namespace fs = std::filesystem;

using testing::HasSubstr;
using testing::Not;

class HeadsetSystemTest : public OperatorScreenTest {
protected:
    void Remember(const Json& memory) { PutFile(floor.Headset() / "headset.json", memory.dump()); }

    void Start() {
        OperatorScreenTest::Start();
        const auto& locales = app->Settings().LocalizationSettings.Locales;
        ServiceLocator::Get<IActionMap>().RequestSetLocale(
            *std::ranges::find(locales, VeloraLocaleType::EN, &VeloraLocale::LocaleType));
    }

    static VeloraClientInfo Client() {
        const VeloraClientInfo* client = OrinRedux::State().NetworkClientInfoListState.GetClient("headset-1");
        return client ? *client : VeloraClientInfo();
    }

    // The values that a field of the headset's entry takes from now on.
    template <class Selector>
    auto Watch(Selector select) {
        const auto values = std::make_shared<std::vector<decltype(select(Client()))>>();
        OrinRedux::Subject()
            .Select([select](const VeloraState&) { return select(Client()); })
            .DistinctUntilChanged()
            .Subscribe(app->Engine().Lifetime(), [values](auto value) { values->push_back(value); });
        return values;
    }

    void Dismiss(const std::string& text) {
        screen->WaitForText(text, "DialogBox");
        screen->Click("DialogBox/denyButton");
        screen->WaitUntilGone("DialogBox");
    }
};

TEST_F(HeadsetSystemTest, TheTabletFollowsTheHeadInTheAnchorsFrame) {
    Remember({{"anchors", {{{"uuid", "stage"}, {"position", {1, 0, 2}}, {"rotation", {0, 90, 0}}}}}});
    Start();
    ServiceLocator::Get<IActionMap>().RequestSetHeadsetTrackingMode(HeadsetTrackingMode::SpatialAnchor);
    const auto headset = ConnectHeadset();
    ASSERT_TRUE(screen->WaitUntil([] { return Client().CalibrationPhase == CalibrationPhase::Success; }));
    EXPECT_EQ(Client().BatteryLevel, 86);

    headset->Command("head", {{"position", {4, 1.6, 2}}, {"yaw", 180}, {"pitch", 0}});
    EXPECT_TRUE(screen->WaitUntil([] {
        const auto& poses = OrinRedux::State().HeadsetPosesState.HeadsetPoses;
        if (!poses.contains("headset-1")) return false;
        const auto& [position, rotation] = poses.at("headset-1");
        return glm::distance(position, Vector3(0, 1.6f, 3)) < 0.01f &&
               glm::distance(rotation.ToQuaternion() * Directions::Forward, Directions::Right) < 0.01f;
    }));
}

TEST_F(HeadsetSystemTest, AHeadsetIsSetUpTakesTheTabletsTimeAndSleepsOnlyWhenIdle) {
    const std::string passPhrase = "Xq7-pass";
    PatchPackageFile(floor.Headset(), "settings/services.json", {{"wiFiPassword", passPhrase}});
    Remember({{"clockOffsetSeconds", -40 * 3600}});
    Start();
    const auto headset = ConnectHeadset();
    const auto system = [&] { return headset->Command("system"); };

    EXPECT_TRUE(screen->WaitUntil([&] { return std::abs(system()["clockOffsetSeconds"].get<int>()) < 60; }));
    ASSERT_TRUE(screen->WaitUntil([] { return Client().AssetSyncStatus == AssetSyncStatus::Done; }));
    EXPECT_EQ(system()["screenOffDelay"], "THIRTY");
    EXPECT_EQ(system()["wifi"], "ZEVR-HS-Showroom");
    EXPECT_EQ(system()["switches"]["SFS_SYSTEM_AUTO_UPDATE"], false);

    ServiceLocator::Get<IActionMap>().RequestSetClientAutoConnectFlag("headset-1", false);
    EXPECT_TRUE(screen->WaitUntil([&] { return system()["screenOffDelay"] == "NEVER"; }));

    const std::string journal = headset->Command("journal").dump();
    EXPECT_THAT(journal, HasSubstr("ConnectWifi"));
    EXPECT_THAT(journal + headset->Log() + ContentOf(floor.Headset() / "headset.json"), Not(HasSubstr(passPhrase)));
    EXPECT_FALSE(log.Contains(passPhrase));
}

TEST_F(HeadsetSystemTest, AnOlderHeadsetRefusesAnAlteredInstallerThenInstallsTheGenuineOneAndJoins) {
    PatchPackageFile(floor.Headset(), "version.json", {{"major", "0"}});
    PutFile(floor.Control() / "persistent/config.ini",
            "[Network]\nAutoConnectClientIds=headset-1\nAutoConnectClientIps=127.0.0.11\n");
    Start();
    const fs::path hosted = floor.Control() / "persistent/CorvaneAssets/headset-apk.apk";
    const std::string genuine = ContentOf(hosted);
    ASSERT_FALSE(genuine.empty());
    PutFile(hosted, genuine + "!");

    const auto statuses = Watch([](const VeloraClientInfo& client) { return client.UpdateStatus; });
    bool wasKeptAwake = false;
    const LifetimeSource watching;
    app->Engine().On(FramePhase::Draw).Subscribe(watching.Get(), [&] { wasKeptAwake |= IsScreenKeptAwake(); });
    EXPECT_FALSE(IsScreenKeptAwake());
    const auto headset = floor.StartHeadset();
    screen->WaitForText("Updating headset #11");
    ASSERT_TRUE(screen->WaitUntil([] { return Client().UpdateStatus == UpdateStatus::Failed; }));
    PutFile(hosted, genuine);
    EXPECT_THAT(Client().UpdateError, HasSubstr("not signed with the configured key"));
    EXPECT_THAT(headset->Calls("InstallPackageSilently"), testing::IsEmpty());
    Dismiss("could not be updated");

    screen->WaitForText("The headset has been updated");
    ASSERT_TRUE(screen->WaitUntil([] { return Client().ConnectionStatus == ConnectionStatus::Connected; }));
    EXPECT_EQ(headset->Command("status")["version"],
              ServiceLocator::Get<CorvaneApplicationContext>().QualifiedVersion());
    EXPECT_EQ(std::ranges::count(*statuses, UpdateStatus::Completed), 1);
    EXPECT_TRUE(wasKeptAwake);
}

TEST_F(HeadsetSystemTest, AFirmwareUpdateSurvivesAMissingAndAPulledStick) {
    using enum FirmwareUpdateStatus;
    Remember({{"firmwareVersion", "5.11.0"}});
    Start();
    const auto headset = ConnectHeadset();
    ASSERT_TRUE(screen->WaitUntil([] { return Client().FirmwareVersion == "5.11.0"; }));
    const auto startUpdate = [&] {
        ASSERT_TRUE(screen->WaitUntil([] { return Client().FirmwareUpdateState.UpdateStatus == None; }));
        ServiceLocator::Get<INetworkServerSender>().SendMessageToClient("headset-1", StartFirmwareUpdate());
    };
    const fs::path firmware = floor.Headset() / "usb/5.15.5-update.zip";

    startUpdate();
    Dismiss("No firmware was found");

    PutFile(firmware, std::string(100'000, 'f'));
    startUpdate();
    ASSERT_TRUE(screen->WaitUntil([] { return Client().FirmwareUpdateState.Progress > 0; }));
    fs::remove_all(firmware.parent_path());
    Dismiss("The firmware update failed");

    PutFile(firmware, std::string(100'000, 'f'));
    startUpdate();
    const auto statuses = Watch([](const VeloraClientInfo& client) { return client.FirmwareUpdateState.UpdateStatus; });
    Dismiss("firmware has been updated");
    EXPECT_EQ(Client().FirmwareVersion, "5.15.5");
    EXPECT_THAT(*statuses,
                testing::IsSupersetOf({Starting, Preparing, Extracting, Verifying, Finalizing, Rebooting, Done}));
}

}  // namespace
}  // namespace corvane
