#include "ui/overlays/frame_rate_overlay.h"

#include "ui/ui_fixture.h"

namespace corvane {
namespace {

using testing::ElementsAre;

class FrameRateOverlayTest : public UiTest {
protected:
    FrameRateOverlayTest() {
        Provide<FrameRateOverlay>(Root().CreateChild("Overlay").AddComponent<FrameRateOverlay>(layer));
        enabler.emplace();
        Show(true);
    }

    void Show(bool isShown) {
        actions.RequestSetUiDisplayFrameRateOverlay(isShown);
        Frames();
    }

    void Hitch() {
        time.Advance(100ms);
        engine.RunFrame();
    }

    std::vector<std::string> Figures() {
        std::vector<std::string> texts;
        for (const auto* label : layer[0].Children()) texts.push_back(dynamic_cast<const Label&>(*label).Text());
        return texts;
    }

    ControlLayer layer;
    std::optional<FrameRateOverlayEnabler> enabler;
};

TEST_F(FrameRateOverlayTest, CountsSlotsNotYetWrittenAsFramesOfNoTimeAndKeepsItsFramesWhileHidden) {
    Frames(3);
    const auto early = Figures();
    EXPECT_GT(std::stoi(early[0]), 600);
    EXPECT_THAT(std::vector(early.begin() + 1, early.end()), ElementsAre("Min\n60", "Max\n1", "0", "0"));

    Frames(100);
    EXPECT_THAT(Figures(), ElementsAre("60", "Min\n60", "Max\n60", "60", "60"));
    Show(false);
    EXPECT_FALSE(layer[0].IsActiveSelf());
    Hitch();
    Show(true);
    Frames();
    EXPECT_TRUE(layer[0].IsActiveSelf());
    EXPECT_THAT(Figures(), ElementsAre("60", "Min\n60", "Max\n60", "60", "60"));
}

TEST_F(FrameRateOverlayTest, AHitchLeavesTheExtremesSoonAndTheLowsLate) {
    Frames(1200);
    Hitch();
    EXPECT_THAT(Figures(), ElementsAre("57", "Min\n10", "Max\n60", "40", "10"));
    Frames(100);
    EXPECT_THAT(Figures(), ElementsAre("60", "Min\n60", "Max\n60", "40", "10"));
    Frames(900);
    EXPECT_THAT(Figures(), ElementsAre("60", "Min\n60", "Max\n60", "60", "60"));
}

}  // namespace
}  // namespace corvane
