#include "headset/policy_calls.h"
#include "headset/system/pico_enterprise_service.h"
#include "headset/tablet_link_fixture.h"
#include "model/settings/service_settings.h"

namespace corvane {
namespace {

class PolicyTest : public TabletLinkTest {
protected:
    // Each call with the values of its arguments, in the order of their names.
    std::vector<std::string> RunPolicy() {
        Journal().Clear();
        PicoEnterpriseService service(settings);
        Advance(1s);
        service.Dispose();

        std::vector<std::string> calls;
        for (const CallJournal::Call& call : Journal().Calls()) {
            std::string& line = calls.emplace_back(call.Name);
            for (const Json& value : call.Arguments)
                line += " " + (value.is_string() ? value.get<std::string>() : value.dump());
        }
        return calls;
    }

    ServiceSettings settings{.WiFiPassword = "s3cr3t-8"};
};

TEST_F(PolicyTest, RunsInOrderAndJoinsTheFirstShowNetwork) {
    Headset().Memory().WifiNetworks = {"zevr-hs", "Hall ZEVR-HS 2", "ZEVR-HS"};
    std::vector<std::string> expected{"InitEnterpriseService true", "BindEnterpriseService"};
    std::ranges::copy(PolicyCalls("Hall ZEVR-HS 2"), std::back_inserter(expected));
    // What waited for the system's answers.
    expected.insert(expected.end(),
                    {"SwitchSystemFunction SFS_SIX_DOF_SWITCH S_ON",
                     "SwitchSystemFunction SFS_SECURITY_ZONE_PERMANENTLY S_OFF", "CastStopCast", "SetAcceptCastMode 1",
                     "SetScreenCastMode 1", "CastSetShowAuthorization 1", "UnBindEnterpriseService"});
    EXPECT_THAT(RunPolicy(), testing::ElementsAreArray(expected));
    EXPECT_TRUE(log.Contains("Force WiFi connection result code: 0"));
}

TEST_F(PolicyTest, AFailedBindChangesNothing) {
    Journal().Fail("InitEnterpriseService");
    Journal().Fail("BindEnterpriseService");
    EXPECT_THAT(RunPolicy(),
                testing::ElementsAre("InitEnterpriseService true", "BindEnterpriseService", "UnBindEnterpriseService"));
    EXPECT_EQ(log.Errors().size(), 1);
}

TEST_F(PolicyTest, WifiIsLeftAloneWithoutTheShowsNetworkOrItsPassPhrase) {
    const auto leavesWifiAlone = testing::Not(testing::Contains(testing::StartsWith("ConfigWifi")));
    const std::string passPhrase = std::exchange(settings.WiFiPassword, "");
    EXPECT_THAT(RunPolicy(), leavesWifiAlone);

    settings.WiFiPassword = passPhrase;
    Journal().Fail("GetConfiguredWifi");
    EXPECT_THAT(RunPolicy(), leavesWifiAlone);
    EXPECT_TRUE(log.Contains("No SSID containing ZEVR-HS found."));
}

TEST_F(PolicyTest, ThePassPhraseOutlastsAnUpdateThatBringsNone) {
    RunPolicy();
    log.Clear();
    settings.WiFiPassword.clear();
    RunPolicy();
    EXPECT_TRUE(log.Contains("Force WiFi connection result code: 0"));
}

}  // namespace
}  // namespace corvane
