/*
 * Drives service registration through an initializer component and reads the outcome from
 * ServiceLocator, a journal and the log. The component sits on an inactive object, so a test can
 * still add configured services before SetActive(true) sets off the registration. Recorded
 * services write to the fixture's journal when disposed and when destroyed, which turns the order
 * of teardown into a comparable list.
 */
#include "core/services/service_initializer_base.h"
#include "support/engine_fixture.h"

namespace corvane {
namespace {

using testing::ElementsAre;
using Journal = std::vector<std::string>;

struct IFirst {
    virtual ~IFirst() = default;
};

struct ISecond {
    virtual ~ISecond() = default;
};

template <char Name>
struct Recorded final : IFirst, ISecond, IDisposable {
    explicit Recorded(Journal& journal) : journal(journal) {}
    ~Recorded() override { journal.push_back(std::string("free ") + Name); }

    void Dispose() override {
        journal.push_back(std::string("dispose ") + Name);
        if (Name == 'a') throw std::runtime_error("does not stop the others");
    }

    // The journal must outlive the service, whose destructor still writes to it.
    Journal& journal;
};

struct Settings {
    int Value = 7;
};

struct Marker final : ISecond, Component {};

class TestRoot final : public ServiceInitializerBase {
public:
    explicit TestRoot(Journal& journal) : journal(journal) {}

private:
    void RegisterCustomServices() override {
        auto& late = Create<Recorded<'c'>>(journal);
        Create<Recorded<'u'>>(journal);
        Provide<Recorded<'a'>>(journal);
        // One object under two types, yet the journal has a single "dispose b".
        Register<ISecond>(Provide<Recorded<'b'>, IFirst>(journal));
        // Refused with a log entry, as b already holds IFirst. The next line lets c in, so it is
        // disposed after b although created first.
        Register<IFirst>(late);
        Register<Recorded<'c'>>(late);
    }

    Journal& journal;
};

class ServicesTest : public EngineTest {
protected:
    Journal journal;
    SceneObject& top = Root().CreateChild("Startup", Activity::Inactive);
    TestRoot& root = top.AddComponent<TestRoot>(journal);

    // Runs the last frames while the journal is alive; it is destroyed before the members of the
    // base class.
    void TearDown() override {
        EngineTest::TearDown();
        Frames();
    }
};

TEST_F(ServicesTest, AreDisposedOnceInOrderOfRegistrationAndFreedAfterwardsInReverse) {
    top.SetActive(true);
    EXPECT_EQ(log.Count("IFirst is already registered"), 1);
    EXPECT_EQ(dynamic_cast<Recorded<'b'>*>(&ServiceLocator::Get<ISecond>()), &ServiceLocator::Get<IFirst>());

    top.Destroy();
    Frames();
    // Creation ran c, u, a, b and is undone backwards. Disposal goes by registration, with the
    // unregistered u last, and continues although a throws.
    EXPECT_THAT(journal, ElementsAre("dispose a", "dispose b", "dispose c", "dispose u", "free b", "free a", "free u",
                                     "free c"));
    EXPECT_EQ(ServiceLocator::TryGet<IFirst>(true), nullptr);
}

TEST_F(ServicesTest, TheConfigurationIsRegisteredPastEntriesThatDoNotResolve) {
    Settings settings;
    root.AddAssetService(settings);
    root.AddComponentService(PickableComponent{});
    root.AddComponentService(PickableComponent{top, 0});
    root.AddComponentService(PickableComponent{top, 9});
    const Marker& marker = root.AddComponentService(top.CreateChild("Marked").AddComponent<Marker>());
    top.SetActive(true);

    EXPECT_EQ(log.Count("Pickable Component cannot be resolved!"), 3);
    EXPECT_EQ(&ServiceLocator::Get<Settings>(), &settings);
    EXPECT_EQ(&ServiceLocator::Get<Marker>(), &marker);
}

TEST_F(ServicesTest, AMissingServiceThrowsOrIsLogged) {
    EXPECT_FALSE(ServiceLocator::Register<Settings>(nullptr));
    ServiceLocator::Unregister<Settings>();
    EXPECT_THAT(ServiceLocator::Get<Engine>,
                testing::ThrowsMessage<std::out_of_range>("Service of type corvane::Engine is not registered"));
    EXPECT_EQ(ServiceLocator::TryGet<Engine>(true), nullptr);
    EXPECT_EQ(ServiceLocator::TryGet<Engine>(), nullptr);
    // Unregistering an absent service adds no error, and just one of the two TryGet calls does.
    EXPECT_THAT(log.Errors(),
                ElementsAre(testing::HasSubstr("Service is Null"), testing::HasSubstr("is not registered")));
}

}  // namespace
}  // namespace corvane
