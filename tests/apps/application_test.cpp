/*
 * Runs whole control and headset applications in the test's process and checks what they register,
 * log and announce between start and quit. Some tests start twice, which also shows that the first
 * run leaves nothing behind in the shared service locator. A scene builder can wrap the real one,
 * to reach the root before the application starts it.
 */
#include "apps/application_fixture.h"
#include "apps/control/control_scene.h"
#include "apps/headset/headset_app_lifetime_service_initializer.h"
#include "apps/headset/headset_scene.h"
#include "core/context/corvane_application_context.h"
#include "engine/scene/scene.h"
#include "state/orin_redux.h"
#include "ui/feedback/dialog_box_controller.h"
#include "ui/localization/localized_text_reference.h"
#include "ui/shell/operator_screen.h"

namespace corvane {
namespace {

using testing::ElementsAre;

TEST_F(ApplicationTest, OnlyTheControlApplicationIsTheServer) {
    Start(BuildControlScene);
    EXPECT_TRUE(CorvaneApplicationContext::IsServer());
    EXPECT_EQ(CorvaneApplicationContext::AssetHostUri(), "http://127.0.0.1:16187");
    EXPECT_EQ(ServiceLocator::Get<CorvaneApplicationContext>().QualifiedVersion(), "1.0.0");

    Start(BuildHeadsetScene);
    EXPECT_FALSE(CorvaneApplicationContext::IsServer());
    // Services left over from the control application would be registered a second time by the
    // headset.
    EXPECT_EQ(log.Count("already registered"), 0);
    EXPECT_EQ(log.Count("is not registered"), 0);
}

TEST_F(ApplicationTest, ReportsWhetherTheInstallerIsPacked) {
    Start(BuildControlScene);
    EXPECT_EQ(log.Count("Pico APK not found!!!"), 1);

    // The patch changes the package on disk, so it takes another start to be noticed.
    PatchPackageFile(deviceFolder.Path(), "settings/apk_injection.json", {{"apkByteLength", 7'260'000}});
    Start(BuildControlScene);
    // Megabytes are decimal here: 7,260,000 / 1,000,000 is 7.26, rounded to 7.3 and padded to two
    // leading digits.
    EXPECT_EQ(log.Count("Pico APK found!!! File Size: 07.3 MB"), 1);
}

TEST_F(ApplicationTest, AnnouncesTheStartOnceAndTheQuitWhileTheServicesExist) {
    std::vector<std::string> heard;
    // Outlives the application, so the listeners are still subscribed when it quits.
    const LifetimeSource listening;
    Start([&](SceneObject& top, Application& application) -> auto& {
        auto& root = static_cast<HeadsetAppLifetimeServiceInitializer&>(BuildHeadsetScene(top, application));
        // Subscribed while the scene is built, because the first resume comes with the start.
        application.Device().Application().PauseChanged.Subscribe(
            listening.Get(), [&](bool paused) { heard.push_back(paused ? "pause" : "resume"); });
        root.QuitActions.Subscribe(listening.Get(), [&] {
            // Asks the locator during the quit, which only works while the services are still
            // registered.
            heard.push_back("quit " + ServiceLocator::Get<CorvaneApplicationContext>().QualifiedVersion());
        });
        return root;
    });
    // Further frames must not announce a second resume, nor the reset after Stop a second quit.
    Frames(3);
    app->Stop();
    app.reset();

    EXPECT_THAT(heard, ElementsAre("resume", "quit 1.0.0"));
    EXPECT_EQ(ServiceLocator::TryGet<CorvaneApplicationContext>(true), nullptr);
}

TEST_F(ApplicationTest, ATabletWhoseImportFailsTellsTheOperator) {
    Start(BuildControlScene);  // A package that carries no files cannot be imported.
    ASSERT_TRUE(RunUntil(
        [] { return OrinRedux::State().ContentImportState.ContentImportStatus == ContentImportStatus::Failed; }));
    // Gives the dialog a few frames to appear after the import has failed.
    Frames(5);

    EXPECT_TRUE(log.Contains("AssetHost cannot start, ContentImportStatus Failed"));
    ControlLayer& dialogs = ServiceLocator::Get<OperatorScreen>().DialogLayer();
    ASSERT_TRUE(ServiceLocator::Get<DialogBoxController>().IsActive());
    // The newest dialog is the layer's last child. Comparing the key keeps the test independent of
    // the language.
    EXPECT_EQ(dialogs[dialogs.Size() - 1].Find<LocalizedTextReference>("localizedDescriptionText").ReferencedTextKey(),
              "Dialog/Content/SyncError");
}

TEST_F(ApplicationTest, DoesNotStartWithoutAllItsServices) {
    class BrokenRoot final : public LifetimeServiceInitializer {
        using LifetimeServiceInitializer::LifetimeServiceInitializer;

        // An exception during registration has to reach the caller of Start.
        void RegisterCustomServices() override { throw std::runtime_error("broken"); }
    };

    EXPECT_THROW(Start([](SceneObject& top, Application& application) -> auto& {
                     return top.AddComponent<BrokenRoot>(application.Settings());
                 }),
                 std::runtime_error);
}

}  // namespace
}  // namespace corvane
