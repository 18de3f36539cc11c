/*
 * Checks what a camera draws by the pixels of small pictures, and when it draws by counting. Tests
 * build a scene, change it and call Picture, which renders at once, or run Frames where the
 * camera's own decision to draw matters. The pixel positions follow from the fixture's 64-pixel
 * target and from the view set in the constructor below.
 */
#include "engine/graphics/canvas/canvas_image.h"
#include "engine/graphics/canvas/canvas_text.h"
#include "engine/graphics/visual_effect.h"
#include "platform/render/render_fixture.h"

namespace corvane {
namespace {

constexpr Rgba8 Black{0, 0, 0, 255}, Red{255, 0, 0, 255}, White{255, 255, 255, 255};

class CameraTest : public RenderTest {
protected:
    // Half the height of the view, so 64 pixels span two units. A unit quad covers 32 by 32 of
    // them, a quarter of the picture.
    CameraTest() { camera.OrthographicSize = 1; }

    int DrawsWithin(int frames) {
        int draws = 0;
        // Declared after the counter, so it ends first: the callback holds a reference to that
        // local and must not outlive the call.
        const LifetimeSource counting;
        camera.TargetTexture->OnDrawn().Subscribe(counting.Get(), [&] { ++draws; });
        Frames(frames);
        return draws;
    }

