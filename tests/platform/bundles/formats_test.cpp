/*
 * Checks the stored formats from both sides: what the encoders write comes back intact, and
 * damaged or unsound data ends in an exception. Bundles pass through Bundle::Parse and
 * DecodedBundle, catalogues through Catalog::Parse, and packages through Installer::Create, Verify
 * and Extract. Most failing cases start from valid data and spoil one thing, so that the error can
 * be traced to it.
 */
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/scene_template.h"
#include "platform/bundles/asset_codecs.h"
#include "platform/bundles/asset_string_util.h"
#include "platform/bundles/bundle_samples.h"
#include "platform/bundles/byte_codec.h"
#include "platform/bundles/catalog.h"
#include "platform/bundles/crypto.h"
#include "platform/bundles/decoded_bundle.h"
#include "platform/bundles/installer.h"
#include "support/engine_fixture.h"
#include "support/files.h"

namespace corvane {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using BundleTest = EngineTest;

// Goes all the way from parsing to a validated template, so that damage shows at whichever step
// notices it. The bytes must hold a template named "car".
void LoadCar(const std::string& bytes) {
    DecodedBundle(Bundle::Parse(bytes)).Get<SceneTemplate>("car")->Validate();
}

TEST_F(BundleTest, TemplateComesBackWithItsMeshMaterialAndTexture) {
    // The decoded bundle is a temporary and gone after this line, so the template has to keep its
    // mesh, material and texture alive.
    const auto car = DecodedBundle(Bundle::Parse(SampleBundle("car"))).Get<SceneTemplate>("car");

    const auto* renderer = car->Instantiate(Root()).GetComponentInChildren<MeshRenderer>();
    EXPECT_EQ(renderer->Mesh()->Data().Positions.at(1), Vector3(0, 1, 0));
    const auto picture = renderer->SharedMaterial()->GetTexture("_BaseMap");
    // PNG is lossless, so the colour must come back exactly.
    EXPECT_EQ(picture->Pixel(1, 1), (Rgba8{9, 8, 7, 255}));
    EXPECT_EQ(picture->Options().Wrap, TextureWrap::Clamp);
}

TEST_F(BundleTest, DamageAnywhereIsAnError) {
    const std::string sound = SampleBundle("car");
    // The cube map's pixels make up most of it, so every byte is tried only at both ends.
    for (std::size_t at = 0; at < sound.size(); at += at < 600 || at + 400 > sound.size() ? 1 : 97) {
        std::string flipped = sound;
        // Flipping a bit changes the byte whatever its value was.
        flipped[at] ^= 0x40;
        EXPECT_THROW(LoadCar(flipped), BundleError) << "flipped at " << at;
        // The first cut leaves nothing at all, and the longest lacks just the last byte.
        EXPECT_THROW(LoadCar(sound.substr(0, at)), BundleError) << "cut at " << at;
    }
    // Bytes after the end count as damage too.
    EXPECT_THROW(LoadCar(sound + 'x'), BundleError);
}

TEST_F(BundleTest, WellFormedContainerWithUnsoundAssetIsAnError) {
    const std::vector<Vector3> corners{{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    const std::vector<Vector3> endless{{0, 0, 0}, {0, NAN, 0}, {1, 0, 0}};
    // With three corners the highest valid index is 2. The submesh start is chosen to overflow:
    // 0xFFFFFFFF + 3 is 2 in 32 bits, which would seem to fit into three indices. The other meshes
    // have one UV for three positions, and a coordinate that is not a number.
    const std::pair<AssetKind, std::string> cases[]{
        {AssetKind::Mesh, AssetCodecs::EncodeMesh({.Positions = corners, .Indices = {0, 1, 3}})},
        {AssetKind::Mesh,
         AssetCodecs::EncodeMesh({.Positions = corners, .Indices = {0, 1, 2}, .SubMeshes = {{0xFFFFFFFF, 3}}})},
        {AssetKind::Mesh, AssetCodecs::EncodeMesh({.Positions = corners, .Uvs = {{0, 0}}, .Indices = {0, 1, 2}})},
        {AssetKind::Mesh, AssetCodecs::EncodeMesh({.Positions = endless, .Indices = {0, 1, 2}})},
        {AssetKind::Texture, AssetCodecs::EncodeTexture("no picture", TextureWrap::Repeat)},
        {AssetKind::CubeMap, AssetCodecs::EncodeCubemap({.Size = 64, .Levels = decltype(CubemapData::Levels)(6)})},
        {AssetKind::Material, R"({"shader": "Lit", "properties": {"_BaseMap": "missing"}})"},
        {AssetKind::Material, R"({"shader": "Lit", "properties": {"_BaseMap": "asset"}})"},
        {AssetKind::Template, R"({"assets": ["asset"], "root": {"name": "Circle"}})"},
        {AssetKind::Template, std::string(100'000, '[')},
    };
    // Each case is stored as "asset", so the second material and the first template refer to
    // themselves. A cube map of size 64 needs seven levels down to 1, not six empty ones. The long
    // run of brackets would exhaust the stack of a parser that recurses without a limit.
    for (const auto& [kind, data] : cases) {
        BundleWriter writer;
        writer.Add("asset", kind, data);
        // Asks for the common base type, so one call serves every kind.
        EXPECT_THROW(DecodedBundle(Bundle::Parse(writer.Finish())).Get<Asset>("asset"), BundleError)
            << data.substr(0, 70);
    }
}

TEST(CatalogTest, NamesThatCouldLeaveTheCacheFolderAreRefused) {
    const std::string hash = Crypto::Hash("");
    // ToJson writes these entries as they are, and the refusal comes from Parse. The hash is held
    // to the same rule as the name, as the fourth row shows, and a negative size is refused too.
    for (const CatalogBundle& bundle : std::vector<CatalogBundle>{{"../config.ini", hash, 1},
                                                                  {"/etc/passwd", hash, 1},
                                                                  {"..", hash, 1},
                                                                  {"a.bundle", "../x", 1},
                                                                  {"a.bundle", hash, -1}})
        EXPECT_THROW(Catalog::Parse(Catalog{{bundle}}.ToJson(), "catalog"), JsonError) << bundle.Name;
}

TEST(AssetStringUtilTest, GroupNameLosesBlanksAccentsAndCapitals) {
    // The blanks and the tab vanish, Ü becomes u and é becomes e, which leaves "modelu5e" after
    // the prefix.
    EXPECT_EQ(AssetStringUtil::VehicleGroupName("Model Ü\t5 é"), "vehicle-modelu5e");
    EXPECT_EQ(AssetStringUtil::CleanFormat("  "), "");
}

class InstallerTest : public testing::Test {
protected:
    InstallerTest() { PutFile(folder / "package/settings/ui.json", "{}"); }

    std::filesystem::path Save(std::string_view bytes) {
        PutFile(folder / "corvane.apk", bytes);
        return folder / "corvane.apk";
    }
    // Each call overwrites the package of the one before and checks it against the public half of
    // the fixture's key.
    void Verify(std::string_view bytes) { Installer::Verify(Save(bytes), "headset", Crypto::PublicKeyOf(key)); }

    TempFolder folder;
    std::string key = Crypto::RandomHex(Crypto::SigningKeySize);
};

TEST_F(InstallerTest, OnlyThisApplicationsUnalteredPackageWithOurSignaturePasses) {
    const std::string genuine = Installer::Create(folder / "package", "headset", key);
    // The unaltered package has to pass first, or the failures below would say nothing.
    Verify(genuine);
    Installer::Extract(Save(genuine), folder / "installed");
    EXPECT_EQ(ContentOf(folder / "installed/settings/ui.json"), "{}");

    // The package is small enough to try every byte, those of the signature and the application
    // name included.
    for (std::size_t at = 0; at < genuine.size(); ++at) {
        std::string altered = genuine;
        altered[at] ^= 1;
        EXPECT_THROW(Verify(altered), BundleError) << at;
    }
    // The same content, signed with another key than the one it is checked against.
    EXPECT_THAT([&] { Verify(Installer::Create(folder / "package", "headset", Crypto::RandomHex(32))); },
                ThrowsMessage<BundleError>(HasSubstr("not signed")));
    // Here the signature is right and only the application differs, so the message must name that
    // reason.
    EXPECT_THAT([&] { Verify(Installer::Create(folder / "package", "other", key)); },
                ThrowsMessage<BundleError>(HasSubstr("another application")));
    EXPECT_THROW(Installer::Verify(Save(genuine), "headset", ""), BundleError);
}

TEST_F(InstallerTest, FilesStayInsideThePackage) {
    // Put together by hand, because Create packs a folder, and no file in a folder can have such a
    // name. The layout is a mark, room for the signature, the application's name as a block, and
    // then a finished bundle.
    BundleWriter files;
    files.Add("../escaped", AssetKind::File, "x");
    ByteEncoder installer;
    installer.WriteRaw("CVINSTL1" + std::string(Crypto::SignatureSize, '\0'));
    installer.WriteBlock("headset");
    installer.WriteRaw(files.Finish());

    EXPECT_THAT([&] { Installer::Extract(Save(installer.Take()), folder / "installed"); },
                ThrowsMessage<BundleError>(HasSubstr("outside the package")));
    // From "installed" the name would lead to this path, so nothing may have been written there
    // before the error.
    EXPECT_FALSE(exists(folder / "escaped"));
}

}  // namespace
}  // namespace corvane
