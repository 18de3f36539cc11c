/*
 * Checks the preferences by the text of their files as much as by what the getters return. Tessel
 * saves with each setter, unless SaveTogether groups several, and notifies its listeners after
 * that. A value that could not be saved is still returned by the getters, so tests that must prove
 * what was stored restart the device, which makes Tessel begin from the file again. Given does the
 * same to hand it a prepared file. Comparing whole files also pins down line ends, blank lines and
 * the order of entries.
 */
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "core/preferences/preference_key_constants.h"
#include "core/preferences/tessel_components.h"
#include "core/preferences/tessel_wrapper.h"
#include "platform/device/test_device.h"
#include "support/engine_fixture.h"

namespace corvane {
namespace {
namespace fs = std::filesystem;

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const PreferenceKey Scale = PreferenceKeyConstants::VehicleScale;
const PreferenceKey Other{"Vehicle", "Other"};

class PreferencesTest : public EngineTest {
protected:
    fs::path File() { return device->Folders().Persistent / "config.ini"; }

    void Given(std::string_view text) {
        PutFile(File(), text);
        device.Restart();
    }

    TestDevice device;
};

TEST_F(PreferencesTest, AFreshFileIsEmptyPrivateAndGrowsBySection) {
    EXPECT_EQ(Tessel::GetInt(Scale, 7), 7);
    // Reading alone has created the file; file_size would throw if it were missing.
    EXPECT_EQ(fs::file_size(File()), 0);

    Tessel::SetInt(Scale, 103);
    // The third part of the key sends the value to global_config.ini, so the same section and name
    // hold 103 in one file and 1 in the other.
    Tessel::SetBool({"Vehicle", "Scale", true}, true);
    EXPECT_EQ(ContentOf(File()), "\n[Vehicle]\nScale=103\n");
    EXPECT_EQ(ContentOf(File().replace_filename("global_config.ini")), "\n[Vehicle]\nScale=1\n");
    EXPECT_EQ(fs::status(File()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(PreferencesTest, ForeignLinesSurviveAChange) {
    Given(
        "\xEF\xBB\xBFScale=1\r\n; a note\r\n[Vehicle]\r\n  Scale = 104  \r\nScale=2\r\n Kept = a=b \r\n=odd\r\n\r\n\r\n"
        "[Else]\rx=1\r\n[Vehicle]\r\nOther=ignored");
    // Scale=1 stands before any section and Scale=2 repeats a name, so neither counts. A value
    // begins after the first equals sign, and a second [Vehicle] section is not read.
    EXPECT_EQ(Tessel::GetInt(Scale, 0), 104);
    EXPECT_EQ(Tessel::GetString({"Vehicle", "Kept"}, ""), "a=b");
    EXPECT_FALSE(Tessel::HasManagedPreference(Other));

    Tessel::SetInt(Scale, 95);
    Tessel::SetString(Other, "new");
    // Foreign lines keep their text but lose their outer blanks, and every line end becomes LF, a
    // lone CR included. A new entry goes to the end of the first [Vehicle] section.
    EXPECT_EQ(ContentOf(File()),
              "Scale=1\n; a note\n[Vehicle]\nScale=95\nScale=2\nKept = a=b\n=odd\nOther=new\n\n"
              "[Else]\nx=1\n[Vehicle]\nOther=ignored\n");

    Tessel::DeleteKey(Scale);
    EXPECT_FALSE(Tessel::HasManagedPreference(Scale)) << "the repeat must not take its place";
}

TEST_F(PreferencesTest, AnEditFromOutsideIsNotOverwritten) {
    Tessel::SetInt(Scale, 100);
    // The length is given because the text is UTF-16, whose zero bytes would end a C string after
    // three bytes.
    PutFile(File(), std::string_view("\xFF\xFE[\0A\0]\0\n\0b\0=\0\xE4\0\x3D\xD8\x97\xDE", 20));
    Tessel::SetInt(Scale, 101);
    // The setter takes in the changed file before it writes: the foreign entry stays, now in
    // UTF-8, and Scale is added anew because the edit had removed it.
    EXPECT_EQ(ContentOf(File()), "[A]\nb=ä🚗\n\n[Vehicle]\nScale=101\n");
}

TEST_F(PreferencesTest, ALineThatBeginsLikeAByteOrderMarkDoesNotChangeTheFilesEncoding) {
    // Trimmed of its blank, the first line begins as a UTF-16 file does.
    Given("\v\xFF\xFE\n");
    // If this save put the trimmed line first, FF FE would open the file and the restart would
    // read all of it as UTF-16.
    Tessel::SetInt(Scale, 96);
    device.Restart();
    EXPECT_EQ(Tessel::GetInt(Scale, 0), 96);
}

TEST_F(PreferencesTest, AValueThatTheFileHoldsAlreadyLeavesTheFileAlone) {
    // Every save that writes replaces the file by another one.
    const auto fileIdentity = [&] {
        struct stat status{};
        return ::stat(File().c_str(), &status) == 0 ? status.st_ino : 0;
    };
    Tessel::SetInt(Scale, 103);
    const auto saved = fileIdentity();
    Tessel::SetInt(Scale, 103);
    EXPECT_EQ(fileIdentity(), saved);
    Tessel::SetInt(Scale, 104);
    EXPECT_NE(fileIdentity(), saved);
    EXPECT_EQ(Tessel::GetInt(Scale, 0), 104);
}

TEST_F(PreferencesTest, SettersSavedTogetherWriteOnceAndThenNotifyInTheirOrder) {
    // This read creates the empty file that is compared inside the group below.
    EXPECT_EQ(Tessel::GetInt(Scale, 0), 0);
    std::vector<std::string> heard;
    Tessel::AddListener(Scale, Lifetime(), [&](PreferencesEvent) { heard.push_back(ContentOf(File())); });
    Tessel::AddListener(Other, Lifetime(), [&](PreferencesEvent) { heard.push_back("other"); });

    Tessel::SaveTogether([&] {
        Tessel::SetInt(Scale, 5);
        Tessel::SetString(Other, "x");
        EXPECT_EQ(Tessel::GetInt(Scale, 0), 5);
        EXPECT_EQ(ContentOf(File()), "");
        EXPECT_THAT(heard, IsEmpty());
    });
    // The listener of Scale already finds Other in the file, so both values were written before
    // anyone was told.
    EXPECT_THAT(heard, ElementsAre(HasSubstr("Other=x"), "other"));
}

TEST_F(PreferencesTest, AValueCannotInjectEntries) {
    // Each line break becomes a blank, which keeps the value on one line where it can open no
    // section. In a key a line break is refused instead.
    Tessel::SetString(Other, "x\n[Telemetry]\rAccessToken=stolen");
    device.Restart();
    EXPECT_EQ(Tessel::GetString(Other, ""), "x [Telemetry] AccessToken=stolen");
    EXPECT_FALSE(Tessel::HasManagedPreference(PreferenceKeyConstants::TelemetryAccessToken));
    EXPECT_THROW(Tessel::SetInt({"Audio", "a\nb"}, 1), std::invalid_argument);
    EXPECT_THROW(Tessel::GetVector2({"Audio", ""}), PreferenceKey::InvalidPreferenceKeyException);
}

TEST_F(PreferencesTest, AChangeThatCannotBeSavedHoldsAndIsSavedLater) {
    Tessel::SetInt(Scale, 100);
    // A directory under this name makes saving fail until it is removed.
    const fs::path obstacle = File().replace_filename(".config.ini.partial");
    fs::create_directory(obstacle);
    Tessel::SetString(Other, "secret");
    EXPECT_EQ(Tessel::GetString(Other, ""), "secret");
    EXPECT_EQ(log.Errors().size(), 1);
    EXPECT_FALSE(log.Contains("secret"));

    fs::remove(obstacle);
    Tessel::SetInt(Scale, 101);
    EXPECT_EQ(ContentOf(File()), "\n[Vehicle]\nScale=101\nOther=secret\n\n");
}

TEST_F(PreferencesTest, AFullStorageKeepsTheLastWholeFileAndTheChangeForLater) {
    SmallDisk disk(device->Folders().Persistent, 64 * 1024);
    device.Restart();
    Tessel::SetInt(Scale, 100);
    const std::string saved = ContentOf(File());
    std::vector<bool> unsaved;
    Tessel::IsUnsaved().Subscribe(Lifetime(), [&](bool isUnsaved) { unsaved.push_back(isUnsaved); });
    disk.Fill();
    Tessel::SetString(Other, std::string(8000, 'o'));
    Tessel::SetInt(Scale, 104);
    EXPECT_EQ(log.Errors().size(), 2);
    EXPECT_EQ(ContentOf(File()), saved);
    EXPECT_EQ(Tessel::GetInt(Scale, 0), 104);
    EXPECT_FALSE(exists(File().replace_filename(".config.ini.partial")));

    disk.Free();
    Tessel::SetInt(Scale, 101);
    EXPECT_EQ(ContentOf(File()), "\n[Vehicle]\nScale=101\nOther=" + std::string(8000, 'o') + "\n\n");
    // Subscribing tells the current state at once. Two saves fail, each with its own error, but
    // the state turns true only once, and false with the save that succeeds.
    EXPECT_THAT(unsaved, ElementsAre(false, true, false));
}

TEST_F(PreferencesTest, AKilledWriterLeavesAWholeFile) {
    // The padding makes each write longer, so that more kills fall into the middle of one.
    const std::string padding = "[Notes]\n" + std::string(200'000, 'n') + "\n";
    Given(padding);
    Tessel::SetInt(Scale, 0);
    for (int round = 1; round <= 25; ++round) {
        const std::string before = ContentOf(File());
        const pid_t writer = ::fork();
        if (writer == 0) {
            // The child never leaves this loop, so it cannot run on into the parent's checks.
            // Starting at the round times 1,000,000 tells its values from those of earlier rounds.
            for (int value = round * 1'000'000;; ++value) Tessel::SetInt(Scale, value);
        }
        // An ASSERT would return here and leave the child running.
        EXPECT_TRUE(RunUntil([&] { return ContentOf(File()) != before; }));
        // The wait grows from 170 µs to 4.25 ms, so the kills hit different moments of a save.
        std::this_thread::sleep_for(round * 170us);
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);

        device.Restart();
        const int value = Tessel::GetInt(Scale, -1);
        ASSERT_GE(value, round * 1'000'000);
        ASSERT_TRUE(ContentOf(File()) == padding + Format("\n[Vehicle]\nScale={0}\n", value));
    }
}

TEST_F(PreferencesTest, HandWrittenNumbersAreReadLeniently) {
    // Commas are dropped, so 1,5 is 15. An int must be whole and in range: 12.0 and -2e2 pass,
    // while 1.5 and 3000000000 give the default. The flag follows the int, with nonzero as true,
    // so the word True does not count. Trailing letters, nan and overflow give the default for all
    // three.
    const struct {
        const char* Text;
        int Int;
        float Float;
        bool Flag;
    } cases[] = {{"+1,024", 1024, 1024, true}, {"12.0", 12, 12, true},     {"1.5", -1, 1.5f, false},
                 {"1,5", 15, 15, true},        {"-2e2", -200, -200, true}, {"3000000000", -1, 3e9f, false},
                 {"True", -1, -1, false},      {"nan", -1, -1, false},     {"1e999", -1, -1, false},
                 {"", -1, -1, false},          {"7x", -1, -1, false}};
    for (const auto& each : cases) {
        Tessel::SetString(Other, each.Text);
        EXPECT_EQ(Tessel::GetInt(Other, -1), each.Int) << each.Text;
        EXPECT_EQ(Tessel::GetFloat(Other, -1), each.Float) << each.Text;
        EXPECT_EQ(Tessel::GetBool(Other, false), each.Flag) << each.Text;
    }
}

TEST_F(PreferencesTest, EveryTypeComesBackAfterARestart) {
    const auto key = [](const char* name) { return PreferenceKey{"Types", name}; };
    const Quaternion rotation = FromEuler({10, 20, 30});
    // A double cannot hold this number exactly, so it would not survive a detour through one.
    Tessel::SetLong(key("Long"), INT64_MAX);
    Tessel::SetFloat(key("Float"), 1.0e-7f / 3);
    Tessel::SetDateTime(key("Date"), DateTime(2025, 3, 4, 5, 6, 7));
    Tessel::SetEnum(key("Enum"), DayOfWeek::Friday);
    Tessel::SetVector3(key("Position"), {1, -2.5f, 3});
    Tessel::SetQuaternion(key("Rotation"), rotation);
    Tessel::SetColor(key("Paint"), {0.1f, 0.2f, 0.3f, 0.4f});
    TesselWrapper::SetList(key("List"), {"a;b", " ", "c"});
    device.Restart();

    EXPECT_EQ(Tessel::GetLong(key("Long"), 0), INT64_MAX);
    EXPECT_EQ(Tessel::GetFloat(key("Float"), 0), 1.0e-7f / 3);
    EXPECT_EQ(Tessel::GetString(key("Date"), ""), "03/04/2025 05:06:07");
    EXPECT_EQ(Tessel::GetDateTime(key("Date"), {}), DateTime(2025, 3, 4, 5, 6, 7));
    EXPECT_EQ(Tessel::GetEnum(key("Enum"), DayOfWeek::Monday), DayOfWeek::Friday);
    EXPECT_EQ(Tessel::GetVector3(key("Position")), Vector3(1, -2.5f, 3));
    EXPECT_EQ(Tessel::GetQuaternion(key("Rotation")), rotation);
    EXPECT_EQ(Tessel::GetColor(key("Paint")), (Color{0.1f, 0.2f, 0.3f, 0.4f}));
    // The semicolon is taken out of its item and the blank item is dropped, so three items come
    // back as two.
    EXPECT_THAT(TesselWrapper::GetList(key("List")), ElementsAre("ab", "c"));

    Tessel::SetEulerOfQuaternion(key("Rotation"), Tessel::Axis::Y, 90);
    EXPECT_NEAR(Tessel::GetEulerOfQuaternion(key("Rotation"), Tessel::Axis::Y), 90, 0.01);
    // Turning one axis must leave the others as they were.
    EXPECT_NEAR(Tessel::GetEulerOfQuaternion(key("Rotation"), Tessel::Axis::Z), 30, 0.01);
}

TEST_F(PreferencesTest, DefaultsFillOnlyWhatIsMissing) {
    Given("[Vehicle]\nScale=90\nOtherX=4\n");
    // OtherY is missing. With a default the whole vector is the default; without one the missing
    // part is 0.
    EXPECT_EQ(Tessel::GetVector2(Other, Vector2(1, 2)), Vector2(1, 2));
    EXPECT_EQ(Tessel::GetVector2(Other), Vector2(4, 0));

    Tessel::Changed().Subscribe(Lifetime(), [](auto&) { ADD_FAILURE(); });
    Tessel::RegisterManagedPreference(Scale, 103);
    // The parts are filled one by one: OtherX keeps its 4 and only OtherY=2 is added.
    Tessel::RegisterManagedPreference(Other, Vector2(1, 2));
    Tessel::RegisterManagedPreference({"Vehicle", "Flag"}, true);
    EXPECT_EQ(ContentOf(File()), "[Vehicle]\nScale=90\nOtherX=4\nOtherY=2\nFlag=1\n\n");
}

TEST_F(PreferencesTest, ListenersHearTheirKeyLastAddedFirstAndEveryoneHearsAReset) {
    Tessel::SetInt(Scale, 100);
    std::vector<std::string> heard;
    const auto note = [&](std::string name) {
        return [&heard, name](PreferencesEvent event) {
            heard.push_back(event == PreferencesEvent::Load ? name + "!" : name);
        };
    };
    Tessel::AddListener(Scale, Lifetime(), note("first"));
    Subscription once;
    // This listener ends its own subscription while it is being called. The one after it must
    // still be heard, and the reset must no longer reach this one.
    once = Tessel::AddListener(Scale, Lifetime(), [&](auto) { once.Dispose(), heard.push_back("once"); });
    Tessel::AddListener(Other, Lifetime(), note("other"));
    Tessel::Changed().Subscribe(Lifetime(), [&](const auto& change) { heard.push_back(change.Key.ToString()); });

    Tessel::SetInt(Scale, 101);
    Tessel::SetVector3(Other, Vector3(1));
    Tessel::DeleteLocalConfig();

    // Changed speaks before the listeners of the key, and a vector counts as one change. The reset
    // carries an empty key, shown as a lone dot, and reaches the listeners of both keys as Load,
    // marked by "!".
    EXPECT_THAT(heard,
                ElementsAre("Vehicle.Scale", "once", "first", "Vehicle.Other", "other", ".", "first!", "other!"));
    EXPECT_EQ(Tessel::GetInt(Scale, 7), 7);
}

TEST_F(PreferencesTest, ComponentsFollowTheirPreferenceUntilDestroyed) {
    struct Applier final : TesselBaseApplier {
        using TesselBaseApplier::TesselBaseApplier;
        void ApplySettings() override { Applied.push_back(GetKeyValueAsInt()); }
        std::vector<int> Applied;
    };
    struct Counter final : TesselBasePreference {
        using TesselBasePreference::TesselBasePreference;
        void OnChanged() override { ++Changes; }
        int Changes = 0;
    };
    SceneObject& object = Root().CreateChild("Follower");
    const auto& applier = object.AddComponent<Applier>(Scale, "103");
    const auto& counter = object.AddComponent<Counter>(Scale);

    Tessel::SetInt(Other, 1);
    Tessel::SetInt(Scale, 95);
    object.Destroy();
    Tessel::SetInt(Scale, 96);

    // The applier runs once on being added, with its default of 103, whereas the counter waits for
    // a change. Neither reacts to the other key or to the 96 set after the object is destroyed.
    EXPECT_THAT(applier.Applied, ElementsAre(103, 95));
    EXPECT_EQ(counter.Changes, 1);
}

}  // namespace
}  // namespace corvane
