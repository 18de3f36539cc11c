/*
 * Checks scene objects, their components, their transforms and the templates that build them, on
 * an engine whose frames the test runs itself. In the life-cycle tests each recorder appends its
 * object's name and step to one string in the fixture, so a single comparison covers order,
 * repeats and omissions. The transform tests compare world positions with values worked out by
 * hand. The template tests parse JSON, instantiate it below the root and follow the references
 * between the new objects.
 */
#include <nlohmann/json.hpp>

#include "engine/scene/component_registry.h"
#include "engine/scene/scene_references.h"
#include "engine/scene/scene_template.h"
#include "support/engine_fixture.h"

namespace corvane {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Recorder final : public Component {
public:
    explicit Recorder(std::string& story) : story(story) {}

    // The default is an empty lambda because calling an empty std::function would throw
    // std::bad_function_call.
    std::function<void()> WhenEnabled = [] {};

private:
    void Tell(const char* step) { story += Object().Name() + step + " "; }

    void OnCreated() override { Tell(":created"); }
    void OnEnabled() override {
        // Told before the hook runs, so whatever the hook sets off comes later in the story.
        Tell(":on");
        WhenEnabled();
    }
    void Start() override { Tell(":start"); }
    void Update() override { Tell(":update"); }
    void OnDisabled() override { Tell(":off"); }
    void OnDestroyed() override { Tell(":destroyed"); }

    std::string& story;
};

class Link final : public Component {
public:
    void Read(JsonFields& fields) override {
        fields.Optional("object", Target);
        fields.Optional("link", Other);
        fields.Optional("asset", Nested);
    }

    Handle<SceneObject> Target;
    Handle<Link> Other;
    std::shared_ptr<SceneTemplate> Nested;
};

class SceneTest : public EngineTest {
protected:
    // Templates find a component type by this string. Recorder needs none, as the tests add it by
    // its C++ type.
    SceneTest() { engine.ComponentTypes().Add<Link>("Link"); }

    SceneObject& Recorded(SceneObject& parent, const char* name, Activity activity = Activity::Active) {
        auto& object = parent.CreateChild(name, activity);
        object.AddComponent<Recorder>(story);
        return object;
    }
    // Empties the story while handing it over, so the next comparison sees just the steps since
    // this one.
    std::string TakeStory() { return std::exchange(story, {}); }

