/*
 * Changes the root that a scene builder returns, before the application starts it, to check how
 * the start depends on the network settings.
 */
#include "apps/application_fixture.h"
#include "apps/control/control_app_lifetime_service_initializer.h"
#include "apps/control/control_scene.h"
#include "apps/headset/headset_app_lifetime_service_initializer.h"
#include "apps/headset/headset_scene.h"

namespace corvane {
namespace {

TEST_F(ApplicationTest, TheTabletDoesNotStartWithoutItsNetworkServer) {
    const auto withoutServer = [](SceneObject& top, Application& application) -> auto& {
        auto& root = static_cast<ControlAppLifetimeServiceInitializer&>(BuildControlScene(top, application));
        // Cleared after the scene is built, so it is the start that has to notice.
        root.NetworkServer = nullptr;
        return root;
    };
    EXPECT_THAT([&] { Start(withoutServer); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no network server")));
}

TEST_F(ApplicationTest, AHeadsetSearchesAfterItsDelayAndOnlyIfItIsTo) {
    // False comes first: Start does not clear the log, so a discovery logged by an earlier run
    // would fail the check at 2.4 seconds.
    for (const bool connects : {false, true}) {
        Start([&](SceneObject& top, Application& application) -> auto& {
            auto& root = static_cast<HeadsetAppLifetimeServiceInitializer&>(BuildHeadsetScene(top, application));
            root.StartNetworkAutoConnect = connects;
            return root;
        });
        // The two steps enclose the delay: nothing after 2.4 seconds, discovery by 2.6.
        Advance(2.4s);
        EXPECT_FALSE(log.Contains("Started server discovery"));
        Advance(0.2s);
        EXPECT_EQ(log.Contains("Started server discovery"), connects);
    }
}

}  // namespace
}  // namespace corvane
