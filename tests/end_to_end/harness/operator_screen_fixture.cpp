/*
 * Runs the tablet's application in the test's process and connects headset processes to it. Launch
 * builds the application, its display and the screen driver on top of each other, and Stop takes
 * them down in reverse. The waits go through the screen driver, which keeps the tablet running, so
 * that messages from a headset are handled while a condition is pending.
 */
#include "end_to_end/harness/operator_screen_fixture.h"

#include "apps/control/control_scene.h"
#include "end_to_end/harness/pictures.h"
#include "engine/text/format.h"
#include "state/i_action_map.h"
#include "state/orin_redux.h"
#include "ui/quick/operator_window.h"

namespace corvane {

void OperatorScreenTest::TearDown() {
    // Stopping comes first, so that warnings and errors from the shutdown are checked too.
    Stop();
    EXPECT_THAT(warnings.Lines(), testing::IsEmpty());
    EXPECT_THAT(log.Errors(), testing::Not(testing::Contains(testing::HasSubstr("resolved to null"))));
}

void OperatorScreenTest::Stop() {
    screen.reset();
    display.reset();
    app.reset();
}

void OperatorScreenTest::Launch() {
    Stop();
    // The environment has to be set before the application and its display exist, since Qt picks
    // its display when it starts.
    setenv("DISPLAY", floor.Display().c_str(), true);
    setenv("XDG_RUNTIME_DIR", floor.Folder().c_str(), true);
    setenv("ALSOFT_DRIVERS", "null", true);

    app.emplace(floor.Control());
    display.emplace(*app, "corvane-control");
    app->Start(BuildControlScene);
    app->Engine().RunFrame();
    auto* window = ServiceLocator::Get<OperatorWindow>().Window();
    if (!window) throw std::runtime_error("The operator's window did not open");
    screen.emplace(*window);
    screen->Resize(1920, 1080);
}

void OperatorScreenTest::Start() {
    Launch();
    screen->WaitUntilGone("LoadingScreen");
    screen->Click("DialogBox/denyButton");
}

std::unique_ptr<RunningApp> OperatorScreenTest::ConnectHeadset(int number) {
    auto headset = floor.StartHeadset(number);
    const auto id = Format("headset-{0}", number);
    // Looks the entry up afresh at each call, because the state may be replaced between frames; a
    // null result means that the headset is not known yet.
    const auto client = [&] { return OrinRedux::State().NetworkClientInfoListState.GetClient(id); };
    if (!screen->WaitUntil(client)) throw std::runtime_error(id + " was not discovered");
    ServiceLocator::Get<IActionMap>().RequestSetClientAutoConnectFlag(id, true);
    if (!screen->WaitUntil([&] { return client() && client()->ConnectionStatus == ConnectionStatus::Connected; })) {
        throw std::runtime_error(id + " did not connect");
    }
    return headset;
}

std::unique_ptr<RunningApp> OperatorScreenTest::ConnectAnchoredHeadset(int number) {
    // Headset() lays the folder out, and the anchor is written before ConnectHeadset starts the
    // process.
    PutFile(floor.Headset(number) / "headset.json", R"({"anchors": [{"uuid": "showroom"}]})");
    return ConnectHeadset(number);
}

bool OperatorScreenTest::Soon(const std::function<bool()>& condition) {
    return screen->WaitUntil([&] {
        // Runs before the first look too, so the condition is evaluated at most about three times
        // a second.
        screen->Run(0.3s);
        return condition();
    });
}

std::shared_ptr<Texture> OperatorScreenTest::StillViewOf(RunningApp& headset) {
    EXPECT_TRUE(Soon([&] { return headset.Command("read")["texts"].dump().find("up to date") == std::string::npos; }));
    auto picture = ViewOf(headset);
    EXPECT_TRUE(Soon([&] {
        screen->Run(0.5s);
        // Keeps the new view in `picture` and compares it with the one before. In a view of a
        // million pixels, fewer than 200 may differ.
        const auto earlier = std::exchange(picture, ViewOf(headset));
        return Difference(*earlier, *picture) < 0.0002f;
    }));
    return picture;
}

bool OperatorScreenTest::IsScreenKeptAwake() {
    return app->Device().Commands().Execute({{"command", "status"}}).dump().find("NeverSleep") != std::string::npos;
}

void OperatorScreenTest::Screenshot(const std::string& name) {
    screen->SaveScreenshot(BuildFolder() / "screenshots" / (name + ".png"));
    EXPECT_THAT(screen->TruncatedTexts(), testing::IsEmpty()) << "in " << name;
}

}  // namespace corvane