    // Counts channels strictly between 20 and 200 and divides by three, as a grey pixel has three
    // of them. Opaque alpha, 255, falls outside. Over a red background only green and blue lie in
    // between, so a soft pixel there counts as two thirds.
    static int SoftPixels(const Texture& picture) {
        return int(std::ranges::count_if(picture.Pixels(), [](int value) { return value > 20 && value < 200; })) / 3;
    }
};

TEST_F(CameraTest, PicturesAreUprightAndUnmirroredAtEveryQuality) {
    const auto texture = std::make_shared<Texture>(8, 8, White);
    // Reddens columns 0 to 3 of rows 0 to 3, one corner of the texture, so that a flip in either
    // direction moves the red elsewhere.
    for (int i = 0; i < 16; ++i) texture->SetPixel(i % 4, i / 4, Red);
    Add(Primitives::Quad(), "Unlit", {0.5f, 0.5f, 0}).Material()->SetTexture("_BaseMap", texture);

    // The three bits of the number switch multisampling, HDR and the upscaler, which gives all
    // eight combinations: 5 is four samples and the upscaler without HDR.
    for (int quality = 0; quality < 8; ++quality) {
        SCOPED_TRACE(quality);
        RenderSettings::Current().MsaaSampleCount = quality & 1 ? 4 : 1;
        RenderSettings::Current().SupportsHdr = quality & 2;
        camera.UseUpscaler = quality & 4;
        const auto picture = Picture();
        // The quad fills columns 32 to 63 of the upper half. This pixel is a quarter of the way in
        // from its left and top, in the red corner; the next one is three quarters in, in the
        // white.
        EXPECT_GT(picture->Pixel(40, 8).R, picture->Pixel(40, 8).G + 200);
        EXPECT_GT(picture->Pixel(56, 24).G, 220);
        EXPECT_NEAR(Coverage(*picture), 0.25, 0.04);
    }
}

TEST_F(CameraTest, ShowsOnlyTheFrontsOfActiveObjectsOnItsLayers) {
    MeshRenderer& quad = Add(Primitives::Quad(), "Unlit");
    quad.Transform().SetLocalScale({-1, 1, 1});
    EXPECT_EQ(Middle(), White) << "a mirrored object keeps its front";
    EXPECT_EQ(camera.Counters().Triangles, 2);
    EXPECT_EQ(camera.Counters().DrawCalls, 1);

    quad.Object().SetLayer(31);
    camera.CullingMask = ~MaskOfLayer(31);
    EXPECT_EQ(Middle(), Black);
    // The layer is let through again, so the black that follows can only come from the quad's
    // turned back.
    camera.CullingMask = MaskOfLayer(31);
    quad.Transform().SetLocalEulerAngles({0, 180, 0});
    EXPECT_EQ(Middle(), Black);
    quad.Material()->SetFloat("_Cull", 0);
    EXPECT_EQ(Middle(), White);
    quad.Object().SetActive(false);
    EXPECT_EQ(Middle(), Black);
}

// The nearer, half-transparent red quad is added first and the opaque blue one behind it second.
// Drawn in the order of adding, blue would cover the red; sorted by depth, red blends over it and
// each gives half of 255.
TEST_F(CameraTest, BlendsTransparentSurfacesFromFarToNear) {
    for (const auto& [z, color] : {std::pair(0.f, Color{1, 0, 0, 0.5f}), {1.f, Color{0, 0, 1, 1}}}) {
        const auto material = Add(Primitives::Quad(), "Unlit", {0, 0, z}).Material();
        material->SetFloat("_Surface", 1);
        material->SetColor("_BaseColor", color);
    }
    EXPECT_NEAR(Middle().R, 128, 2);
    EXPECT_NEAR(Middle().B, 128, 2);
}

TEST_F(CameraTest, MovesVerticesByTheBlendShape) {
    MeshData data = Primitives::Quad()->Data();
    // Deltas equal to the positions double the quad at full weight. At 50 it grows by half, to 1.5
    // units of the 2 in view, which is 0.75 of each side.
    data.BlendShape.PositionDeltas = data.Positions;
    MeshRenderer& quad = Add(std::make_shared<Mesh>(data), "Unlit");
    quad.SetBlendShapeWeight(50);
    EXPECT_NEAR(Coverage(*Picture()), 0.75 * 0.75, 0.01);
}

TEST_F(CameraTest, MultisamplingAndTemporalPassesSoftenEdges) {
    Add(Primitives::Quad(), "Unlit").Transform().SetLocalEulerAngles({0, 0, 20});
    EXPECT_EQ(SoftPixels(*Picture()), 0);
    RenderSettings::Current().MsaaSampleCount = 4;
    EXPECT_GT(SoftPixels(*Picture()), 60);
    // The sample count stays at 4, so with multisampling refused by the camera the soft edges must
    // come from the temporal pass.
    camera.AllowMsaa = false;
    camera.AntiAliasing = AntiAliasing::Temporal;
    EXPECT_GT(SoftPixels(*Picture()), 60);
}

TEST_F(CameraTest, AChangingPictureHasItsEdgesFilteredWhereverTheyAre) {
    camera.AntiAliasing = AntiAliasing::Temporal;
    Add(Primitives::Quad({0.5f, 0.5f}), "Unlit", {0.5f, 0.5f, 0}).Transform().SetLocalEulerAngles({0, 0, 20});
    camera.BackgroundColor = Color{1, 0, 0};
    Frames();
    // Read directly, since Picture would render once more and give the temporal pass another frame
    // to work with.
    const auto picture = camera.TargetTexture->ReadPixels();
    EXPECT_GT(SoftPixels(*picture), 15);
    EXPECT_EQ(picture->Pixel(5, 60), Red);
}

TEST_F(CameraTest, DrawsOnlyWhenWhatItSeesHasChanged) {
    MeshRenderer& seen = Add(Primitives::Quad(), "Unlit");
    MeshRenderer& unseen = Add(Primitives::Quad(), "Unlit", {9, 0, 0});
    const auto video = std::make_shared<Texture>(1, 1, White);
    seen.Material()->SetTexture("_BaseMap", video);
    EXPECT_EQ(DrawsWithin(5), 1);

    // Neither a change to an object outside the view, which ends at 1 while this one is at 9, nor
    // setting the texture that is already set may cause a draw.
    unseen.Material()->SetColor("_BaseColor", Color::Black());
    seen.Material()->SetTexture("_BaseMap", video);
    EXPECT_EQ(DrawsWithin(5), 0);

    // Each change must cause exactly one draw. Destroying the object comes last because the other
    // changes still use it.
    const std::function<void()> changes[] = {[&] { seen.Transform().SetPosition({0.1f, 0, 0}); },
                                             [&] { camera.Transform().SetPosition({0, 0.1f, -2}); },
                                             [&] { video->SetPixel(0, 0, Red); },
                                             [&] { camera.TargetTexture->Resize(32, 32); },
                                             [&] { seen.Material()->SetFloat("_Cull", 0); },
                                             [&] { seen.Object().Destroy(); }};
    for (const auto& change : changes) {
        change();
        EXPECT_EQ(DrawsWithin(3), 1) << &change - changes;
    }

    camera.AntiAliasing = AntiAliasing::Temporal;
    camera.TargetTexture->SetPaused(true);
    EXPECT_EQ(DrawsWithin(3), 0);
    camera.TargetTexture->SetPaused(false);
    // With temporal antialiasing a still scene is drawn eight times, and then drawing stops again.
    EXPECT_EQ(DrawsWithin(30), 8);
    EXPECT_EQ(DrawsWithin(30), 0);
}

TEST_F(CameraTest, WhatWasPreparedAheadIsUploadedOnceAndDrawnAsItIsNow) {
    const auto mesh = Primitives::Quad();
    const auto picture = std::make_shared<Texture>(1, 1, Red);
    // True means that something had to be uploaded, so a second call without a change in between
    // returns false.
    EXPECT_TRUE(renderer.Prepare(*mesh));
    EXPECT_TRUE(renderer.Prepare(*picture));
    EXPECT_FALSE(renderer.Prepare(*mesh));
    EXPECT_FALSE(renderer.Prepare(*picture));
    EXPECT_FALSE(renderer.Prepare(*camera.TargetTexture));

    // A change after the upload still reaches the screen.
    picture->SetPixel(0, 0, White);
    EXPECT_TRUE(renderer.Prepare(*picture));
    // The prepared copy is now white while the texture is red. The picture shows whether drawing
    // notices that.
    picture->SetPixel(0, 0, Red);
    Add(mesh, "Unlit").Material()->SetTexture("_BaseMap", picture);
    Frames();
    EXPECT_EQ(Middle(), Red);
}

TEST_F(CameraTest, CanvasesShowFilledImagesAndTextThroughTheirGroups) {
    SceneObject& holder = Root().CreateChild("Holder");
    auto& group = holder.AddComponent<CanvasGroup>();
    SceneObject& canvas = holder.CreateChild("Canvas");
    canvas.AddComponent<Canvas>();
    // At this scale the image fills the view, so the share that is filled is also the share of the
    // picture covered.
    canvas.Transform().SetLocalScale(Vector3(0.02f));
    auto& image = canvas.CreateChild("Image").AddComponent<CanvasImage>();
    image.FillAmount = 0.25f;
    EXPECT_NEAR(Coverage(*Picture()), 0.25, 0.02);
    EXPECT_EQ(Picture()->Pixel(8, 32), White);
    // The group sits on the canvas's parent, so its alpha has to reach down through the canvas to
    // the image.
    group.SetAlpha(0.5f);
    EXPECT_NEAR(Picture()->Pixel(8, 32).R, 128, 2);

    group.SetAlpha(1);
    image.FillAmount = 1;
    auto& text = canvas.CreateChild("Text").AddComponent<CanvasText>();
    text.Text = "<color=#FF0000>I</color>";
    text.RichText = true;
    text.FontSize = 100;
    EXPECT_EQ(Middle(), Red);
    text.Text = " ";
    EXPECT_EQ(Middle(), White);
}

TEST_F(CameraTest, StoppedParticlesFinishTheirLivesAndNoMoreFollow) {
    auto& effect = Root().CreateChild("Sparks").AddComponent<VisualEffect>();
    // Keeps the camera from drawing by itself while time advances; Picture still renders on
    // request.
    camera.SetEnabled(false);
    Advance(0.5s);
    effect.Stop();
    Advance(0.2s);
    EXPECT_GT(Coverage(*Picture()), 0);
    Advance(1.3s);
    EXPECT_EQ(Coverage(*Picture()), 0);

    effect.Play();
    Advance(2s);
    EXPECT_GT(Coverage(*Picture()), 0) << "the second burst";
    effect.SetFloat("_AnimationRatio", 0);
    EXPECT_EQ(Coverage(*Picture()), 0);
}

}  // namespace
}  // namespace corvane
