/*
 * Checks the small helpers of the core, each in a test of its own. Pure functions are compared
 * with tables of inputs and results, while helpers that need scene objects or the clock run on the
 * engine fixture, where time moves when a test calls Advance. The plugins near the end are
 * registered by namespace-scope objects, so they exist before the first test starts.
 */
#include "core/colors/hsv_color_comparer.h"
#include "core/context/version.h"
#include "core/geometry/rect_transform_extensions.h"
#include "core/logging/log_labels.h"
#include "core/modules/modules.h"
#include "core/scene/persistent_component.h"
#include "core/scene/transform_extensions.h"
#include "core/utilities/collections.h"
#include "core/utilities/enum_utils.h"
#include "core/utilities/observable_utils.h"
#include "core/utilities/result.h"
#include "core/utilities/string_extensions.h"
#include "core/utilities/time_utilities.h"
#include "engine/scene/component_registry.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/waits.h"
#include "support/engine_fixture.h"

namespace corvane {
namespace {

using testing::ElementsAre;
using UtilitiesTest = EngineTest;

TEST(Version, HasThreePartsAndItsTagOnlyWhenAsked) {
    // Empty and blank parts both read as 0.
    EXPECT_EQ((Version{"", " ", "", "Develop"}).VersionString(true), "0.0.0-Develop");
    EXPECT_EQ((Version{"1", "4", "2", "Develop"}).VersionString(false), "1.4.2");
    EXPECT_EQ((Version{"1", "4", "2", BranchTagExtensions::ToStringTag(BranchTag::Release)}).VersionString(true),
              "1.4.2");

    // The quote in the tag makes the round trip depend on correct escaping.
    const Version version{"1", "2", "3", "a\"b", "id", 1'750'000'000'000};
    EXPECT_EQ(Version::FromJson(version.ToJson()), version);
    // A null tag, a negative time, an unknown key and absent parts all fall back to the empty
    // version, whereas a part written as a string is an error.
    EXPECT_EQ(Version::FromJson(R"({"tag": null, "buildUnixMillis": -1, "later": 1})"), Version::Empty);
    EXPECT_THROW(Version::FromJson(R"({"major": "1"})"), JsonError);
}

TEST(HSVColorComparer, OrdersGraysThenHuesThenBrightness) {
    std::vector<Color> ordered;
    // Black, a navy so dark that it is grey, grey, white; reds from both ends of the circle; then once round it.
    for (const char* hex : {"#000000", "#000060", "#808080", "#FFFFFF", "#901020", "#C01000", "#FF0020", "#803000",
                            "#FFFF00", "#008000", "#00FFFF", "#2040FF", "#A020A0"}) {
        ordered.push_back(*Color::FromHex(hex));
    }
    // The list is in ascending order, so the sign of a - b is the expected result: positions 0 and
    // 2 give -2, clamped to -1. Running through all pairs covers both argument orders and equality
    // with itself. #901020 and #FF0020 have a hue near 352 degrees and #C01000 one of 5, yet they
    // count as one red and sort by brightness: 144, 192, 255.
    for (int a = 0; a < std::ssize(ordered); ++a) {
        for (int b = 0; b < std::ssize(ordered); ++b) {
            EXPECT_EQ(HSVColorComparer::Compare(ordered[a], ordered[b]), std::clamp(a - b, -1, 1)) << a << ", " << b;
        }
    }
}

TEST(Texts, BecomeEnumerationsAndParts) {
    // Names match without regard to case or outer blanks, a number is taken as it is, and a comma
    // combines flags into one value. The cases expecting 1 fall back to the default passed in, as
    // does the number too large for 32 bits.
    const std::pair<const char*, int> cases[] = {{" warning ", 8}, {"3", 3},    {"Info, error", 20}, {"  ", 1},
                                                 {"3x", 1},        {"Loud", 1}, {"9999999999", 1}};
    for (const auto& [text, value] : cases)
        EXPECT_EQ(StringExtensions::ToEnum(text, LogLevel::None), LogLevel(value)) << text;
    EXPECT_EQ(EnumConverter<LogScope>::Convert("ui"), LogScope::UI);
    // Convert takes no default, so a bad value has to throw.
    EXPECT_THROW(EnumConverter<LogScope>::Convert("256"), std::out_of_range);

    EXPECT_EQ(StringExtensions::FirstFromSplit("a__b__c", "__") + StringExtensions::LastFromSplit("a__b__c", "__"),
              "ac");
    // A separator at the very start or end yields an empty part, not the nearest text.
    EXPECT_EQ(StringExtensions::FirstFromSplit("_a", "_") + StringExtensions::LastFromSplit("a_", "_"), "");
}

TEST(Times, BecomeTexts) {
    // Minutes are cut off, not rounded, so 119 s gives 1m, but anything above zero shows at least
    // one minute. Hours do not wrap into days.
    const std::pair<Seconds, const char*> cases[] = {
        {0s, ""}, {1s, "0h 1m"}, {119s, "0h 1m"}, {3599s, "0h 59m"}, {26h + 5min, "26h 5m"}};
    for (const auto& [duration, text] : cases) EXPECT_EQ(TimeSpanExtensions::ToHhMmString(duration), text);
    EXPECT_EQ(TimeUtil::FormatUnixMillis(0), "1970-01-01 00:00:00");
    // A time beyond what a date can express comes out as its plain digits.
    EXPECT_EQ(TimeUtil::FormatUnixMillis(INT64_MAX), "9223372036854775807");
    EXPECT_THROW(TimeUtil::ToUnixMillis(DateTime(2025, 1, 1)), std::invalid_argument);
    EXPECT_EQ(DateTimeExtensions::ToLocalizedMonth(DateTime(2025, 12, 1)), "DateTime/Months/December");
}

TEST(Collections, BatchAndMerge) {
    using List = std::vector<int>;
    // The last batch holds what is left, here one element.
    EXPECT_THAT(EnumerableExtensions::Batch(List{1, 2, 3, 4, 5}, 2), ElementsAre(List{1, 2}, List{3, 4}, List{5}));
    EXPECT_THROW(EnumerableExtensions::Batch(List{1}, 0), std::out_of_range);

    std::map<char, List> lists{{'a', {1}}};
    DictionaryExtensions::MergeDictionaries(lists, {{'a', {2}}, {'b', {3}}});
    EXPECT_THAT(DictionaryExtensions::TryGetValueOrDefault(lists, 'c'), ElementsAre());
    // Lists under a shared key are joined. The lookup of 'c' above has not inserted an entry.
    EXPECT_EQ(lists, (std::map<char, List>{{'a', {1, 2}}, {'b', {3}}}));
}

TEST_F(UtilitiesTest, TryRunTurnsEveryEndIntoAResult) {
    // The token is a parameter and not a capture, so the coroutine keeps its own copy across the
    // wait.
    const auto answer = [](CancellationToken token) -> Task<int> {
        co_await Delay(1s, token);
        co_return 42;
    };
    CancellationSource cancellation;
    auto succeeding = TaskResultExtensions::TryRun(answer({}), 'a');
    auto cancelled = TaskResultExtensions::TryRun(answer(cancellation.Token()), 'b');
    auto plain = TaskResultExtensions::TryRun(Delay(1s), 'c');
    // Only 'b' holds this token, so the other two run on to their end at 1 s.
    cancellation.Cancel();
    Advance(2s);

    EXPECT_THAT(succeeding.Result(), testing::FieldsAre('a', true, 42, nullptr));
    EXPECT_THAT(plain.Result(), testing::FieldsAre('c', true, nullptr));
    // Reading the result does not throw; the cancellation is carried inside it.
    const auto failure = cancelled.Result();
    EXPECT_FALSE(failure.Success);
    EXPECT_THROW(std::rethrow_exception(failure.Exception), OperationCancelled);
}

TEST_F(UtilitiesTest, AnIntervalStartsAtOnceUnlessToldOtherwise) {
    int eager = 0;
    int patient = 0;
    ObservableUtils::Interval(Lifetime(), 1s, [&] { ++eager; });
    ObservableUtils::Interval(Lifetime(), 1s, [&] { ++patient; }, false);
    EXPECT_EQ(std::pair(eager, patient), std::pair(1, 0));
    Advance(2.5s);
    // The eager one fires at 0, 1 and 2 s, the patient one at 1 and 2 s.
    EXPECT_EQ(std::pair(eager, patient), std::pair(3, 2));
}

TEST_F(UtilitiesTest, InstantiateChildrenReusesItemsAndDropsTheLast) {
    struct Item final : Component {};
    engine.ComponentTypes().Add<Item>("Item");
    const SceneTemplate item("Item", Json{{"name", "Item"}, {"components", {{{"type", "Item"}}}}});
    SceneObject& list = Root().CreateChild("List");
    const auto three = TransformExtensions::InstantiateChildren<Item>(list, item, 3);
    three[2]->Object().SetActive(false);
    EXPECT_FALSE(TransformExtensions::IsLastActiveChild(three[0]->Object()));
    EXPECT_TRUE(TransformExtensions::IsLastActiveChild(three[1]->Object()));
    // The search begins at the parent: the object has an Item itself, but it is not found.
    EXPECT_EQ(TransformExtensions::GetComponentInParentChain<Item>(three[0]->Object()), nullptr);

    // The same three come back, including the one deactivated above, so inactive children are
    // reused too.
    EXPECT_EQ(TransformExtensions::InstantiateChildren<Item>(list, item, 3), three);
    EXPECT_THAT(TransformExtensions::InstantiateChildren<Item>(list, item, 1), ElementsAre(three[0]));
    EXPECT_EQ(list.Children().size(), 1);
}

TEST_F(UtilitiesTest, APersistentComponentOutlivesItsTreeAndAllowsNoSecond) {
    struct Only final : PersistentComponent<Only> {};
    SceneObject& tree = Root().CreateChild("Tree");
    const Handle<Only> first = tree.CreateChild("First").AddComponent<Only>();
    const Handle<Only> second = tree.CreateChild("Second").AddComponent<Only>();
    // The second is refused on being added, before the tree is destroyed.
    EXPECT_FALSE(second);
    tree.Destroy();
    EXPECT_TRUE(first);
}

TEST_F(UtilitiesTest, ARectangleHasItsLowerAndLeftEdgesButNotTheOthers) {
    using namespace RectTransformExtensions;
    // Half the size under a scale of 2 gives the full size in the world, and the zero pivot makes
    // the corner the lower left one. The frame thus spans 8 to 24 on both axes.
    const auto place = [&](Vector2 corner, float size) {
        Transform& transform = Root().CreateChild("Rectangle").Transform();
        transform.SetLocalPosition({corner, 0});
        transform.SetLocalScale(Vector3(2));
        return RectTransform{transform, {.Size = Vector2(size / 2), .Pivot = Vector2(0)}};
    };
    const RectTransform frame = place({8, 8}, 16);

    // This one ends at (8, 8), on the frame's lower left corner, which counts. The next two begin
    // at 24, on its right and upper edges, which do not.
    EXPECT_TRUE(Overlaps(frame, place({4, 4}, 4)));
    EXPECT_FALSE(Overlaps(frame, place({24, 12}, 4)));
    EXPECT_FALSE(Overlaps(frame, place({12, 24}, 4)));
    EXPECT_TRUE(Contains(frame, place({8, 8}, 4)));
    EXPECT_FALSE(Contains(frame, place({22, 8}, 4)));
    // Spans 22 to 26 across and 6 to 10 upwards, so it sticks out on two sides and still passes,
    // unlike with Contains.
    EXPECT_TRUE(ContainsMinRect(frame, place({22, 6}, 4)));
}

struct TestPlugin : IQuillPlugin {
    virtual SceneObject* CreateObject(SceneObject&) { return nullptr; }
};

struct PluginA final : TestPlugin {
    SceneObject* CreateObject(SceneObject& parent) override { return &parent.CreateChild("PluginA"); }
};

struct PluginB final : TestPlugin {
    SceneObject* CreateObject(SceneObject& parent) override { return &parent.CreateChild("PluginB"); }
};

// Objects in one source file are initialized in order of definition, which puts PluginA before
// PluginB.
const Modules::Registration<TestPlugin, PluginA> pluginA;
const Modules::Registration<TestPlugin, PluginB> pluginB;

TEST_F(UtilitiesTest, EveryPluginIsMadeAnewForEachCall) {
    const auto plugins = Modules::GetModules<TestPlugin>();
    std::vector<std::string> names;
    for (const auto& plugin : plugins) names.push_back(plugin->CreateObject(Root())->Name());
    EXPECT_THAT(names, ElementsAre("PluginA", "PluginB"));
    EXPECT_NE(Modules::GetModules<TestPlugin>().front(), plugins.front());
}

}  // namespace
}  // namespace corvane
