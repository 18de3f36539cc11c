/*
 * Feeds the overlay frames of known length and compares the figures that it shows. Frames adds
 * regular frames at 60 per second, Hitch one slow frame, and the request for the display setting
 * shows or hides the overlay through its enabler.
 */
#include "ui/overlays/frame_rate_overlay.h"

#include "ui/ui_fixture.h"

namespace corvane {
namespace {

using testing::ElementsAre;

class FrameRateOverlayTest : public UiTest {
protected:
    FrameRateOverlayTest() {
        // The overlay is provided before the enabler is built, which is why the enabler is
        // optional and created here.
        Provide<FrameRateOverlay>(overlay);
        enabler.emplace();
        Show(true);
    }

    void Show(bool isShown) {
        actions.RequestSetUiDisplayFrameRateOverlay(isShown);
        Frames();
    }

    void Hitch() {
        // One frame of 100 ms, which is 10 frames per second.
        time.Advance(100ms);
        engine.RunFrame();
    }

    std::vector<std::string> Figures() {
        std::vector<std::string> texts;
        for (const auto* label : layer[0].Children()) texts.push_back(dynamic_cast<const Label&>(*label).Text());
        return texts;
    }

    ControlLayer layer;
    FrameRateOverlay& overlay = Root().CreateChild("Overlay").AddComponent<FrameRateOverlay>(layer);
    std::optional<FrameRateOverlayEnabler> enabler;
};

TEST_F(FrameRateOverlayTest, CountsOnlyMeasuredFramesAndKeepsThemWhileHidden) {
    Frames(3);
    // A frame run twice in one instant takes no time, and is no measurement.
    engine.RunFrame();
    // The lows stay at 0 until enough frames are measured; about a hundred more fill them in.
    EXPECT_THAT(Figures(), ElementsAre("60", "Min\n60", "Max\n60", "0", "0"));

    Frames(100);
    EXPECT_THAT(Figures(), ElementsAre("60", "Min\n60", "Max\n60", "60", "60"));
    Show(false);
    EXPECT_FALSE(layer[0].IsActiveSelf());
    // Happens while hidden, so the figures after showing again must not contain a 10.
    Hitch();
    Show(true);
    Frames();
    EXPECT_TRUE(layer[0].IsActiveSelf());
    EXPECT_THAT(Figures(), ElementsAre("60", "Min\n60", "Max\n60", "60", "60"));
}

TEST_F(FrameRateOverlayTest, AHitchLeavesTheExtremesSoonAndTheLowsLate) {
    Frames(1200);
    Hitch();
    // Fits an average over 100 frames, 100 / (99/60 + 0.1) = 57, and lows over 1000: the ten
    // slowest take 9/60 + 0.1 = 0.25 s, which gives 40, and the slowest alone gives 10.
    EXPECT_THAT(Figures(), ElementsAre("57", "Min\n10", "Max\n60", "40", "10"));
    Frames(100);
    EXPECT_THAT(Figures(), ElementsAre("60", "Min\n60", "Max\n60", "40", "10"));
    Frames(900);
    EXPECT_THAT(Figures(), ElementsAre("60", "Min\n60", "Max\n60", "60", "60"));
}

TEST_F(FrameRateOverlayTest, AReportOfSlowFramesRightAfterItAppearsHasItsMaximumAboveItsMinimum) {
    auto report = FpsData::InstantiateCumulative();
    EXPECT_EQ(report.ToString(), "'Min FPS':   1.0,'Max FPS':   1.0, '1% Low FPS':   0.0, '0.1% Low FPS':   0.0");
    // Nothing is measured yet. The initial 1.0 must not survive as the minimum, which would hide
    // the 3.0 that follows.
    report.Cumulate(overlay.GetFpsData());
    for (const Seconds frame : {Seconds(1.0 / 3), Seconds(0.25), Seconds(0.2)}) {
        time.Advance(frame);
        engine.RunFrame();
        report.Cumulate(overlay.GetFpsData());
    }
    EXPECT_EQ(report.ToString(), "'Min FPS':   3.0,'Max FPS':   5.0, '1% Low FPS':   0.0, '0.1% Low FPS':   0.0");
    EXPECT_THAT(Figures(), ElementsAre("4", "Min\n3", "Max\n5", "0", "0"));
}

}  // namespace
}  // namespace corvane