    std::string story;
};

float Distance(Vector3 a, Vector3 b) {
    return glm::distance(a, b);
}

TEST_F(SceneTest, ComponentsGoThroughTheirLifeCycleInOrder) {
    auto& top = Recorded(Root(), "a", Activity::Inactive);
    Recorded(top, "b");
    // Stays inactive when its parent is activated, so not even its creation may show up in the
    // story.
    Recorded(top, "never", Activity::Inactive);
    engine.On(FramePhase::Publish).Subscribe(Lifetime(), [&] { story += "| "; });

    top.SetActive(true);
    Frames();
    EXPECT_EQ(TakeStory(), "a:created b:created a:on b:on a:start b:start a:update b:update | ");

    top.SetActive(false);
    Frames();
    top.SetActive(true);
    Frames();
    // The first bar follows b:off directly: a frame without updates. Creation and start do not
    // come a second time.
    EXPECT_EQ(TakeStory(), "a:off b:off | a:on b:on a:update b:update | ");

    top.Destroy();
    Frames();
    // Switching off goes from parent to child, destruction from child to parent.
    EXPECT_EQ(TakeStory(), "a:off b:off b:destroyed a:destroyed | ");
}

TEST_F(SceneTest, AComponentMayDestroyOthersWhileTheirTreeIsActivated) {
    auto& top = Recorded(Root(), "a", Activity::Inactive);
    auto& child = Recorded(top, "b");
    // Runs between a:on and b:on. By then b is created but not enabled, so it gets its destruction
    // without an on, off or start.
    top.GetComponent<Recorder>()->WhenEnabled = [&] { child.Destroy(); };
    top.SetActive(true);
    Frames();
    EXPECT_EQ(story, "a:created b:created a:on b:destroyed a:start a:update ");
}

TEST_F(SceneTest, SpaceIsLeftHandedAndEulerAnglesTurnZThenXThenY) {
    auto& parent = Root().CreateChild("Parent").Transform();
    auto& child = parent.Object().CreateChild("Child").Transform();
    parent.SetLocalEulerAngles({0, 90, 0});
    parent.SetLocalScale(Vector3(2));
    // Forward is +Z. The parent's quarter turn about Y carries it to +X and the scale doubles it,
    // giving (2, 0, 0).
    child.SetLocalPosition(Directions::Forward);
    EXPECT_LT(Distance(child.Position(), {2, 0, 0}), 1e-5);
    EXPECT_LT(Distance(Vector3(child.LocalToWorld()[3]), {2, 0, 0}), 1e-5);

    // A world position has to be converted back through the parent's turn and scale before it is
    // stored.
    child.SetPosition({1, 2, 3});
    child.LookAt({1, 2, 0});
    EXPECT_LT(Distance(child.Position(), {1, 2, 3}), 1e-5);
    EXPECT_LT(Distance(child.Forward(), -Directions::Forward), 1e-5);

    // Z takes Right to +Y, X takes that to +Z, and Y takes that back to Right. Turning in the
    // order X, Y, Z would end at -Z instead.
    EXPECT_LT(Distance(FromEuler({90, 90, 90}) * Directions::Right, Directions::Right), 1e-5);
    // At a pitch of 90 yaw and roll turn about the same axis, so the last case also needs ToEuler
    // to put the whole turn into yaw.
    for (const Vector3 angles : {Vector3(10, 200, 350), Vector3(300, 0, 45), Vector3(90, 30, 0)}) {
        EXPECT_LT(Distance(ToEuler(FromEuler(angles)), angles), 0.05);
    }
}

TEST_F(SceneTest, AWorldMatrixFollowsEveryMoveAboveIt) {
    auto& grandparent = Root().CreateChild("Grandparent").Transform();
    auto& parent = grandparent.Object().CreateChild("Parent").Transform();
    auto& child = parent.Object().CreateChild("Child").Transform();
    auto& other = Root().CreateChild("Other").Transform();
    other.SetLocalPosition({0, 5, 0});
    const auto worldPosition = [&] { return Vector3(child.LocalToWorld()[3]); };
    // Each move builds on those before it. The fourth turns the offset (3, 0, 0) into (0, 0, -3),
    // which with the grandparent's (0, 0, 2) makes (0, 0, -1). The fifth keeps the parent's local
    // values, so its scale of 3 stays and the other object's height of 5 is added.
    const std::pair<std::function<void()>, Vector3> moves[] = {
        {[&] { child.SetLocalPosition({1, 0, 0}); }, {1, 0, 0}},
        {[&] { grandparent.SetLocalPosition({0, 0, 2}); }, {1, 0, 2}},
        {[&] { parent.SetLocalScale(Vector3(3)); }, {3, 0, 2}},
        {[&] { grandparent.SetLocalEulerAngles({0, 90, 0}); }, {0, 0, -1}},
        {[&] { parent.Object().SetParent(other.Object()); }, {3, 5, 0}},
    };
    for (int step = 0; const auto& [move, expected] : moves) {
        move();
        ++step;
        EXPECT_LT(Distance(worldPosition(), expected), 1e-5) << "after move " << step;
        EXPECT_LT(Distance(worldPosition(), child.Position()), 1e-5);
    }
}

TEST_F(SceneTest, EachCopyOfATemplateRefersToItsOwnObjects) {
    const SceneTemplate car("car", Json::parse(R"({"name": "Car", "layer": 3, "children": [
        {"name": "Left", "components": [{"type": "Link", "object": "Grip", "link": "Right"}], "children": [{"name": "Grip"}]},
        {"name": "Right", "active": false, "components": [{"type": "Link", "object": "Left/Grip"}],
         "children": [{"name": "Grip"}]}]})"));

    // Both copies exist before the first is checked, so a reference that strayed into the other
    // copy would be noticed.
    for (auto* copy : {&car.Instantiate(Root()), &car.Instantiate(Root())}) {
        const auto* left = copy->Find("Left")->GetComponent<Link>();
        EXPECT_EQ(left->Target.Get(), copy->Find("Left/Grip"));
        // Right reaches Left's grip by the path "Left/Grip", although it has a Grip of its own.
        EXPECT_EQ(left->Other->Target, left->Target);
        EXPECT_TRUE(left->IsActiveAndEnabled());
        EXPECT_FALSE(left->Other->IsActiveAndEnabled());
        // The layer is stated on Car alone, so the grip two levels down must have inherited it.
        EXPECT_EQ(left->Target->Layer(), 3);
    }
}

TEST_F(SceneTest, AWrongTemplateNamesItsFaultAndLeavesNothingBehind) {
    // Stands in the scene but not in the template, so a reference to it must fail.
    Root().CreateChild("Outsider");
    const std::pair<const char*, const char*> cases[] = {
        {R"({"type": "Rocket"})", "car: Car.components[0].type: 'Rocket' is not a known component"},
        {R"({"type": "Link", "objcet": "."})", "objcet: is not a known field"},
        {R"({"type": "Link", "object": "Outsider"})", "there is no object 'Outsider'"},
        {R"({"type": "Link", "object": "Twin"})", "several objects are named 'Twin'"},
        {R"({"type": "Link", "link": "Plain"})", "'Plain' lacks the component"},
        {R"({"type": "Link", "asset": "wheel"})", "there is no asset 'wheel'"},
    };
    for (const auto& [component, message] : cases) {
        auto description =
            Json::parse(R"({"name": "Car", "children": [{"name": "Twin"}, {"name": "Twin"}, {"name": "Plain"}]})");
        // The missing key starts as null, and push_back turns null into an array.
        description["components"].push_back(Json::parse(component));
        EXPECT_THAT([&] { SceneTemplate("car", description).Instantiate(Root()); },
                    ThrowsMessage<JsonError>(HasSubstr(message)));
        // The one child is Outsider; a half-built Car would make it two.
        EXPECT_EQ(Root().Children().size(), 1u);
    }
}

}  // namespace
}  // namespace corvane
