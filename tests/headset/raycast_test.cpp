#include "headset/raycast/gpu_raycaster.h"
#include "platform/render/render_fixture.h"

namespace corvane {
namespace {

class RaycastTest : public RenderTest {
protected:
    RaycastTest() { camera.SetEnabled(false); }

    SceneObject& wall = Add(Primitives::Quad(), "CarPaint", {0, 0, 4}).Object();
};

TEST_F(RaycastTest, FindsTheDistanceAndTheMarkedObject) {
    Geometry::MarkObject(wall);
    auto& caster = Root().CreateChild("Caster").AddComponent<GpuRaycaster>();
    caster.DebugVisualizer = Root().CreateChild("Dot");
    Add(Primitives::Quad(), "Beam", {0, 0, 1});
    RenderSettings::Current() = {.MsaaSampleCount = 4, .SupportsHdr = true};
    Frames();

    const auto hit = caster.CastGpuRay({{0.49f, 0.49f, 0}, {0, 0, 3}});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->Distance, 4, 10.0 / 256);
    EXPECT_EQ(hit->DepthResolution, 10.f / 256);
    EXPECT_EQ(hit->HitObject.Get(), &wall);
    EXPECT_EQ(caster.DebugVisualizer->Transform().Position(), Vector3(0.49f, 0.49f, hit->Distance));

    Add(Primitives::Plane(1), "Lit", {0, -2, 0});
    const auto floor = Geometry::Raycast({Vector3(0), {0, -1, 0}}, {.MinDistance = 1, .MaxDistance = 3});
    ASSERT_TRUE(floor);
    EXPECT_NEAR(floor->Distance, 2, 2.0 / 256);
    EXPECT_FALSE(floor->HitObject);
}

TEST_F(RaycastTest, MissesWhatIsBesideBeyondOrOnAnotherLayer) {
    EXPECT_TRUE(Geometry::Raycast({}));
    EXPECT_FALSE(Geometry::Raycast({{0.51f, 0, 0}}));
    EXPECT_FALSE(Geometry::Raycast({}, {.MaxDistance = 3.9f}));
    EXPECT_FALSE(Geometry::Raycast({}, {.Layers = MaskOfLayer(5)}));
    EXPECT_FALSE(Geometry::Raycast({.Direction = Vector3(0)}));
}

TEST_F(RaycastTest, IdsSurviveTheChannelsAndNeverOutliveTheirObjects) {
    SceneObject& other = Root().CreateChild("Other");
    std::size_t marked = 0;
    for (const std::size_t id : {127, 128, 255, 256, 257, 0x80FF, 0xFFFF}) {
        while (++marked < id) Geometry::MarkObject(other);
        Geometry::MarkObject(wall);
        EXPECT_EQ(Geometry::Raycast({})->HitObject.Get(), &wall) << id;
    }
    EXPECT_THROW(Geometry::MarkObject(other), std::length_error);

    other.Destroy();
    Geometry::ResetObjectMarking();
    EXPECT_FALSE(Geometry::Raycast({})->HitObject);

    SceneObject& owner = Root().CreateChild("Owner");
    wall.SetParent(owner);
    Geometry::MarkObject(owner);
    wall.SetParent(Root());
    owner.Destroy();
    Frames();
    EXPECT_FALSE(Geometry::Raycast({})->HitObject);
}

TEST_F(RaycastTest, AContinuousCastAnswersWithItsCallersRecentResult) {
    const auto distanceFor = [](int user) {
        return Geometry::Raycast({}, {.ContinuousAsync = true, .UserId = user}).value().Distance;
    };
    EXPECT_EQ(distanceFor(1), 0);
    ASSERT_TRUE(RunUntil([&] { return distanceFor(1) > 0; }));
    EXPECT_NEAR(distanceFor(1), 4, 10.0 / 256);
    EXPECT_EQ(distanceFor(2), 0);

    Geometry::Raycast({});  // Waits for the renderer, and so for the reads under way.
    Advance(1.1s);
    EXPECT_EQ(distanceFor(1), 0);
}

}  // namespace
}  // namespace corvane
