// A headset process and its simulated system, as the operator of a real tablet meets them.
#include "core/context/corvane_application_context.h"
#include "core/services/service_locator.h"
#include "driver/simulator_client.h"
#include "end_to_end/harness/operator_screen_fixture.h"
#include "end_to_end/harness/pictures.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "headset/policy_calls.h"
#include "model/animation_constants.h"
#include "platform/bundles/crypto.h"
#include "platform/bundles/installer.h"
#include "presentation/viewer/headset_avatar.h"
#include "state/i_action_map.h"
#include "state/network/server_contracts.h"
#include "state/orin_redux.h"

namespace corvane {
namespace {
namespace fs = std::filesystem;

using testing::HasSubstr;
using testing::Not;

// The journal's calls as "name argument…", the arguments in the order of their names.
std::vector<std::string> CallLines(RunningApp& device) {
    std::vector<std::string> lines;
    const Json journal = device.Command("journal");
    for (const Json& call : journal["calls"]) {
        std::string& line = lines.emplace_back(call["call"]);
        for (const Json& value : call["arguments"])
            line += " " + (value.is_string() ? value.get<std::string>() : value.dump());
    }
    return lines;
}

// The single arguments of one call's entries.
std::vector<std::string> Arguments(const std::vector<std::string>& calls, const std::string& name) {
    std::vector<std::string> arguments;
    for (const std::string& call : calls) {
        if (call.starts_with(name + " ")) arguments.push_back(call.substr(name.size() + 1));
    }
    return arguments;
}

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

