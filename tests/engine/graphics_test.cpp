/*
 * Checks the rules of the graphics classes through their data, without comparing rendered
 * pictures: which meshes and picture files are refused, how materials are copied and cached, what
 * a camera captures and how text is measured. Scene objects hang under the fixture's Root(), and
 * Frames() lets the engine run on where a destruction has to take its course. Several tests make a
 * chain of changes to one object, so their steps cannot be reordered.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/canvas/text_layout.h"
#include "engine/graphics/cubemap.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/primitives.h"
#include "support/engine_fixture.h"
#include "support/files.h"

namespace corvane {
namespace {

using GraphicsTest = EngineTest;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Each damage breaks one rule of the quad with its four vertices: an index of 4 where 3 is the
// last, an index count that is no multiple of three, one UV too few, a submesh beyond the indices,
// and five blend shape deltas for four vertices. In 32 bits, 3 + 0xFFFFFFFF wraps round to 2, so a
// plain sum would make that submesh look small enough.
TEST_F(GraphicsTest, UnsoundMeshesTexturesAndReflectionMapsAreRefused) {
    const std::function<void(MeshData&)> damages[] = {
        [](MeshData& mesh) { mesh.Indices[2] = 4; }, [](MeshData& mesh) { mesh.Indices.pop_back(); },
        [](MeshData& mesh) { mesh.Uvs.pop_back(); }, [](MeshData& mesh) { mesh.SubMeshes = {{3, 0xFFFFFFFF}}; },
        [](MeshData& mesh) { mesh.BlendShape.PositionDeltas.resize(5); }};
    for (const auto& damage : damages) {
        // A new copy for each damage, so that a refusal is due to that damage alone.
        MeshData data = Primitives::Quad()->Data();
        damage(data);
        EXPECT_THROW(Mesh{data}, std::invalid_argument) << &damage - damages;
    }
    // Four pixels of four bytes need 16, so this is one byte short.
    EXPECT_THROW(Texture(2, 2, std::vector<std::uint8_t>(15)), std::invalid_argument);
    // The product of the two sides is 1, for which four bytes would be right, so the signs have to
    // be checked on their own.
    EXPECT_THROW(Texture(-1, -1, std::vector<std::uint8_t>(4)), std::invalid_argument);
    // Six is the number of levels from 32 down to 1, but each of them is empty.
    EXPECT_THROW(Cubemap({.Size = 32, .Levels = decltype(CubemapData::Levels)(6)}), std::invalid_argument);

    auto png = Texture(3, 2, Rgba8{1, 2, 3, 4}).EncodePng();
    EXPECT_EQ(Texture::Decode(png)->Pixel(2, 1), (Rgba8{1, 2, 3, 4}));
    auto emptyFirstData = png;
    // The PNG signature takes 8 bytes and the header chunk 25: length 4, name 4, content 13 and
    // checksum 4.
    constexpr std::size_t AfterHeader = 33;
    // A data chunk of length zero, with name and checksum, placed ahead of the real data.
    emptyFirstData.insert(emptyFirstData.begin() + AfterHeader,
                          {0, 0, 0, 0, 'I', 'D', 'A', 'T', 0x35, 0xAF, 0x06, 0x1E});
    EXPECT_THROW(Texture::Decode(emptyFirstData), std::invalid_argument);
    png.resize(png.size() / 2);
    EXPECT_THROW(Texture::Decode(png), std::invalid_argument);
}

TEST_F(GraphicsTest, ASmallPictureFileCannotClaimMuchMemory) {
    // Six MiB of pixels under a header that says otherwise.
    auto png = Texture(1536, 1024, Rgba8{}).EncodePng();
    const auto errorForSide = [&](int side) -> std::string {
        // PNG stores width and height as big-endian numbers that end at bytes 19 and 23. For 4097,
        // which is 0x1001, the last two bytes become 0x10 and 0x01.
        for (const int lowByte : {19, 23}) png[lowByte] = side & 0xFF, png[lowByte - 1] = side >> 8;
        try {
            Texture::Decode(png);
            return "none";
        } catch (const std::invalid_argument& error) {
            return error.what();
        }
    };
    // One pixel is claimed while the data unpacks to six MiB, so unpacking has to be bounded by
    // the header's size.
    EXPECT_THAT(errorForSide(1), testing::HasSubstr("damaged"));
    // The first side above the limit. The message shows that the size was the reason, not the
    // data.
    EXPECT_THAT(errorForSide(4097), testing::HasSubstr("more than 4096 x 4096"));
}

// Reads from the fuzzing corpus, so replacing a picture there changes these tests too.
std::vector<std::uint8_t> PictureFile(std::string_view name) {
    const std::string bytes = ContentOf(SourceFolder() / "tests/fuzz/corpus/picture" / name);
    return {bytes.begin(), bytes.end()};
}

TEST_F(GraphicsTest, JpegFilesAreReadTopRowFirstAndOpaque) {
    // JPEG is lossy, so a colour may be off by up to 4. Alpha is not stored in the file and must
    // match exactly.
    const auto isNear = [](Rgba8 pixel, Rgba8 expected) {
        const auto near = [](int got, int wanted) { return std::abs(got - wanted) <= 4; };
        return near(pixel.R, expected.R) && near(pixel.G, expected.G) && near(pixel.B, expected.B) &&
               pixel.A == expected.A;
    };
    for (const auto* name : {"red-over-blue.jpg", "red-over-blue-cmyk.jpg"}) {
        const auto picture = Texture::Decode(PictureFile(name));
        // An assertion that stops the test, because the pixels read below exist only in a picture
        // of this size.
        ASSERT_EQ(picture->Width(), 16) << name;
        ASSERT_EQ(picture->Height(), 16) << name;
        // Rows 2 and 13 lie well inside the upper and the lower half, away from the edge where
        // compression mixes the colours.
        EXPECT_TRUE(isNear(picture->Pixel(8, 2), {255, 0, 0, 255})) << name;
        EXPECT_TRUE(isNear(picture->Pixel(8, 13), {0, 0, 255, 255})) << name;
    }
}

TEST_F(GraphicsTest, DamagedOrEndlessJpegFilesAreRefused) {
    // Sixteen code lengths of 17 symbols each, where a table has room for 256.
    std::vector<std::uint8_t> tooManySymbols = {0xFF, 0xD8, 0xFF, 0xC4, 0x01, 0x23, 0x00};
    // The segment's length of 0x0123 is 291: 2 for itself, 1 for the table's id, 16 code lengths
    // and 16 * 17 = 272 symbols. It is consistent, so only the number of symbols is wrong.
    tooManySymbols.insert(tooManySymbols.end(), 16, 17);
    tooManySymbols.resize(tooManySymbols.size() + 16 * 17, 1);
    tooManySymbols.insert(tooManySymbols.end(), {0xFF, 0xD9});
    auto cutShort = PictureFile("test.jpg");
    cutShort.resize(700);
    const std::vector<std::uint8_t> files[] = {tooManySymbols, cutShort, PictureFile("marker-in-scan.jpg"),
                                               PictureFile("hundred-and-one-scans.jpg")};
    for (const auto& file : files) {
        EXPECT_THAT([&] { Texture::Decode(file); }, ThrowsMessage<std::invalid_argument>(HasSubstr("damaged")))
            << &file - files;
    }
}

TEST_F(GraphicsTest, PrefilteringAnEvenSkyNeitherAddsNorLosesLight) {
    // An 8 x 4 picture with a radiance of 2 in each of its three channels.
    const CubemapData data = Cubemap::Prefilter(8, 4, std::vector<float>(8 * 4 * 3, 2), 32);
    for (const auto& level : data.Levels) EXPECT_THAT(level, testing::Each(testing::AnyOf(180, 255)));
    // Term 0 is the part of the light that is equal in all directions and must keep the 2. The
    // other eight describe differences between directions, of which an even sky has none.
    for (std::size_t term = 0; term < 9; ++term) EXPECT_NEAR(data.Irradiance[term].g, term == 0 ? 2 : 0, 0.05);
}

TEST_F(GraphicsTest, ARendererCopiesItsMaterialOnceAndLetsItGoWithItself) {
    const auto shared = Material::Create(Shader::Get("Lit"));
    auto& renderer = Root().CreateChild("Part").AddComponent<MeshRenderer>(Primitives::Quad(), shared);
    // Counted before the first call of Material(), since that call makes the renderer's own copy.
    const auto before = Material::All().size();
    renderer.Material()->SetFloat("_Metallic", 1);
    // Were a copy made at each call, the value just set would be lost here.
    EXPECT_EQ(renderer.Material()->GetFloat("_Metallic"), 1);
    EXPECT_EQ(shared->GetFloat("_Metallic"), 0);
    EXPECT_EQ(Material::All().size(), before + 1);

    // The tween is still running on the copy when its owner goes, and must not keep it alive.
    renderer.Material()->TweenFloat("_Metallic", 0, 1s);
    renderer.Object().Destroy();
    Frames(2);
    EXPECT_EQ(Material::All().size(), before);
}

TEST_F(GraphicsTest, AMaterialIsReadByItsShadersProperties) {
    const auto read = [](std::string_view text) { return Material::FromJson(JsonDocument(text, {"m.json"}).Root()); };
    const auto glass = read(R"({"shader": "Glass", "properties": {"_BaseColor": "#FF000080"}})");
    // A change of shader must keep the colour that was read, whose last byte 0x80 is an alpha of
    // 128.
    glass->SetShader(Shader::Get("GlassTransition"));
    EXPECT_EQ(glass->GetColor("_BaseColor"), Color::FromBytes(255, 0, 0, 128));
    EXPECT_EQ(glass->GetFloat("_Surface"), 1);

    EXPECT_THAT([&] { read(R"({"shader": "Velvet"})"); }, ThrowsMessage<JsonError>(HasSubstr("Velvet")));
    EXPECT_THAT([&] { read(R"({"shader": "Glass", "properties": {"_Metallic": 1}})"); },
                ThrowsMessage<JsonError>(HasSubstr("_Metallic")));
    // The property exists, but a colour is given where it takes a number.
    EXPECT_THROW(read(R"({"shader": "Glass", "properties": {"_Smoothness": "#FFFFFF"}})"), JsonError);
}

// Cameras ask at every frame, so both answers are kept between changes; none of these may be missed.
TEST_F(GraphicsTest, AMaterialsVisibilityAndLookFollowEachChange) {
    const auto material = Material::Create(Shader::Get("LitTransition"));
    const auto picture = std::make_shared<Texture>(1, 1, Rgba8{});
    material->SetFloat("_AnimationRatio", 0.25f);
    material->SetFloat("_inTransitionMode", 1);
    // The mode's number alone does not start the transition. The keyword has to be enabled too,
    // after which the ratio decides.
    EXPECT_EQ(material->Visibility(), 1);

    material->EnableKeyword("_INTRANSITIONMODE_ON");
    EXPECT_EQ(material->Visibility(), 0.25f);
    material->SetFloat("_AnimationRatio", 0.5f);
    EXPECT_EQ(material->Visibility(), 0.5f);
    material->SetShader(Shader::Get("Lit"));
    material->SetFloat("_inTransitionMode", 0);
    EXPECT_EQ(material->Visibility(), 1);

    const auto look = material->LookRevision();
    // Asking must not count as a change, or nothing kept under this number could be used again.
    EXPECT_EQ(material->LookRevision(), look);
    material->SetTexture("_BaseMap", picture);
    const auto textured = material->LookRevision();
    EXPECT_GT(textured, look);
    // The material itself is not touched here, so its revision has to take in that of its
    // textures.
    picture->SetPixel(0, 0, Rgba8{255, 0, 0, 255});
    EXPECT_GT(material->LookRevision(), textured);

    const auto copy = material->Clone();
    // Changed after the cloning, so the copy must follow the shared picture and not a number taken
    // over from the original.
    picture->SetPixel(0, 0, Rgba8{});
    EXPECT_GE(copy->LookRevision(), picture->Revision());
}

TEST_F(GraphicsTest, AViewportRayLeadsBackToItsPoint) {
    auto& camera = Root().CreateChild("Camera").AddComponent<Camera>();
    // Turned by 90 degrees, the camera looks along x and its right side points towards smaller z.
    // A point right of and above the centre thus has a z below 3 and a y above 2.
    camera.Transform().SetPositionAndRotation({1, 2, 3}, FromEuler({0, 90, 0}));
    const Vector3 point = camera.ViewportPointToRay({0.8f, 0.9f}).At(5);
    EXPECT_LT(point.z, 3);
    EXPECT_GT(point.y, 2);
    EXPECT_LT(glm::distance(Vector2(camera.WorldToViewportPoint(point)), {0.8f, 0.9f}), 1e-4);
}

TEST_F(GraphicsTest, ACameraSeesEachChangeOfTheTreeInTheTreesOrder) {
    auto& camera = Root().CreateChild("Camera").AddComponent<Camera>();
    camera.Transform().SetPositionAndRotation({0, 0, -5}, {});
    // Hides layer 3, which the wheel enters and leaves below.
    camera.CullingMask = ~MaskOfLayer(3);
    const auto material = Material::Create(Shader::Get("Lit"));
    const auto addPart = [&](SceneObject& parent, const char* name) -> SceneObject& {
        auto& part = parent.CreateChild(name);
        part.AddComponent<MeshRenderer>(Primitives::Quad(), material);
        return part;
    };
    SceneObject& car = Root().CreateChild("Car");
    SceneObject& body = addPart(car, "Body");
    SceneObject& wheel = addPart(car, "Wheel");
    Light& sun = Root().CreateChild("Sun").AddComponent<Light>();
    // Differs from the lamp's 1, so the intensity in the text tells which light was chosen.
    sun.Intensity = 2;
    Light& lamp = Root().CreateChild("Lamp").AddComponent<Light>();
    const auto seen = [&] {
        const Frame frame = camera.Capture();
        std::string parts;
        for (const DrawItem& item : frame.Items) {
            for (SceneObject* part : {&body, &wheel}) {
                // A draw item carries no name, so its part is recognised by an equal matrix.
                if (Transform& place = part->Transform(); item.Model == place.LocalToWorld()) parts += part->Name();
            }
        }
        return parts + " lit " + (frame.Light ? std::to_string(frame.Light->Intensity) : "no");
    };
    // Without this both parts would have the same matrix, and each item would be noted under both
    // names.
    wheel.Transform().SetLocalPosition({1, 0, 0});
    EXPECT_EQ(seen(), "BodyWheel lit 2.000000");

    // Each change builds on those before it. Giving the body the parent it already has moves it to
    // the end, which turns "BodyWheel" into "WheelBody".
    const std::pair<std::function<void()>, std::string> changes[] = {
        {[&] { body.GetComponent<MeshRenderer>()->SetEnabled(false); }, "Wheel lit 2.000000"},
        {[&] { body.GetComponent<MeshRenderer>()->SetEnabled(true); }, "BodyWheel lit 2.000000"},
        {[&] { body.SetParent(car); }, "WheelBody lit 2.000000"},
        {[&] { wheel.SetLayer(3); }, "Body lit 2.000000"},
        {[&] { wheel.SetLayer(0); }, "WheelBody lit 2.000000"},
        {[&] { car.SetActive(false); }, " lit 2.000000"},
        {[&] { car.SetActive(true); }, "WheelBody lit 2.000000"},
        {[&] { sun.SetEnabled(false); }, "WheelBody lit 1.000000"},
        {[&] { lamp.Object().SetActive(false); }, "WheelBody lit no"},
        {[&] { sun.SetEnabled(true); }, "WheelBody lit 2.000000"},
        {[&] { wheel.GetComponent<MeshRenderer>()->Destroy(); }, "Body lit 2.000000"},
    };
    for (int step = 0; const auto& [change, expected] : changes) {
        change();
        ++step;
        EXPECT_EQ(seen(), expected) << "after change " << step;
    }
    // With the wheel's renderer gone, a part added after many captures must still be found: body
    // and mirror make two.
    Frames();
    addPart(body, "Mirror");
    EXPECT_EQ(camera.Capture().Items.size(), 2);
}

TEST_F(GraphicsTest, TextWrapsAtSpacesAndTakesTagsOnlyWhenAsked) {
    const auto sizeOf = [](std::string_view text, TextStyle style = {}) { return TextLayout(text, style).Size(); };
    const Vector2 word = sizeOf("Größe");
    // One and a half words of width hold one word per line. The spaces at the breaks must not add
    // to the width.
    EXPECT_EQ(sizeOf("Größe Größe Größe", {.WrapWidth = word.x * 1.5f}), word * Vector2(1, 3));
    // With no space to break at, the text has to be broken inside the word.
    EXPECT_LE(sizeOf("GrößeGrößeGröße", {.WrapWidth = word.x}).x, word.x);
    EXPECT_EQ(sizeOf("<color=#00FF00>Größe</color>", {.RichText = true}), word);
    EXPECT_GT(sizeOf("<color=#00FF00>Größe</color>").x, word.x);
    // The first byte is never valid in UTF-8, and the other two begin a character of three bytes.
    // Each of the two faults is shown as one "?".
    EXPECT_EQ(sizeOf("\xFF\xE2\x82"), sizeOf("??"));
}

}  // namespace
}  // namespace corvane
