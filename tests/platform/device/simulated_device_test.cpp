/*
 * Steers a simulated device with JSON commands and checks what its interfaces then report. A
 * command arrives either through Commands() directly or through the socket in the device's folder,
 * which Poll serves whenever the test calls it. Failures are answered with "ok" set to false
 * instead of ending the device. The journal records calls, so that tests can see what was asked of
 * the hardware.
 */
#include <gmock/gmock.h>
#include <sys/socket.h>

#include "platform/device/test_device.h"

namespace corvane {
namespace {
namespace fs = std::filesystem;

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class SimulatedDeviceTest : public testing::Test, public LifetimeOwner {
protected:
    // The answer is JSON text, for refused commands too, so it can be parsed in either case.
    Json Run(std::string_view line) { return Json::parse(device->Commands().ExecuteLine(line)); }

    TestDevice device;
};

TEST(DeviceFolder, WhatIsWrongWithItIsNamed) {
    const TempFolder folder;
    // Creates a device and drops it at once, since only the constructor's exception matters.
    const auto open = [&] { SimulatedDevice device(folder.Path()); };
    EXPECT_THAT(open, ThrowsMessage<std::runtime_error>(HasSubstr("has no device.json")));

    for (const Json& fields :
         {Json{{"id", nullptr}}, Json{{"id", ""}}, Json{{"name", 7}}, Json{{"address", "10.0.1"}}}) {
        DescribeDevice(folder.Path(), fields);
        // Each case has a single field, so its first key is the name that the message must
        // contain, next to that of the file.
        EXPECT_THAT(open, ThrowsMessage<JsonError>(AllOf(HasSubstr("device.json"), HasSubstr(fields.begin().key()))));
    }
    // None of the failed attempts may have stayed behind as the current device.
    EXPECT_THROW(Device::Current(), std::logic_error);
}

TEST(DeviceFolder, ItsSocketIsPrivateAndAnswersLineByLineHoweverDeepItLies) {
    const TempFolder folder;
    // The address of a Unix socket has room for about 100 bytes of path on Linux, so this folder
    // name alone exceeds it.
    const fs::path root = folder / std::string(200, 'd');
    DescribeDevice(root);
    SimulatedDevice device(root);
    const fs::path path = root / "simulator.sock";
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    const FileDescriptor client = CommandSocket::Connect(path);
    // The first command is split in the middle of a word, the second piece finishes it and adds a
    // line that is not JSON, and the last command has no line end.
    for (const std::string_view piece : {R"({"command": "sto)", "rage\"}\n\xFF junk\n", R"({"command": "quit"})"}) {
        ASSERT_EQ(::send(client.Get(), piece.data(), piece.size(), 0), std::ssize(piece));
        // Polling after each piece makes the device read the fragments one by one, so it must keep
        // an unfinished line until the rest comes.
        device.Poll();
    }
    ::shutdown(client.Get(), SHUT_WR);
    // The closed sending side is what marks the last command as complete.
    device.Poll();