    // The values that a field of the headset's entry takes from now on, while `lifetime` lasts.
    template <class Selector>
    auto Watch(Selector select, const Lifetime& lifetime) {
        const auto values = std::make_shared<std::vector<decltype(select(Client()))>>();
        OrinRedux::Subject()
            .Select([select](const VeloraState&) { return select(Client()); })
            .DistinctUntilChanged()
            .Subscribe(lifetime, [values](auto value) { values->push_back(value); });
        return values;
    }
    template <class Selector>
    auto Watch(Selector select) {
        return Watch(select, app->Engine().Lifetime());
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
    const auto avatar = [] { return Scene::Current().Root().GetComponentInChildren<HeadsetAvatar>(); };
    EXPECT_TRUE(screen->WaitUntil([&] {
        return avatar() && glm::distance(avatar()->Transform().Position(), Vector3(0, 1.6f, 3)) < 0.01f &&
               glm::distance(avatar()->Transform().Forward(), Directions::Right) < 0.01f;
    }));

    // The reports keep coming while the tablet's loop runs flat out, and never more often than one each 0.033 s: one at
    // each of the headset's frames would come 60 times a second. Where the tablet's frames are far shorter than the
    // time between two reports, each report is a publication of its own; where they are not, reports share a
    // publication, which can make the count smaller but never larger. Once the viewer has come to rest, it is drawn
    // small, since each report moves the avatar and has it drawn again. How close to 30 a second the reports come
    // depends on how much of the machine the headset gets: that is a benchmark's figure.
    screen->Run(1s);
    ViewerCamera().TargetTexture->Resize(64, 36);
    std::vector<Seconds> arrivals;
    const LifetimeSource counting;
    OrinRedux::Subject().Subscribe(counting.Get(), [&](const VeloraState& state) {
        if (state.HeadsetPosesState.Changed && state.HeadsetPosesState.HeadsetPoses.contains("headset-1"))
            arrivals.push_back(Clock::RealTime());
    });
    const Seconds start = Clock::RealTime();
    while (Clock::RealTime() - start < 3s) app->Engine().RunFrame();
    const Seconds end = Clock::RealTime();
    RecordProperty("poseReportsPerSecond",
                   std::to_string(static_cast<double>(arrivals.size()) / (end - start).count()));
    ASSERT_FALSE(arrivals.empty());
    Seconds longestGap = std::max(arrivals.front() - start, end - arrivals.back());
    for (size_t next = 1; next < arrivals.size(); ++next)
        longestGap = std::max(longestGap, arrivals[next] - arrivals[next - 1]);
    EXPECT_LT(longestGap, 1s);
    EXPECT_LE(static_cast<double>(arrivals.size()), 1.1 * (end - start) / AnimationConstants::HeadsetSendPoseInterval);
}

TEST_F(HeadsetSystemTest, AHeadsetIsSetUpTakesTheTabletsTimeAndSleepsOnlyWhenIdle) {
    const std::string passPhrase = "Xq7-pass";
    PatchPackageFile(floor.Headset(), "settings/services.json", {{"wiFiPassword", passPhrase}});
    Remember({{"clockOffsetSeconds", -40 * 3600}});
    Start();
    // The download takes about half a second. The tablet looks at the headset's status once a frame, so until the
    // headset has its content the tablet runs only its own frame loop, without Qt's drawing, with its viewer drawn
    // small, and without questions to the headset, each of which would hold the loop up until the headset's next frame.
    ViewerCamera().TargetTexture->Resize(64, 36);
    const auto syncStatuses = Watch([](const VeloraClientInfo& client) { return client.AssetSyncStatus; });
    const auto headset = ConnectHeadset();
    const Seconds patience = Clock::RealTime() + ScreenDriver::Patience;
    while (Client().AssetSyncStatus != AssetSyncStatus::Done && Clock::RealTime() < patience) app->Engine().RunFrame();
    ASSERT_EQ(Client().AssetSyncStatus, AssetSyncStatus::Done);
    EXPECT_THAT(*syncStatuses, testing::Contains(AssetSyncStatus::Downloading));
    const auto system = [&] { return headset->Command("system"); };
    EXPECT_TRUE(screen->WaitUntil([&] { return std::abs(system()["clockOffsetSeconds"].get<int>()) < 60; }));
    EXPECT_TRUE(screen->WaitUntil([&] { return system()["screenOffDelay"] == "THIRTY"; }));
    EXPECT_EQ(system()["wifi"], "ZEVR-HS-Showroom");

    ServiceLocator::Get<IActionMap>().RequestSetClientAutoConnectFlag("headset-1", false);
    EXPECT_TRUE(screen->WaitUntil([&] { return system()["screenOffDelay"] == "NEVER"; }));

    const std::vector<std::string> calls = CallLines(*headset);
    // The policy runs once the service is bound, in one go: nothing else comes between its calls.
    const auto bound = std::ranges::find(calls, "BindEnterpriseService");
    const std::vector<std::string> policyCalls = PolicyCalls("ZEVR-HS-Showroom");
    const auto policy = std::ranges::find(bound, calls.end(), policyCalls[1]);
    ASSERT_NE(policy, calls.end());
    EXPECT_THAT(std::vector(policy - 1, std::min(policy - 1 + std::ssize(policyCalls), calls.end())),
                testing::ElementsAreArray(policyCalls));
    // Held at the start, given back on connecting, held while synchronising, given back, and held on leaving.
    EXPECT_THAT(Arguments(calls, "PropertySetScreenOffDelay"),
                testing::ElementsAre("NEVER", "THIRTY", "NEVER", "THIRTY", "NEVER"));
    const auto date =
        std::ranges::find_if(calls, [](const std::string& call) { return call.starts_with("SetSystem"); });
    EXPECT_THAT(std::vector(date, std::min(date + 2, calls.end())),
                testing::ElementsAre(testing::StartsWith("SetSystemDate "), testing::StartsWith("SetSystemTime ")));

    std::string logs = headset->Command("journal").dump() + headset->Log();
    for (const fs::path& device : {floor.Headset(), floor.Control()}) {
        for (const auto& entry : fs::recursive_directory_iterator(device / "persistent")) {
            if (entry.is_regular_file() && entry.path().filename() != "wifi.secret") logs += ContentOf(entry.path());
        }
    }
    EXPECT_THAT(logs + ContentOf(floor.Headset() / "headset.json"), Not(HasSubstr(passPhrase)));
    EXPECT_FALSE(log.Contains(passPhrase));
}

TEST_F(HeadsetSystemTest, AnOlderHeadsetRefusesForeignInstallersThenInstallsTheGenuineOneAndJoins) {
    // The headset trusts a key of the test's own, so the installer that the show brings is a stranger's.
    const std::string signingKey = Crypto::RandomHex(Crypto::SigningKeySize);
    const fs::path release = floor.Folder() / "release";
    fs::copy(floor.Headset() / "package", release, fs::copy_options::recursive);
    PatchPackageFile(floor.Headset(), "settings/services.json",
                     {{"installerPublicKey", Crypto::PublicKeyOf(signingKey)}});
    PatchPackageFile(floor.Headset(), "version.json", {{"major", "0"}});
    PutFile(floor.Control() / "persistent/config.ini",
            "[Network]\nAutoConnectClientIds=headset-1\nAutoConnectClientIps=127.0.0.11\n");
    Start();
    const fs::path hosted = floor.Control() / "persistent/CorvaneAssets/headset-apk.apk";
    const std::string genuine = Installer::Create(release, Installer::HeadsetApplicationId, signingKey);
    const struct {
        std::string Installer;
        std::string Error;
    } refused[] = {
        {genuine + "!", "not signed with the configured key"},
        {ContentOf(hosted), "not signed with the configured key"},
        {Installer::Create(release, "corvane-control", signingKey), "belongs to another application"},
    };
    ASSERT_FALSE(refused[1].Installer.empty());

    const auto statuses = Watch([](const VeloraClientInfo& client) { return client.UpdateStatus; });
    // The headset's screen-off delay when the tablet first sees it install, seconds before it does.
    const SimulatorClient simulator(floor.Headset());
    std::vector<std::string> delaysWhenInstalling;
    bool wasTabletKeptAwake = false;
    const LifetimeSource watching;
    app->Engine().On(FramePhase::Draw).Subscribe(watching.Get(), [&] { wasTabletKeptAwake |= IsScreenKeptAwake(); });
    EXPECT_FALSE(IsScreenKeptAwake());
    Watch(
        [&](const VeloraClientInfo& client) {
            if (client.UpdateStatus == UpdateStatus::InstallingApk && delaysWhenInstalling.empty())
                delaysWhenInstalling.push_back(simulator.Command("system")["screenOffDelay"]);
            return client.UpdateStatus;
        },
        watching.Get());

    PutFile(hosted, refused[0].Installer);
    const auto headset = floor.StartHeadset();
    screen->WaitForText("Updating headset #11");
    for (size_t refusal = 0; refusal < std::size(refused); ++refusal) {
        const std::string& error = refused[refusal].Error;
        ASSERT_TRUE(screen->WaitUntil([] { return Client().UpdateStatus == UpdateStatus::Failed; })) << error;
        PutFile(hosted, refusal + 1 < std::size(refused) ? refused[refusal + 1].Installer : genuine);
        EXPECT_THAT(Client().UpdateError, HasSubstr(error));
        Dismiss("could not be updated");
        ASSERT_TRUE(screen->WaitUntil([] { return Client().UpdateStatus != UpdateStatus::Failed; }));
    }
    EXPECT_THAT(headset->Calls("InstallPackageSilently"), testing::IsEmpty());

    screen->WaitForText("The headset has been updated");
    ASSERT_TRUE(screen->WaitUntil([] { return Client().ConnectionStatus == ConnectionStatus::Connected; }));
    EXPECT_EQ(headset->Command("status")["version"],
              ServiceLocator::Get<CorvaneApplicationContext>().QualifiedVersion());
    EXPECT_EQ(std::ranges::count(*statuses, UpdateStatus::Completed), 1);
    EXPECT_EQ(std::ranges::count(*statuses, UpdateStatus::Failed), std::ssize(refused));
    EXPECT_THAT(delaysWhenInstalling, testing::ElementsAre("NEVER"));
    EXPECT_TRUE(wasTabletKeptAwake);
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
    ASSERT_TRUE(screen->WaitUntil([] { return Client().AssetSyncStatus == AssetSyncStatus::Done; }));
    ASSERT_TRUE(screen->WaitUntil([&] { return headset->Command("system")["screenOffDelay"] == "THIRTY"; }));
    headset->Command("journal", {{"clear", true}});
    startUpdate();
    // The journal ends with the run that the reboot ends, so it is read when the tablet learns of the reboot.
    std::vector<std::string> callsBeforeReboot;
    const LifetimeSource watching;
    const auto statuses = Watch(
        [&](const VeloraClientInfo& client) {
            const FirmwareUpdateStatus status = client.FirmwareUpdateState.UpdateStatus;
            if (status == Rebooting && callsBeforeReboot.empty()) callsBeforeReboot = CallLines(*headset);
            return status;
        },
        watching.Get());
    Dismiss("firmware has been updated");
    EXPECT_EQ(Client().FirmwareVersion, "5.15.5");
    EXPECT_THAT(*statuses,
                testing::IsSupersetOf({Starting, Preparing, Extracting, Verifying, Finalizing, Rebooting, Done}));
    // The tablet may take the last two states in one frame; the headset tells each of them.
    const std::string told = headset->Log();
    const size_t waiting = told.find("Firmware update status changed to: UpdateStatus: {WaitingForReboot}");
    ASSERT_NE(waiting, std::string::npos);
    EXPECT_NE(told.find("Firmware update status changed to: UpdateStatus: {Rebooting}", waiting), std::string::npos);

    // The screen stays on from the start of the update to the reboot.
    std::erase_if(callsBeforeReboot, [](const std::string& call) {
        return !call.starts_with("PropertySetScreenOffDelay") && !call.starts_with("FileCopy") &&
               !call.starts_with("OfflineSystemUpdate");
    });
    EXPECT_THAT(callsBeforeReboot,
                testing::ElementsAre("PropertySetScreenOffDelay NEVER", testing::StartsWith("FileCopy "),
                                     testing::StartsWith("OfflineSystemUpdate ")));
}

}  // namespace
}  // namespace corvane
