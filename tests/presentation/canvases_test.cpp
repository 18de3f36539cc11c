/*
 * Checks a ruler's labels and drawn marks for several lengths, and an info panel that switches
 * layouts and changes opacity with the camera's distance. The ruler is updated directly, while the
 * panel is built from a JSON template and reacts to requested actions as frames pass.
 */
#include "engine/graphics/camera.h"
#include "presentation/canvases/ruler_canvas.h"
#include "presentation/stage_fixture.h"

namespace corvane {
namespace {

using CanvasesTest = StageTest;

std::vector<std::string> LabelsOf(RulerCanvas& ruler) {
    std::vector<std::string> labels;
    for (const auto& label : ruler.GetLineTexts()) labels.push_back(label->Text);
    return labels;
}

TEST_F(CanvasesTest, ARulerDropsTheLabelsThatItsEndWouldCover) {
    using namespace testing;
    auto& ruler = Root().CreateChild("Ruler").AddComponent<RulerCanvas>();
    ruler.UpdateRuler(2450, false);
    EXPECT_THAT(LabelsOf(ruler), IsSupersetOf({"0", "100", "2000", "2400", "2450 mm"}));
    const auto& picture = *ruler.RulerImage().Texture;
    // The mark at 1000 is opaque down to row 99 at least, while the one at 1100 ends after 50
    // rows.
    EXPECT_EQ(picture.Pixel(1000, 99).A, 255);
    EXPECT_EQ(picture.Pixel(1100, 49).A, 255);
    EXPECT_EQ(picture.Pixel(1100, 50).A, 0);

    // 2000 lies 20 from this end and gives way, as 2400 does at 2410; at 2450 the distance of 50
    // was enough.
    ruler.UpdateRuler(2020, false);
    EXPECT_THAT(LabelsOf(ruler), AllOf(Contains("1900"), Not(Contains("2000"))));
    ruler.UpdateRuler(2410, false);
    EXPECT_THAT(LabelsOf(ruler), Not(Contains("2400")));

    // These follow valid lengths, so the earlier labels and picture must be cleared as well.
    for (const int length : {0, -5, 2'000'000'000}) {
        ruler.UpdateRuler(length, false);
        EXPECT_THAT(LabelsOf(ruler), IsEmpty());
        EXPECT_FALSE(ruler.RulerImage().Texture);
    }
}

TEST_F(CanvasesTest, AnInfoCanvasFollowsTheChosenLayoutAndFadesByDistance) {
    // Created inactive so that it is already marked as main when it becomes active.
    auto& camera = Root().CreateChild("Camera", Activity::Inactive).AddComponent<Camera>();
    camera.IsMain = true;
    camera.Object().SetActive(true);
    auto& info = Instantiate(
        R"({"name": "Info", "components": [{"type": "CanvasGroup"}, {"type": "VehicleInfoCanvasAlphaControl"},
        {"type": "InfoCanvas", "fullHeadlineText": "Full", "compactHeadlineText": "Compact", "infoCanvasOptions": ["Full", "Compact", "None"]}],
        "children": [{"name": "Full", "components": [{"type": "CanvasText", "text": "Brakes"}]},
                     {"name": "Compact", "components": [{"type": "CanvasText"}]}, {"name": "None"}]})");
    actions.RequestSetVehicleTabletInfoCanvasType(VehicleInfoCanvasType::Compact);
    Frames();
    EXPECT_FALSE(info.Find("Full")->IsActiveSelf());
    // The template gives this text to the full layout alone, so the compact one must have received
    // it from there.
    EXPECT_EQ(info.GetComponentInChildren<CanvasText>()->Text, "Brakes");

    const auto alphaAt = [&](float distance) {
        camera.Transform().SetPosition({0, 0, distance});
        // Gives the fade time to settle before the value is read.
        Advance(0.7s);
        return info.GetComponent<CanvasGroup>()->Alpha();
    };
    EXPECT_EQ(alphaAt(3), 1);
    EXPECT_EQ(alphaAt(0.3f), 0);
    EXPECT_EQ(alphaAt(6), 0.2f);
    actions.RequestSetVehicleInfoBoxedEnabled(false);
    EXPECT_EQ(alphaAt(3), 0);
}

}  // namespace
}  // namespace corvane