    std::string answers(4096, '\0');
    // Waits for 4096 bytes or the end of the stream, so the device has to close the connection
    // after its last answer.
    answers.resize(::recv(client.Get(), answers.data(), answers.size(), MSG_WAITALL));
    // One answer for each line, in order. The junk in the middle does not keep the quit command
    // from being carried out.
    EXPECT_THAT(answers, testing::MatchesRegex("\\{\"granted\":true,\"ok\":true}\n.*\"ok\":false}\n\\{\"ok\":true}\n"));
    EXPECT_TRUE(device.Application().IsQuitRequested());
}

TEST_F(SimulatedDeviceTest, CommandsChangeWhatTheHardwareReports) {
    Run(R"({"command": "battery", "level": 0.25, "status": "Charging"})");
    Run(R"({"command": "network", "wifi": false, "hotspot": true})");
    Run(R"({"command": "storage", "granted": false})");

    // Reads through the current device instead of the fixture's own, to show that both are the
    // same.
    IDevice& current = Device::Current();
    // 0.25 has an exact binary form, so an exact comparison works.
    EXPECT_EQ(current.Power().GetBatteryLevel(), 0.25f);
    EXPECT_EQ(current.Power().GetBatteryStatus(), BatteryStatus::Charging);
    EXPECT_FALSE(current.Network().IsReachable());
    EXPECT_TRUE(current.Network().IsHotspotActive());
    EXPECT_FALSE(current.Storage().IsExternalStorageManager());
}

TEST_F(SimulatedDeviceTest, BadRequestsAreRefusedWithAReason) {
    // Not an object, an unknown command, a bad value and a misspelt field. The last must be
    // refused, since ignoring it would make the command seem to work.
    const std::pair<const char*, const char*> cases[] = {
        {"[]", "Expected a line"},
        {R"({"command": "fly"})", "there are: battery, "},
        {R"({"command": "battery", "status": "Leaking"})", "status"},
        {R"({"command": "battery", "levle": 1})", "levle"},
    };
    for (const auto& [request, reason] : cases) EXPECT_THAT(Run(request).value("error", ""), HasSubstr(reason));
}

TEST_F(SimulatedDeviceTest, PauseAndFocusAreAnnouncedOnlyWhenTheyChange) {
    std::vector<std::string> heard;
    auto& application = device->Application();
    application.PauseChanged.Subscribe(Lifetime(), [&](bool paused) { heard.push_back(paused ? "pause" : "resume"); });
    application.FocusChanged.Subscribe(Lifetime(), [&](bool focused) { heard.push_back(focused ? "focus" : "blur"); });

    // Comes after the subscriptions, because it announces the first "resume" and "focus".
    application.AnnounceStart();
    for (const char* command : {"resume", "pause", "pause", "resume"})
        device->Commands().Execute({{"command", command}});

    // The first command and the second "pause" change nothing and are not heard. Focus goes before
    // the pause and returns after the resume.
    EXPECT_THAT(heard, ElementsAre("resume", "focus", "blur", "pause", "resume", "focus"));
}

TEST_F(SimulatedDeviceTest, ACallFailsOnDemandAndTheJournalTells) {
    // Applies to the next such call only: the first attempt leaves the setting as it was, and the
    // second succeeds.
    Run(R"({"command": "fail", "call": "SetScreenSleepTimeout"})");
    device->Power().SetScreenSleepTimeout(SleepTimeout::NeverSleep);
    EXPECT_EQ(device->Power().ScreenSleep, SleepTimeout::SystemSetting);
    // A call of another name, which the filter on the journal below has to leave out.
    device->Storage().OpenAllFilesAccessSettings();
    device->Power().SetScreenSleepTimeout(SleepTimeout::NeverSleep);
    EXPECT_EQ(device->Power().ScreenSleep, SleepTimeout::NeverSleep);

    // The filter limits what is returned, not what is cleared: afterwards the whole journal is
    // empty.
    const Json calls = Run(R"({"command": "journal", "call": "SetScreenSleepTimeout", "clear": true})")["calls"];
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls[0]["failed"], true);
    EXPECT_EQ(calls[1]["arguments"]["timeout"], "NeverSleep");
    EXPECT_TRUE(device->Journal().Calls().empty());
}

TEST_F(SimulatedDeviceTest, ACommandEndsWithItsOwner) {
    LifetimeSource owner;
    device->Commands().Add(owner.Get(), "wave", [](auto&, Json& answer) { answer["waved"] = true; });
    EXPECT_EQ(Run(R"({"command": "wave"})")["waved"], true);
    // With its owner gone the command is unknown, and asking for it is refused like any other.
    owner.End();
    EXPECT_EQ(Run(R"({"command": "wave"})")["ok"], false);
}

}  // namespace
}  // namespace corvane
