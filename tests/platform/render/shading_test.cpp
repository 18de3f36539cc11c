/*
 * Checks the shaders by rendering simple shapes and comparing pixels or whole pictures, mostly
 * under a studio whose single bright panel shows where light is reflected from. A test sets the
 * reflection map and the material's parameters, takes a picture, changes one thing and takes the
 * next. Thresholds leave room for filtering and shading, and equality is asked for only where
 * nothing may change.
 */
#include "platform/render/render_fixture.h"

namespace corvane {
namespace {

using ShadingTest = RenderTest;

// Ratio 0 hides the surface and 1 shows it whole. The keyword is what switches the mode on:
// without it the ratio has no effect, even with the float still at 1.
void SetTransition(Material& material, float ratio) {
    material.EnableKeyword("_INTRANSITIONMODE_ON");
    material.SetFloat("_inTransitionMode", 1);
    material.SetFloat("_AnimationRatio", ratio);
}

TEST_F(ShadingTest, EveryShaderDrawsAndDissolves) {
    RenderSettings::Current().ReflectionMap = StudioLitFrom({0, 1, -1});
    MeshRenderer& ball = Add(Primitives::Sphere(0.9f, 8), "Unlit");
    for (const Shader& shader : Shader::All()) {
        // Shaders without a transition have nothing to dissolve, and the sky is no surface for the
        // ball.
        if (!shader.IsTransition || shader.Program == "sky") continue;
        SCOPED_TRACE(shader.Name);
        const auto material = Material::Create(shader);
        material->SetFloat("_FresnelEmission", 1);
        material->SetColor("_FPColorIn", Color::White());
        for (const auto& [name, value] : shader.Properties) {
            // The dissolve map keeps the shader's own default, while the other maps are made white
            // so that none of them darkens the ball.
            const bool isMap = std::holds_alternative<std::shared_ptr<Texture>>(value) && name != "_DissolveMap";
            if (isMap) material->SetTexture(name, Texture::White());
        }
        // The middle of the sphere's picture, where a flare is brightest, faces the camera.
        material->SetVector("_BaseMap_ST", {1, 1, -0.25f, 0});
        ball.SetSharedMaterial(material);
        SetTransition(*material, 0.99f);
        const double whole = Coverage(*Picture());
        // Without this a shader that draws nothing could not be told from one that fails to
        // dissolve.
        EXPECT_GT(whole, 0.01);
        SetTransition(*material, 0.08f);
        EXPECT_LT(Coverage(*Picture()), whole);
    }
}

TEST_F(ShadingTest, HalfTheRatioShowsHalfTheSurfaceButOnlyInTransitionMode) {
    // As high as a car.
    camera.OrthographicSize = 0.75f;
    camera.Transform().SetPosition({0, 0.75f, -2});
    // The view reaches from 0 to 1.5 in height and the quad from -2 to 2, so only the dissolve can
    // leave a pixel black.
    const auto paint = Add(Primitives::Quad({4, 4}), "CarPaint").Material();
    // The ends must be exact. In between, the share depends on the dissolve pattern, so half the
    // ratio may show 35 to 65 percent.
    for (const auto [ratio, least, most] : {std::tuple(0.f, 0., 0.), {0.5f, 0.35, 0.65}, {1.f, 1., 1.}}) {
        SetTransition(*paint, ratio);
        EXPECT_THAT(Coverage(*Picture()), testing::AllOf(testing::Ge(least), testing::Le(most))) << ratio;
    }
    SetTransition(*paint, 0.5f);
    paint->DisableKeyword("_INTRANSITIONMODE_ON");
    EXPECT_EQ(Coverage(*Picture()), 1);
}

TEST_F(ShadingTest, EveryPaintParameterShows) {
    RenderSettings::Current().ReflectionMap = StudioLitFrom({0.5f, 1, -1});
    MeshRenderer& ball = Add(Primitives::Sphere(0.9f), "CarPaint");
    const auto paint = ball.SharedMaterial();
    paint->SetColor("_BaseColor", {0.7f, 0.1f, 0.1f});
    // Far from the red of the base, so that turning on _HasCustomEdgeColor below makes a visible
    // difference.
    paint->SetColor("_EdgeColor", {0.1f, 0.1f, 0.7f});
    for (const auto [name, value] : {std::pair("_Metallic", 0.7f),
                                     {"_FresnelPower", 2},
                                     {"_EdgeBrightness", 0.6f},
                                     {"_BumpScale", 0.5f},
                                     {"_SparkleDensity", 300}}) {
        paint->SetFloat(name, value);
    }
    const auto reference = Picture();

    const std::pair<const char*, float> changes[] = {
        {"_FresnelPower", 6},       {"_EdgeBrightness", 2},
        {"_EdgeSaturation", 0},     {"_Metallic", 0},
        {"_SmoothnessMin", 0.9f},   {"_SmoothnessMax", 1},
        {"_SparkleDensity", 100},   {"_BumpScale", 0},
        {"_CoatMask", 0},           {"_CoatSmoothness", 0.4f},
        {"_HasCustomEdgeColor", 1}, {"_BaseColorAsEmissionRatio", 1},
        {"_FresnelEmission", 1},    {"_UseIndirectSpecularForBaseColor", 1}};
    for (const auto& [name, value] : changes) {
        // Each round starts from the shared paint again, so that one parameter is not measured on
        // top of the one before.
        ball.SetSharedMaterial(paint);
        ball.Material()->SetFloat(name, value);
        // The mean includes the black around the ball. Over 64 by 64 pixels of three channels, 0.3
        // is a total of about 3,700 steps.
        EXPECT_GT(Difference(*Picture(), *reference), 0.3) << name;
    }
}

TEST_F(ShadingTest, AMirrorShowsEachLightOnItsOwnSide) {
    const auto chrome = Add(Primitives::Sphere(0.9f), "Lit").Material();
    chrome->SetFloat("_Metallic", 1);
    chrome->SetFloat("_Roughness", 0);
    // The view is now as high as the ball, whose radius becomes 32 pixels. 0.71 of that is about
    // 22, which gives 54 and 9 around the centre. Rows count downwards, so the light from above
    // shows in row 9.
    camera.OrthographicSize = 0.9f;
    // A ball mirrors what lies at a right angle to the view at 0.71 of its radius.
    const std::pair<Vector3, glm::ivec2> places[] = {{{1, 0, 0}, {54, 32}},
                                                     {{-1, 0, 0}, {9, 32}},
                                                     {{0, 1, 0}, {32, 9}},
                                                     {{0, -1, 0}, {32, 54}},
                                                     {{0, 0, -1}, {32, 32}}};
    for (const auto& [light, litPlace] : places) {
        RenderSettings::Current().ReflectionMap = StudioLitFrom(light);
        const auto picture = Picture();
        for (const auto& [direction, place] : places) {
            // Checked for all 25 pairs: each light must be bright at its own place and leave the
            // other four dark.
            EXPECT_EQ(picture->Pixel(place.x, place.y).G > 220, place == litPlace) << place.x << ", " << place.y;
        }
    }
}

TEST_F(ShadingTest, TheReflectionMapChangesThePaintButNotTheStudio) {
    // Without a background colour the studio itself is drawn behind the ball.
    camera.BackgroundColor.reset();
    Add(Primitives::Plane(100), "Ground", {0, -0.5f, 0});
    Add(Primitives::Sphere(), "CarPaint").Material()->SetColor("_BaseColor", {0.5f, 0.1f, 0.1f});
    RenderSettings::Current().ReflectionMap = StudioLitFrom({0, 0, -1});
    const auto before = Picture();
    RenderSettings::Current().ReflectionMap = StudioLitFrom({0, 0, 1});
    const auto after = Picture();

    EXPECT_GT(before->Pixel(32, 32).R, after->Pixel(32, 32).R + 50);
    // Column 5 passes to the left of the ball, so nothing in it may depend on the reflection map,
    // not even by one step.
    for (int y = 0; y < Side; ++y) EXPECT_EQ(before->Pixel(5, y), after->Pixel(5, y)) << y;
}

TEST_F(ShadingTest, TheSkysTintAndExposureReachTheBackdropAndTheLight) {
    camera.BackgroundColor.reset();
    // The settings and this variable share one material, so the changes below reach the renderer
    // without setting it again.
    const auto sky = RenderSettings::Current().SkyMaterial = Material::Create(Shader::Get("Sky"));
    Add(Primitives::Sphere(), "Lit");
    const auto neutral = Picture();
    sky->SetFloat("_Exposure", 0.3f);
    sky->SetColor("_Tint", {1, 1, 0.5f});
    const auto dimAndWarm = Picture();
    // The corner shows the backdrop, and the middle shows the ball, which the sky lights. The tint
    // halves blue alone, so blue must fall below red in both.
    for (const int at : {2, 32}) {
        EXPECT_LT(dimAndWarm->Pixel(at, at).R, neutral->Pixel(at, at).R - 30);
        EXPECT_LT(dimAndWarm->Pixel(at, at).B, dimAndWarm->Pixel(at, at).R - 30);
    }
}

TEST_F(ShadingTest, ANormalMapTiltsTheSurfaceAsGltfDefines) {
    const auto material = Add(Primitives::Quad(), "Lit").Material();
    const auto litFrom = [&](Vector3 direction) {
        RenderSettings::Current().ReflectionMap = StudioLitFrom(direction);
        return Middle().G;
    };
    // A byte of 218 stands for 218 / 255 * 2 - 1, about 0.71, and 128 for about 0. This normal
    // therefore leans 45 degrees to the right; the next one, with red and green exchanged, leans
    // 45 degrees up.
    material->SetTexture("_BumpMap", std::make_shared<Texture>(1, 1, Rgba8{218, 128, 218, 255}));
    EXPECT_GT(litFrom({1, 0, 0}), litFrom({-1, 0, 0}) + 30);
    material->SetTexture("_BumpMap", std::make_shared<Texture>(1, 1, Rgba8{128, 218, 218, 255}));
    EXPECT_GT(litFrom({0, 1, 0}), litFrom({0, -1, 0}) + 30);
}

TEST_F(ShadingTest, WithAPaintKeyOnlyThatColourOfThePictureIsRepainted) {
    const Rgba8 green{0, 122, 41, 255}, white{255, 255, 255, 255};
    const auto livery = std::make_shared<Texture>(8, 1, green);
    for (int x = 4; x < 8; ++x) livery->SetPixel(x, 0, white);
    // Larger than the view of 2 units, so no edge shows. The pixel at a quarter of the width lies
    // 0.29 across the texture, in green texel 2, and the one at three quarters 0.71 across, in
    // white texel 5.
    const auto paint = Add(Primitives::Quad({2.4f, 2.4f}), "CarPaint").Material();
    paint->SetTexture("_BaseMap", livery);
    paint->SetColor("_PaintKey", Color::FromBytes(green.R, green.G, green.B));
    paint->SetColor("_BaseColor", {0.8f, 0, 0});

    const auto picture = Picture();
    const Rgba8 body = picture->Pixel(Side / 4, Side / 2), decal = picture->Pixel(3 * Side / 4, Side / 2);
    EXPECT_GT(body.R, body.G + 80);
    EXPECT_NEAR(decal.R, decal.G, 10);
    EXPECT_GT(decal.G, 120);
}

TEST_F(ShadingTest, AColourFadeIsDrawnOnItsWay) {
    const auto paint = Add(Primitives::Sphere(), "CarPaint").Material();
    paint->SetColor("_BaseColor", {0.8f, 0, 0});
    paint->TweenColor("_BaseColor", {0, 0, 0.8f}, 1.5s);
    // Reads the target without rendering, so it shows only what the camera drew by itself while
    // time advanced.
    const auto shown = [&] { return camera.TargetTexture->ReadPixels()->Pixel(32, 32); };

    // This is 0.3 of the fade's time, yet red and blue are already about even: the fade runs
    // faster at first than towards its end.
    Advance(0.45s);
    EXPECT_NEAR(shown().R, shown().B, 15);
    Advance(1.05s);
    EXPECT_GT(shown().B, shown().R + 80);
    const Rgba8 end = shown();
    // The fade's 1.5 seconds have passed, so more time must not change the picture.
    Advance(0.1s);
    EXPECT_EQ(shown(), end);
}

TEST_F(ShadingTest, TheFlipBookWipesFromOneColourToTheOther) {
    const auto strip = Add(Primitives::Quad({2.4f, 2.4f}), "FlipBook").Material();
    strip->SetColor("_FPColorOut", Color::White());
    for (const char* offset : {"_FPOverlayHOffset", "_FPOverlayVOffset"}) {
        // White covers everything at -1, half at 0 and nothing at 1. The tolerance of 0.06 lets
        // the boundary lie nearly four of the 64 columns or rows off.
        for (const auto [value, covered] : {std::pair(-1.f, 1.), {0.f, 0.5}, {1.f, 0.}}) {
            strip->SetFloat(offset, value);
            EXPECT_NEAR(Coverage(*Picture()), covered, 0.06) << offset;
        }
    }
}

}  // namespace
}  // namespace corvane
