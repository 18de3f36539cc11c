/*
 * Packs small shows with Pack, unpacks the result as a device would and checks the loaded
 * settings, bundles and spawned objects. PackerTest writes a show of one triangle, one vehicle and
 * one domain into a temporary folder, and each test edits those files before packing.
 * SampleVehicleTest swaps in a full-sized generated car to test the packer's advice on models.
 * Wrong sources are described as tables of one edit and the text it must cause, either thrown as
 * an error or returned among the notes. PackAndImport must have run before anything is read from
 * the hosted folder.
 */
#include "pack/packer.h"

#include <fmt/format.h>

#include "core/archives/zip_utility.h"
#include "engine/assets/audio_clip.h"
#include "engine/graphics/cubemap.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_references.h"
#include "engine/scene/scene_template.h"
#include "model/localization/text_localization_resolver.h"
#include "model/settings/application_settings.h"
#include "pack/secrets.h"
#include "platform/bundles/built_in_assets.h"
#include "platform/bundles/crypto.h"
#include "platform/bundles/decoded_bundle.h"
#include "platform/bundles/installer.h"
#include "presentation/presentation_components.h"
#include "presentation/triggers/trigger_provider.h"
#include "presentation/vehicle/vehicle_data_provider.h"
#include "sample/designs/designs.h"
#include "sample/gltf_writer.h"
#include "sample/imaging/graphics.h"
#include "sample/imaging/image.h"
#include "sample/vehicle/assemblies.h"
#include "support/engine_fixture.h"
#include "support/files.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::StrEq;

// One triangle that faces +Z, used by both primitives of the body. The door hangs on glTF's +X, the car's left.
constexpr std::string_view Gltf = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0, 2]}],
  "nodes": [{"name": "Body", "mesh": 0, "children": [1]},
            {"name": "Door", "translation": [1, 0, 2], "rotation": [0, 0.70710678, 0, 0.70710678]},
            {"name": "Backdrop", "mesh": 1}],
  "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "TEXCOORD_0": 1}, "material": 0, "targets": [{"POSITION": 0}]},
                             {"attributes": {"POSITION": 0}, "material": 1}]},
             {"primitives": [{"attributes": {"POSITION": 0}}]}],
  "materials": [{"name": "Paint", "pbrMetallicRoughness": {"baseColorTexture": {"index": 0}}},
                {"name": "Rubber", "pbrMetallicRoughness": {"baseColorFactor": [0.214, 0, 0, 1]}}],
  "textures": [{"source": 0}], "images": [{"uri": "icon.png"}],
  "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
                {"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC2"}],
  "bufferViews": [{"buffer": 0, "byteLength": 36}], "buffers": [{"uri": "car.bin", "byteLength": 36}]})";
// Nine floats make the 36 bytes that the glTF declares. They serve three times over: as positions,
// as the offsets of the morph target and, read two at a time, as texture coordinates. The second
// corner, (1, 0, 0), is the one that shows whether the x axis was mirrored.
constexpr float Corners[]{0, 0, 0, 1, 0, 0, 0, 1, 0};

// Paths are relative to the file that holds them unless they start with a slash, which means the
// show's folder; "icon.png" and "/car/icon.png" are thus the same picture. The node "Backdrop" is
// removed from this car, although the spot hung on the door still borrows its mesh from the file.
constexpr std::string_view Vehicle = R"({"vehicleId": "Coupé 1", "icon": "icon.png", "model": "car.gltf",
  "paint": [["Paint"]], "materials": {"Paint": {"properties": {"_PaintKey": "#00000000"}}},
  "availableModelVariants": [{"vehicleModelVariantId": "base", "icon": "/car/icon.png"}],
  "vehicleExteriorMaterials": [{"colorId": "red", "materialSettingsList": [{"baseColor": "#FF0000"}]},
                               {"colorId": "wrap", "materialSettingsList": [{"baseMap": "icon.png"}]}],
  "dimensions": [{"length": 4000, "width": 1800, "height": 1400, "frontAxleTransform": "Door"}],
  "triggers": [{"id": "door", "triggerType": "Toggle", "objectToToggle": "Door"}],
  "nodes": {"Backdrop": {"remove": true},
            "Door": {"children": [{"name": "Spot", "template": "/parts/spot.json", "scale": 2}]}}})";

// One component with each kind of reference: an object by name, a sound and a nested template by
// path, a material of this same file by the prefix "material:", and a film. The film has to be
// among the videoClipPaths of the show's domain.
constexpr std::string_view Spot = R"({"materials": {"Glow": {"shader": "Lamp"}},
  "children": [{"name": "Dot", "mesh": "/car/car.gltf#Backdrop", "material": "Glow"}],
  "components": [{"type": "Probe", "target": "Dot", "sound": "beep.wav", "look": "material:Glow",
                  "spawns": "/parts/floor.json", "video": "film.mp4"}]})";

// The domain's id also names its archive, archives/first.zip, and its version file, first.json.
// Tests that change the id or drop the domain cannot use PackAndImport.
constexpr std::string_view Show = R"({
  "domains": [{"domainId": "first", "displayName": "First", "availableVehicles": ["car/vehicle.json"],
               "videoClipPaths": ["film.mp4"]}],
  "environmentIlluminations": [{"type": "Dark", "environmentIlluminationMaterial": {"shader": "Sky"},
                                "infiniteGroundMaterial": {"shader": "Ground"}}],
  "backgroundMusicInfos": [{"name": "Beep", "backgroundMusicId": "beep", "audioClip": "parts/beep.wav"}]})";

// A component of which the packer knows nothing.
struct Probe final : Component {
    // The type of each member decides how its text is resolved, to an object, a clip, a material
    // or a template. The film is looked up without being kept, and the packer still has to check
    // its path and ship the file.
    void Read(JsonFields& fields) override {
        fields.Optional("target", Target);
        fields.Optional("sound", Sound);
        fields.Optional("look", Look);
        fields.Optional("spawns", Spawns);
        fields.Find("video");
    }

    Handle<MeshRenderer> Target;
    std::shared_ptr<AudioClip> Sound;
    std::shared_ptr<Material> Look;
    std::shared_ptr<SceneTemplate> Spawns;
};

class PackerTest : public EngineTest {
protected:
    // The component types must be registered before packing, since a type without registration is
    // refused as not known. The secrets are created here once, because CreateFile throws when the
    // file exists; WriteShow, in contrast, may run again at any time.
    PackerTest() {
        RegisterPresentationComponents(engine.ComponentTypes());
        engine.ComponentTypes().Add<Probe>("Probe");
        Secrets::CreateFile(options.Secrets);
        WriteShow();
    }

    // Writes the complete set of files, so a second call undoes earlier edits to them. Files that
    // a test added under other names stay where they are.
    void WriteShow() {
        const auto png = Texture(2, 2, Rgba8{1, 2, 3, 255}).EncodePng();
        // The binary contents are views with an explicit size, since they contain zero bytes. They
        // point into Corners and into the local picture, which has to live until the files are
        // written.
        const std::map<std::string, std::string_view> files{
            {"show.json", Show},
            {"car/vehicle.json", Vehicle},
            {"car/car.gltf", Gltf},
            {"car/car.bin", {reinterpret_cast<const char*>(Corners), sizeof Corners}},
            {"car/icon.png", {reinterpret_cast<const char*>(png.data()), png.size()}},
            {"parts/spot.json", Spot},
            {"parts/floor.json", R"({"children": [{"name": "Tile"}]})"},
            {"parts/beep.wav", "beep"},
            {"film.mp4", "frames"},
        };
        for (const auto& [name, content] : files) PutFile(folder / "show" / name, content);
    }

    // Sets one value by JSON pointer, creating members that are absent; an index equal to an
    // array's size, as in "/domains/1", appends. The value is JSON text, so a string brings its
    // own quotes: R"("Axle")". The path may leave the show, which is how the secrets file is
    // edited.
    void Edit(const std::string& file, const std::string& pointer, const std::string& value) {
        Json json = LoadJson(folder / "show" / file);
        json[Json::json_pointer(pointer)] = Json::parse(value);
        PutFile(folder / "show" / file, json.dump());
    }

    // Packs, and imports the archive as the tablet would.
    ApplicationSettings PackAndImport() {
        // The notes are replaced only when Pack returns. After a throw they are still those of the
        // previous run.
        notes = Pack(options, [](const std::string&) {});
        ApplicationSettings settings = LoadApplicationSettings(output / "control");
        // The key is taken from the packed control settings instead of the secrets file, which
        // proves that the tablet's package can open the archive made in the same run.
        const auto key = ContentKey::FromHex(settings.ServiceSettings.ContentKey);
        EXPECT_EQ(ZipUtility::UnzipEncrypted(output / "archives/first.zip", hosted, key), 0);
        return settings;
    }

    // Reads from the hosted folder, so PackAndImport must come first. The bundle's name shows how
    // an id is turned into a file name: "Coupé 1" becomes "coupe1", without accent, capital and
    // space. The bundle closes on return, while the spawned object lives on under the root.
    SceneObject& Spawn(const VehicleSettings& vehicle) {
        DecodedBundle bundle(Bundle::Open(hosted / "vehicle-coupe1_assets_all.bundle"));
        return bundle.Get<SceneTemplate>(vehicle.AssetReference.Key())->Instantiate(Root(), Activity::Inactive);
    }

    // The reference points into the settings that are passed in, so callers keep these in a
    // variable of their own. With no domain, at(0) throws.
    static const IDomain& Domain(const ApplicationSettings& settings) {
        return *settings.DomainInclusionSettings.Domains.at(0);
    }

    // The order of these members matters: output, hosted and options are built from the folder,
    // and are initialized after it. Output and hosted are only paths; packing and unpacking fill
    // them.
    TempFolder folder;
    fs::path output = folder / "packed";
    fs::path hosted = folder / "hosted";
    PackOptions options{{folder / "show"}, SourceFolder() / "data", folder / "secrets.json", output};
    std::vector<std::string> notes;
};

// The engine's x axis points the other way from glTF's, so positions, rotations and morph offsets
// all have to be mirrored together, or parts would end up on the wrong side.
TEST_F(PackerTest, ModelKeepsItsSidesAndFacesAndOnlyItsPaintTakesTheColour) {
    const ApplicationSettings settings = PackAndImport();
    const VehicleSettings& vehicle = *Domain(settings).AvailableVehicles().at(0);
    SceneObject& car = Spawn(vehicle);

    EXPECT_FALSE(car.Find("Backdrop"));
    const Transform& door = car.Find("Body/Door")->Transform();
    EXPECT_EQ(door.LocalPosition(), Vector3(-1, 0, 2));
    // The quaternion turns the door by 90 degrees about the vertical, which takes +Z to glTF's +X.
    // After mirroring that has to be -X.
    EXPECT_NEAR((door.LocalRotation() * Directions::Forward).x, -1, 1e-5);

    // A mesh with two primitives becomes two renderers: the painted one is the child "Body.Paint",
    // the rubber one sits on "Body" itself.
    auto& paint = *car.Find("Body/Body.Paint")->GetComponent<MeshRenderer>();
    const MeshData& mesh = paint.Mesh()->Data();
    EXPECT_EQ(mesh.Positions.at(1), Vector3(-1, 0, 0));
    EXPECT_EQ(mesh.BlendShape.PositionDeltas.at(1), Vector3(-1, 0, 0));
    // The glTF holds no normals, so this one was computed. It must still face +Z although
    // mirroring x reverses the order in which the corners go round.
    EXPECT_EQ(mesh.Normals.at(0), Directions::Forward);

    auto& provider = *car.GetComponent<VehicleDataProvider>();
    provider.SetExteriorMaterial(vehicle.VehicleExteriorMaterials.at(0));
    EXPECT_EQ(paint.Material()->Shader().Name, "CarPaint");
    EXPECT_EQ(paint.Material()->GetColor("_BaseColor"), (Color{1, 0, 0}));
    const auto ownTexture = paint.Material()->GetTexture("_BaseMap");
    EXPECT_EQ(ownTexture->Width(), 2);
    // The rubber must not take the red. Its factor 0.214 is linear light and comes out as 0.5 in
    // the colour that the material reports.
    EXPECT_NEAR(car.Find("Body")->GetComponent<MeshRenderer>()->Material()->GetColor("_BaseColor").R, 0.5, 0.01);

    provider.SetExteriorMaterial(vehicle.VehicleExteriorMaterials.at(1));
    // The wrap's picture is the same file as the vehicle's icon, and both have to resolve to the
    // same texture.
    EXPECT_EQ(paint.Material()->GetTexture("_BaseMap"), BuiltInAssets::Load<Texture>(vehicle.Icon));
    // The names written in the vehicle file must lead to the objects of this spawned car, not to
    // those of the template.
    EXPECT_EQ(provider.VehicleModelDimensions().at(0).FrontAxleTransform.Get(), &door);
    EXPECT_EQ(vehicle.AvailableTriggers.at(0).Id, "door");
    const Trigger& trigger = car.GetComponent<TriggerProvider>()->Triggers().at(0);
    EXPECT_EQ(trigger.Info.Id, "door");
    EXPECT_EQ(trigger.ObjectToToggle.Get(), &door.Object());
}

// The two files include each other and the vehicle includes both, so the includes form a loop.
// Each file may apply once, and what it includes applies before its own content.
TEST_F(PackerTest, IncludedFilesApplyOnceAndInOrderWithPathsOfTheirOwn) {
    PutFile(folder / "show/parts/horn.json", R"({"include": ["all.json"],
        "children": [{"name": "Horn", "position": [1, 0, 0], "components": [{"type": "Probe", "sound": "beep.wav"}]}],
        "triggers": [{"id": "horn", "triggerType": "Toggle", "objectToToggle": "Horn", "linkedTriggersToDisable": ["door"]}]})");
    PutFile(folder / "show/parts/all.json",
            R"({"include": ["horn.json"], "nodes": {"Horn": {"position": [2, 0, 0]}}})");
    // Expected course: all.json is opened first and pulls in horn.json, which adds the horn at x =
    // 1. The include back to all.json is already under way and is skipped. Then all.json moves the
    // horn to x = 2, and the second mention of horn.json does nothing.
    Edit("car/vehicle.json", "/include", R"(["/parts/all.json", "/parts/horn.json"])");

    const ApplicationSettings settings = PackAndImport();
    const VehicleSettings& vehicle = *Domain(settings).AvailableVehicles().at(0);
    // Two triggers, not three, show that the horn was added once. The included one comes before
    // the vehicle's own, so it is found at index 0. It names "door" as a linked trigger, which can
    // be resolved only once all files are joined.
    ASSERT_EQ(vehicle.AvailableTriggers.size(), 2u);
    const auto& horn = Spawn(vehicle).GetComponent<TriggerProvider>()->Triggers().at(0).ObjectToToggle;
    EXPECT_EQ(horn->Transform().LocalPosition().x, 2);
    // The path "beep.wav" stands in parts/horn.json and is looked up there, not beside the vehicle
    // that includes it.
    EXPECT_EQ(horn->GetComponent<Probe>()->Sound->Encoded(), "beep");
}

// Nothing in the packer is written for Probe, so its references must be found through its Read
// alone. The renderer and the component have to end up with one shared material, not with two
// equal copies.
TEST_F(PackerTest, AnyRegisteredComponentGetsItsObjectsAndAssets) {
    const ApplicationSettings settings = PackAndImport();
    SceneObject& spot = *Spawn(*Domain(settings).AvailableVehicles().at(0)).Find("Body/Door/Spot");

    const Probe& probe = *spot.GetComponent<Probe>();
    EXPECT_EQ(spot.Transform().LocalScale(), Vector3(2));
    EXPECT_EQ(probe.Sound->Encoded(), "beep");
    EXPECT_EQ(probe.Look->Shader().Name, "Lamp");
    EXPECT_EQ(probe.Target->SharedMaterial(), probe.Look);
    EXPECT_TRUE(probe.Spawns->Instantiate(Root()).Find("Tile"));
    // Films travel beside the bundles as plain files in Videos.
    EXPECT_EQ(ContentOf(hosted / "Videos/film.mp4"), "frames");
}

TEST_F(PackerTest, LaterFolderAddsTheEnvironmentAsBuiltInAssets) {
    // Types are found by their registered name, so the same class can serve under a second one for
    // the ground below.
    engine.ComponentTypes().Add<Probe>("GroundController");
    // Later sources lie over earlier ones. The sound at the same relative path replaces the first
    // folder's, while the second show.json adds to the first instead of replacing it: the domain
    // it does not mention is still there.
    options.Sources.push_back(folder / "more");
    PutFile(folder / "more/parts/beep.wav", "louder");
    // A picture of 4 by 2 pixels with four bytes each, which makes the 32 bytes. Radiance
    // scanlines narrower than 8 pixels are never run-length coded, so plain pixels are valid here.
    PutFile(folder / "more/sky.hdr", "#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y 2 +X 4\n" + std::string(32, '\x80'));
    PutFile(folder / "more/show.json",
            R"({"skyboxes": [{"name": "Grey", "skyboxId": "grey", "reflectionCubeMap": "sky.hdr"}],
        "grounds": [{"name": "Disc", "groundId": "disc", "groundController": {"components": [{"type": "GroundController"}]}}]})");

    PackAndImport();

    const ApplicationSettings headset = LoadApplicationSettings(output / "headset");
    const IDomain& domain = Domain(headset);
    EXPECT_TRUE(BuiltInAssets::Load<Cubemap>(domain.Skyboxes().at(0)->ReflectionCubeMap));
    EXPECT_TRUE(BuiltInAssets::Load<SceneTemplate>(domain.Grounds().at(0)->GroundController));
    EXPECT_EQ(BuiltInAssets::Load<AudioClip>(domain.BackgroundMusicInfos().at(0).AudioClip)->Encoded(), "louder");
    EXPECT_EQ(
        BuiltInAssets::Load<Material>(domain.EnvironmentIlluminations().at(0)->InfiniteGroundMaterial)->Shader().Name,
        "Ground");
}

TEST_F(PackerTest, CatalogueMatchesTheBundlesAndTheInstallerHoldsNoSecret) {
    const std::string passPhrase = "Xq7-pass";
    // The pass phrase is set before packing so that it can be searched for afterwards. A
    // distinctive text keeps a chance match in the installer's bytes unlikely.
    Edit("../secrets.json", "/wiFiPassword", Json(passPhrase).dump());
    const ApplicationSettings settings = PackAndImport();
    const fs::path content = output / "control/CorvaneAssets";
    // Puts the package's own files beside those of the archive. Without options fs::copy throws on
    // a name that exists already, so the two sets must not overlap.
    fs::copy(content, hosted);

    const Catalog catalog = Catalog::Parse(ContentOf(hosted / "catalog_remote.json"), "catalog");
    ASSERT_EQ(catalog.Bundles.size(), 2u);
    // The hashes are computed anew from the files on disk, so a bundle that was written again
    // after the catalogue would be caught.
    for (const CatalogBundle& bundle : catalog.Bundles) EXPECT_EQ(Crypto::HashFile(hosted / bundle.Name), bundle.Hash);
    EXPECT_GE(ReadJsonFile<Version>(hosted / "first.json").BuildUnixMillis,
              settings.CorvaneVersion.RuntimeVersion.BuildUnixMillis);

    // With no built-in domain the container is the first bundled file. The installer is taken out
    // of it as bytes, and its size has to match the one that the settings announce.
    const Bundle container = Bundle::Open(content / settings.AssetBundleFileRegister.BundledFiles.at(0));
    const std::string installer(container.Get(Installer::ContainerAssetName, AssetKind::File));
    EXPECT_EQ(std::ssize(installer), settings.ApkInjectionSettings.ApkByteLength);
    EXPECT_EQ(installer.find(settings.ServiceSettings.ContentKey), installer.npos);
    EXPECT_EQ(installer.find(Secrets(options.Secrets).SigningKey()), installer.npos);
    EXPECT_EQ(installer.find(passPhrase), installer.npos);
    // Shows that the search above was for the real value: the pass phrase did reach the headset's
    // settings, while the installer is without it.
    EXPECT_EQ(LoadApplicationSettings(output / "headset").ServiceSettings.WiFiPassword, passPhrase);

    PutFile(folder / "corvane.apk", installer);
    // Unpacks the installer and verifies it with the public key from the settings that it carries
    // itself. There is no expectation on these calls; a failure shows as an exception.
    Installer::Extract(folder / "corvane.apk", folder / "installed");
    Installer::Verify(folder / "corvane.apk", Installer::HeadsetApplicationId,
                      LoadApplicationSettings(folder / "installed").ServiceSettings.InstallerPublicKey);
}

TEST_F(PackerTest, BuiltInDomainTravelsInThePackage) {
    // Names the domain by its id. Its version file, bundles and films then come first in the list
    // and the container moves to the end, so code must not rely on the container's index.
    options.BuiltInDomain = "first";
    const AssetBundleFileRegister files = PackAndImport().AssetBundleFileRegister;

    EXPECT_TRUE(files.HasBundledDomain);
    EXPECT_THAT(files.BundledFiles, testing::ElementsAre("first.json", "vehicle-coupe1_assets_all.bundle",
                                                         "Videos/film.mp4", Installer::ContainerBundleName));
    for (const std::string& name : files.BundledFiles) EXPECT_TRUE(exists(output / "control/CorvaneAssets" / name));
}

TEST_F(PackerTest, WrongSourceNamesFileAndFieldAndLeavesTheEarlierOutput) {
    // Each row is one edit and a part of the message it must cause. The messages give the file,
    // then the path of the field within it, then the reason. The accessor row as an example: a
    // count of 6 positions needs 6 * 12 = 72 bytes, and the buffer has 36.
    const struct {
        std::string File, Pointer, Value, Message;
    } cases[]{
        {"car/vehicle.json", "/components", R"([{"type": "Rocket"}])",
         "car/vehicle.json: Coupé 1.components[0].type: 'Rocket' is not a known"},
        {"car/vehicle.json", "/components", R"([{"type": "TriggerProvider"}])",
         "car/vehicle.json: components: the TriggerProvider is made from"},
        {"car/vehicle.json", "/nodes/Boot", "{}", "car/vehicle.json: nodes.Boot: there is no such node"},
        {"car/vehicle.json", "/dimensions/0/frontAxleTransform", R"("Axle")",
         "frontAxleTransform: there is no object 'Axle'"},
        {"car/vehicle.json", "/paint/0/0", R"("paint")",
         "car/vehicle.json: paint[0][0]: the model has no material 'paint'; it has 'Paint', 'Rubber'"},
        {"car/vehicle.json", "/paint", "[]",
         "vehicleExteriorMaterials[0]: has more settings than 'paint' has elements"},
        {"car/vehicle.json", "/vehicleExteriorMaterials/1/colorId", R"("red")", "[1].colorId: 'red' is used twice"},
        {"car/vehicle.json", "/vehicleExteriorMaterials/1/localizedName", R"("Colors/Nowhere")",
         "car/vehicle.json: vehicleExteriorMaterials[1].localizedName: the store Generic has no EN text "
         "'Colors/Nowhere'"},
        {"car/vehicle.json", "/triggers/0/linkedTriggersToDisable", R"(["roof"])",
         "triggers[0].linkedTriggersToDisable[0]: there is no trigger 'roof'"},
        {"car/vehicle.json", "/triggers/0/triggerType", R"("Switch")",
         "car/vehicle.json: triggers[0].triggerType: must be one of"},
        {"car/vehicle.json", "/triggers/0/objectToToggle", R"("Roof")", "objectToToggle: there is no object 'Roof'"},
        {"car/vehicle.json", "/include", R"([{"paint": []}])", "include[0].paint: is not a known field"},
        {"parts/spot.json", "/include", R"([{"triggers": [{}]}])", "triggers[0]: only a vehicle has triggers"},
        {"car/vehicle.json", "/colour", "1", "car/vehicle.json: colour: is not a known field"},
        {"car/vehicle.json", "/icon", R"("../../secrets.json")",
         "car/vehicle.json: icon: '../../secrets.json' lies outside"},
        {"car/vehicle.json", "/vehicleId", R"("Snapkit")", "car/vehicle.json: vehicleId: may hold only"},
        {"car/car.gltf", "/accessors/0/count", "6", "car/car.gltf: an accessor reaches beyond its buffer"},
        {"car/car.gltf", "/nodes/1/children", "[0]", "car/car.gltf: the node 'Body' has two parents"},
        {"car/car.gltf", "/images/0/uri", R"("lost.png")", "car/car.gltf: the picture 'lost.png' cannot be read"},
        {"parts/spot.json", "/components/0/sound", R"("boom.wav")",
         "parts/spot.json: components[0].sound: there is no file 'parts/boom.wav'"},
        {"parts/spot.json", "/components/0/video", R"("other.mp4")",
         "parts/spot.json: components[0].video: 'other.mp4' is not among"},
        {"parts/spot.json", "/components/0/spawns", R"("spot.json")", "parts/spot.json: the model contains itself"},
        {"parts/spot.json", "/materials/Glow/properties", R"({"_Shine": 1})",
         "parts/spot.json: materials.Glow.properties._Shine: is not a property"},
        {"show.json", "/defaultBackgroundMusicId", R"("waltz")",
         "defaultBackgroundMusicId: this domain has no music 'waltz'"},
        {"show.json", "/domains/1",
         R"({"domainId": "second", "displayName": "", "availableVehicles": [{"vehicleId": "coupe"}]})",
         "show.json: domains[1].availableVehicles[0].vehicleId: 'vehicle-coupe' and the 'vehicle-coupe1'"},
    };
    // A good run comes first, so that there is an earlier output which the failing runs could
    // damage.
    PackAndImport();
    const std::string archive = ContentOf(output / "archives/first.zip");

    for (const auto& wrong : cases) {
        // Undoes the previous row's edit; otherwise its error could hide the one expected here.
        WriteShow();
        Edit(wrong.File, wrong.Pointer, wrong.Value);
        EXPECT_THAT([&] { PackAndImport(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(wrong.Message)));
    }
    // Compared inside EXPECT_TRUE, so that a failure does not print two binary archives.
    EXPECT_TRUE(ContentOf(output / "archives/first.zip") == archive);
    // No working folder may be left beside the output after a failed run.
    EXPECT_FALSE(exists(folder / "packed.packing"));
}

TEST_F(PackerTest, ShowTextsLieOverTheApplicationsAndEveryKeyThatTheContentNamesHasOne) {
    engine.ComponentTypes().Add<Probe>("GroundController");
    Edit("show.json", "/grounds", R"([{"name": "Disc", "groundId": "disc", "localizedNameKey": "Grounds/Disc",
        "localizedStoreType": "Misc", "groundController": {"components": [{"type": "GroundController"}]}}])");
    // Three ways a text can stand: the name has an EN text from the show's own help.json, the
    // description asks for a store that the application lacks, and the ground's name has a DE text
    // only. EN is the language that each key needs.
    Edit("car/vehicle.json", "/triggers/0/localizedNameKey", R"("Triggers/Door")");
    Edit("car/vehicle.json", "/triggers/0/localizedDescriptionKey", R"("Triggers/DoorInfo")");
    Edit("car/vehicle.json", "/triggers/0/localizedDescriptionStoreType", R"("Brand09")");
    PutFile(folder / "show/texts/Misc/grounds.json", R"({"Grounds/Disc": {"de": "Scheibe"}})");
    PutFile(folder / "show/texts/Generic/help.json",
            R"({"Help/Tabs/QuickStart": {"en": "First steps"}, "Triggers/Door": {"en": "Door"}})");
    // A plain string here demands the whole message. Both faults have to be reported by one run,
    // one on each line, so that a user need not pack again to learn of the second.
    EXPECT_THAT([&] { PackAndImport(); },
                testing::ThrowsMessage<std::runtime_error>(
                    "car/vehicle.json: triggers[0].localizedDescriptionKey: the store Brand09 is not one of the "
                    "application's\n"
                    "show.json: grounds[0].localizedNameKey: the store Misc has no EN text 'Grounds/Disc'"));

    // Switching localization off for the trigger also lifts the demands on its keys, so the store
    // Brand09 no longer counts as an error.
    Edit("car/vehicle.json", "/triggers/0/localizationEnabled", "false");
    PutFile(folder / "show/texts/Misc/grounds.json", R"({"Grounds/Disc": {"de": "Scheibe", "en": "Disc"}})");
    PackAndImport();
    // The show's texts are merged by key and by language: EN of QuickStart is the show's, DE of
    // the same key is still the application's, and a key that the show does not name stays as it
    // was.
    const auto help = TextLocalizationResolver::Load(output / "control/texts/Generic");
    EXPECT_EQ(help.Resolve(VeloraLocaleType::EN, "Help/Tabs/QuickStart"), "First steps");
    EXPECT_EQ(help.Resolve(VeloraLocaleType::DE, "Help/Tabs/QuickStart"), "Erste Schritte");
    EXPECT_EQ(help.Resolve(VeloraLocaleType::FR, "Help/Tabs/Safety"), "Sécurité et entretien");
}

TEST_F(PackerTest, ShipsEveryReferredKeyInEveryLanguageAndTellsWhatElseItDropped) {
    // The anchor names no store and is looked up in Generic; the two references below name Misc.
    Edit("car/vehicle.json", "/interiorCameraAnchors",
         R"([{"pointId": "driver", "localizationKey": "Seats/Driver", "anchorTransform": "Body"}])");
    Edit("parts/spot.json", "/children/1", R"({"name": "Title", "components": [{"type": "CanvasText"},
        {"type": "LocalizedCanvasText", "key": "Spot/Title", "storeType": "Misc"}]})");
    Edit("show.json", "/virtualDisplays", R"([{"name": "Wall", "virtualDisplayId": "wall", "virtualDisplayTexture":
        "car/icon.png", "localizedNameKey": "Displays/Wall", "localizedStoreType": "Misc"}])");
    const std::string everyLanguage = R"({"de": "T", "en": "T", "fr": "T", "it": "T", "es": "T"})";
    PutFile(folder / "show/texts/Generic/seats.json", R"({"Seats/Driver": )" + everyLanguage + "}");
    // Wall lacks three languages and Old is named by nothing. Spot/Title is complete, so it must
    // cause no note from this file.
    PutFile(folder / "show/texts/Misc/displays.json",
            R"({"Displays/Wall": {"de": "Wand", "en": "Wall"}, "Displays/Old": {"en": "Old"}, "Spot/Title": )" +
                everyLanguage + "}");
    // Offers the FR text that Wall lacks, but a key belongs to the first file that has it. The
    // whole entry is dropped, and the note on the absent FR text remains.
    PutFile(folder / "show/texts/Misc/more.json", R"({"Displays/Wall": {"fr": "Mur"}})");
    PutFile(folder / "show/texts/Brand09/names.json", R"({"Spot/Title": {"en": "Spot"}})");

    PackAndImport();
    // The list is exact, in order as well as in content, so a superfluous note fails the test too.
    EXPECT_THAT(notes, testing::ElementsAre(
                           "texts/Brand09/names.json: 'Spot/Title' is not shipped: the application has no such store",
                           "texts/Misc/displays.json: 'Displays/Old' is not shipped: nothing refers to it",
                           "texts/Misc/displays.json: 'Displays/Wall' has no FR text, and shows the EN one",
                           "texts/Misc/displays.json: 'Displays/Wall' has no IT text, and shows the EN one",
                           "texts/Misc/displays.json: 'Displays/Wall' has no ES text, and shows the EN one",
                           "texts/Misc/more.json: 'Displays/Wall' is not shipped: texts/Misc/displays.json has this "
                           "key already"));
    // Both packages get the same texts. Absent languages are written as empty strings, so each
    // shipped key has all five, and a file with no key left is not written at all.
    for (const char* package : {"control", "headset"}) {
        const fs::path texts = output / package / "texts";
        EXPECT_EQ(LoadJson(texts / "Misc/displays.json"),
                  Json::parse(R"({"Displays/Wall": {"de": "Wand", "en": "Wall", "fr": "", "it": "", "es": ""},
                                  "Spot/Title": )" +
                              everyLanguage + "}"));
        EXPECT_FALSE(exists(texts / "Misc/more.json"));
        EXPECT_FALSE(exists(texts / "Brand09/names.json"));
        // The show changes no key of this file, so it must be copied byte for byte.
        EXPECT_EQ(ContentOf(texts / "Generic/help.json"), ContentOf(SourceFolder() / "data/texts/Generic/help.json"));
        EXPECT_TRUE(exists(texts / "Generic/seats.json"));
    }

    // Now both keys lead nowhere. Unlike an incomplete translation, an absent EN text stops the
    // packing, also for a component deep inside a template.
    Edit("car/vehicle.json", "/interiorCameraAnchors/0/localizationKey", R"("Seats/Rear")");
    Edit("parts/spot.json", "/children/1/components/1/key", R"("Spot/Name")");
    EXPECT_THAT([&] { PackAndImport(); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr(
                    "car/vehicle.json: interiorCameraAnchors[0].localizationKey: the store Generic has no EN text "
                    "'Seats/Rear'\n"
                    "parts/spot.json: children[1].components[1].key: the store Misc has no EN text 'Spot/Name'")));
}

TEST_F(PackerTest, NeitherForeignFilesNorSecretsAreOverwritten) {
    // The output folder is replaced as a whole, so a file there that the packer did not write must
    // make it stop before anything is deleted.
    PutFile(output / "thesis.txt", "years of work");
    EXPECT_THROW(PackAndImport(), std::runtime_error);
    EXPECT_TRUE(exists(output / "thesis.txt"));
    // The fixture's constructor has already made this file. A second creation has to throw, since
    // new keys would no longer match what was packed with the old ones.
    EXPECT_THROW(Secrets::CreateFile(options.Secrets), std::runtime_error);
}

TEST_F(PackerTest, ShowWithoutDomainsIsLaidOutOnDevicesWithAWordOnWhatIsMissing) {
    const fs::path devices = folder / "devices";
    // Each path stands in single quotes because the shell splits at spaces. Errors go to a file
    // that every run overwrites, so each check sees the words of its own run alone.
    const std::string command =
        fmt::format("'{}' '{}' '{}' --headsets 0 2>'{}'", (SourceFolder() / "scripts/lay-out-devices").string(),
                    output.string(), devices.string(), (folder / "said.txt").string());
    // An output whose archives went missing.
    Pack(options, [](const std::string&) {});
    // The script has to tell two cases apart: a show with domains whose archives are gone, where
    // packing again helps, and a show that has none. Both are warnings and leave the exit status
    // at 0.
    fs::remove_all(output / "archives");
    EXPECT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(ContentOf(folder / "said.txt"), "warning: " + output.string() +
                                                  " has no archives/, which holds its show's domains: the tablet gets "
                                                  "no vehicles; pack the show again into " +
                                                  output.string() + "\n");

    Edit("show.json", "/domains", "[]");
    // Calls Pack directly, because PackAndImport would look for first.zip, which a show without
    // domains does not produce. Packing over its own earlier output is allowed.
    Pack(options, [](const std::string&) {});
    EXPECT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(ContentOf(folder / "said.txt"), "warning: " + output.string() +
                                                  " has no archives/, since its show has no domain: the tablet gets "
                                                  "no vehicles\n");
    EXPECT_TRUE(exists(devices / "control/package/version.json"));
}

// The sample show's Kivi, as corvane-sample makes it, in a show of its own. Its picture for the paint is a test's.
class SampleVehicleTest : public PackerTest {
protected:
    // The base class has written its show by now. The car's files are added beside the old ones,
    // and vehicle.json is overwritten, so the show's unchanged path now leads to the new vehicle.
    SampleVehicleTest() {
        for (const auto& entry : fs::directory_iterator(Art().Path())) fs::copy(entry, folder / "show/car");
        PutFile(folder / "show/car/vehicle.json", SampleVehicle);
    }

    // Generates the model and its pictures once per process, on first use. All tests share the
    // folder and therefore must edit only the copies in their own show. `art` has to be declared
    // before `isMade`, whose initializer writes into it; that variable exists just to run the
    // lambda once.
    static const TempFolder& Art() {
        static const TempFolder art;
        [[maybe_unused]] static const bool isMade = [] {
            sample::WriteGltf(art / "model.gltf", sample::BuildVehicle(sample::Kivi()));
            sample::WritePng(art / "dashboard.png", sample::DashboardDisplay());
            sample::WritePng(art / "shadow.png",
                             sample::Image::Paint(4, 4, [](sample::vec2) { return sample::vec4(0, 0, 0, 0.5f); }));
            // A grey ramp from black to white, as an atlas with a gradient has.
            sample::WritePng(art / "paint.png", sample::Image::Paint(64, 1, [](sample::vec2 uv) {
                                 // The painter works in linear light. The power of 2.2 roughly
                                 // cancels the encoding, so the stored greys rise evenly from left
                                 // to right.
                                 return sample::vec4(sample::vec3(std::pow(uv.x, 2.2f)), 1);
                             }));
            return true;
        }();
        return art;
    }

    // For changes that Edit cannot express, such as appending or changing several places that
    // depend on each other. The file is rewritten after the callback returns.
    void EditJson(const std::string& file, const std::function<void(Json&)>& edit) {
        Json json = LoadJson(folder / "show" / file);
        edit(json);
        PutFile(folder / "show" / file, json.dump());
    }

    // The model's paint shows the picture, seen from the front: its texture coordinates are the x and y of its
    // places, `tiling` gives the part of the picture that they span, and `sampler` how the picture wraps.
    void PaintPicture(const Json& tiling = {{"scale", {0.48, 1}}, {"offset", {0.5, 0}}},
                      const Json& sampler = Json::object(), const std::set<std::string>& materials = {"Paint"}) {
        EditJson("car/model.gltf", [&](Json& gltf) {
            gltf["images"].push_back({{"uri", "paint.png"}});
            gltf["samplers"].push_back(sampler);
            // The picture and the sampler have to be appended before this line, since the new
            // texture refers to both by the last index of their lists.
            gltf["textures"].push_back(
                {{"source", gltf["images"].size() - 1}, {"sampler", gltf["samplers"].size() - 1}});
            std::set<std::size_t> painted;
            for (std::size_t index = 0; index < gltf["materials"].size(); ++index) {
                Json& material = gltf["materials"][index];
                // Materials are chosen by name but referred to by index, so the indices are
                // collected here for the primitives below.
                if (!materials.contains(material["name"])) continue;
                painted.insert(index);
                material["pbrMetallicRoughness"]["baseColorTexture"] = {
                    {"index", gltf["textures"].size() - 1}, {"extensions", {{"KHR_texture_transform", tiling}}}};
            }
            for (Json& mesh : gltf["meshes"]) {
                for (Json& primitive : mesh["primitives"]) {
                    if (!painted.contains(primitive["material"])) continue;
                    const Json& places = gltf["accessors"][primitive["attributes"]["POSITION"].get<std::size_t>()];
                    // A copy, because it is changed and then appended to the array it came from.
                    Json view = gltf["bufferViews"][places["bufferView"].get<std::size_t>()];
                    // A stride of 12 bytes lets the new two-float accessor read x and y of each
                    // position and skip z. Without it the pairs would be packed tightly and run
                    // across the corners. The new accessor takes no offset of its own, so the
                    // positions must begin at the start of their view.
                    view["byteStride"] = 12;
                    gltf["bufferViews"].push_back(view);
                    gltf["accessors"].push_back({{"bufferView", gltf["bufferViews"].size() - 1},
                                                 {"componentType", 5126},
                                                 {"count", places["count"]},
                                                 {"type", "VEC2"}});
                    primitive["attributes"]["TEXCOORD_0"] = gltf["accessors"].size() - 1;
                }
            }
        });
    }

    // Edits the glTF material or the primitives of the material of that name.
    void EditMaterial(const std::string& name, const std::function<void(Json& material)>& edit) {
        // Changes every material of that name, and silently none when the name is not found, so a
        // misspelt name shows only by the expected line not appearing.
        EditJson("car/model.gltf", [&](Json& gltf) {
            for (Json& material : gltf["materials"]) {
                if (material["name"] == name) edit(material);
            }
        });
    }

    // Primitives know their material by index alone, hence the lookup. A mesh may be visited
    // several times, once for each primitive that uses the material.
    void EditPrimitives(const std::string& material, const std::function<void(Json& primitive)>& edit) {
        EditJson("car/model.gltf", [&](Json& gltf) {
            for (Json& mesh : gltf["meshes"]) {
                for (Json& primitive : mesh["primitives"]) {
                    if (gltf["materials"][primitive["material"].get<std::size_t>()]["name"] == material)
                        edit(primitive);
                }
            }
        });
    }

    // Adds a chain of nodes this deep to the scene, with the body's mesh, and so its paint, on the deepest.
    void Nest(int depth) {
        EditJson("car/model.gltf", [&](Json& gltf) {
            // The first new node will get the index that equals the current count, so the scene
            // has to be given it before the nodes are added. With 10 nodes and a depth of 3, nodes
            // 10, 11 and 12 form the chain and 12 carries the mesh. The table below uses 96, which
            // is still accepted, and 97, which is not. Building it in a loop also allows a depth
            // of 100000.
            gltf["scenes"][0]["nodes"].push_back(gltf["nodes"].size());
            for (int level = 1; level <= depth; ++level) {
                Json node{{"name", fmt::format("Level{}", level)}};
                if (level < depth) node["children"] = {gltf["nodes"].size() + 1};
                if (level == depth) node["mesh"] = 0;
                gltf["nodes"].push_back(std::move(node));
            }
        });
    }

    // The start of a PNG file, whose header claims a size.
    static std::string PngHeader(std::uint32_t width, std::uint32_t height) {
        // The sizes are given explicitly since the text holds zero bytes, at which a plain C
        // string would end. The 16 bytes are the signature of 8, the chunk's length of 13 and its
        // name.
        std::string file("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
        for (const std::uint32_t side : {width, height}) {
            // PNG stores sizes with the high byte first: 60000, which is 0xEA60, becomes 00 00 EA
            // 60.
            for (int shift = 24; shift >= 0; shift -= 8) file += static_cast<char>(side >> shift);
        }
        // Bit depth 8, colour type 6 for RGBA, three zero bytes for the methods, then four zeros
        // in the place of the checksum. No pixels follow, so a complaint about the size can rest
        // on the header alone.
        return file + std::string("\x08\x06\0\0\0", 5) + std::string(4, '\0');
    }

    // Length, width and height are in millimetres and the centre is in metres: 0.742 is half of
    // 1484 mm. These values fit the generated model closely enough to cause no complaint, so each
    // mistake below is the only one.
    static constexpr std::string_view SampleVehicle = R"({"vehicleId": "kivi", "model": "model.gltf",
      "paint": [["Paint"]],
      "availableModelVariants": [{"vehicleModelVariantId": "city"}],
      "vehicleExteriorMaterials": [{"colorId": "red", "materialSettingsList": [{"baseColor": "#FF0000"}]}],
      "dimensions": [{"length": 4100, "width": 1820, "height": 1484, "center": [0, 0.742, 0]}]})";
};

TEST_F(SampleVehicleTest, EveryMistakeThatWouldShowOnlyOnTheDevicesGetsOneClearLine) {
    // A row makes one mistake and gives the full line it must cause. IsError tells whether packing
    // has to stop with that line or has to finish and list it among the notes.
    const struct {
        std::string Mistake;
        std::function<void()> Make;
        std::string Line;
        bool IsError;
    } cases[]{
        {"none", [] {}, "car/vehicle.json: the model is 4.12 m long, 2.05 m wide and 1.48 m high", false},
        {"centimetres",
         [this] {
             EditJson("car/model.gltf", [](Json& gltf) {
                 // Hangs all the roots of the scene under one node scaled by 100, as an export in
                 // centimetres would be, which makes 412.11 m of 4.12 m. The old list of roots is
                 // read as the children before the next line replaces it.
                 gltf["nodes"].push_back(
                     {{"name", "Export"}, {"scale", {100, 100, 100}}, {"children", gltf["scenes"][0]["nodes"]}});
                 gltf["scenes"][0]["nodes"] = {gltf["nodes"].size() - 1};
             });
         },
         "car/vehicle.json: model: the model is 412.11 m long, where dimensions[0].length says 4.10 m long: export "
         "it in metres, or scale it with \"modelTransform\": {\"scale\": 0.01}",
         true},
        {"dimensions in centimetres", [this] { Edit("car/vehicle.json", "/dimensions/0/length", "410"); },
         "car/vehicle.json: dimensions[0].length: 410 mm, but the model is 4.12 m long: write the dimensions in "
         "millimetres",
         true},
        {"skin", [this] { EditJson("car/model.gltf", [](Json& gltf) { gltf["skins"] = {{{"joints", {0}}}}; }); },
         "car/model.gltf: warning: its skins are dropped: the meshes are drawn as the file holds them, and follow no "
         "bone",
         false},
        {"animation",
         [this] {
             EditJson("car/model.gltf", [](Json& gltf) {
                 gltf["animations"] = {{{"name", "Wave"}, {"channels", Json::array()}, {"samplers", Json::array()}}};
             });
         },
         "car/model.gltf: warning: its animations 'Wave' are dropped: nothing of the file moves; a toggle component "
         "moves a part (docs/toggles.md)",
         false},
        {"key of no texel",
         [this] {
             // For a place at x from -0.91 to 0.91 the picture is read from 0.5 - 0.437 to 0.5 +
             // 0.437, on 64 texels from 4.04 to 59.96. That covers texels 4 to 59, the 56 of the
             // message. The colour it names, AB or 171, is close to 170, the grey with the least
             // squared distance to (255, 0, 255).
             PaintPicture();
             Edit("car/vehicle.json", "/materials", R"({"Paint": {"properties": {"_PaintKey": "#FF00FF"}}})");
         },
         "car/vehicle.json: materials.Paint.properties._PaintKey: #FF00FF catches none of the 56 texels that 'Paint' "
         "covers in car/paint.png, so nothing would be repainted; their nearest colour is #ABABAB",
         true},
        {"key on a gradient",
         [this] {
             // The same 56 texels as above: 6 of them are caught fully, 10.7 %, and 16 in part,
             // 28.6 %. The key is the middle grey, so the partial ones lie on both sides of it.
             PaintPicture();
             Edit("car/vehicle.json", "/materials", R"({"Paint": {"properties": {"_PaintKey": "#808080"}}})");
         },
         "car/vehicle.json: the paint key #808080 of 'Paint' repaints 10.7 % fully and 28.6 % in part of the 56 "
         "texels that 'Paint' covers in car/paint.png",
         false},
        // Past its right edge the picture is read backwards, so only its right half shows.
        {"key on a mirrored picture",
         [this] {
             // With the offset at 1 the coordinates run from 0.563 to 1.437, and the part beyond 1
             // folds back onto the same texels. This leaves 36 to 63, so the 28 texels must be
             // counted once each, not twice.
             PaintPicture({{"scale", {0.48, 1}}, {"offset", {1, 0}}}, {{"wrapS", 33648}});
             Edit("car/vehicle.json", "/materials", R"({"Paint": {"properties": {"_PaintKey": "#808080"}}})");
         },
         "car/vehicle.json: the paint key #808080 of 'Paint' repaints 0.0 % fully and 25.0 % in part of the 28 "
         "texels that 'Paint' covers in car/paint.png (Mirror)",
         false},
        // Past its right edge the picture shows its last column.
        {"key on a clamped picture",
         [this] {
             // Here the coordinates run from 0.313 to 1.187. Everything beyond 1 falls on the last
             // column, so texels 20 to 63 are covered, 44 in all, of which 3 are repainted fully
             // and 8 in part.
             PaintPicture({{"scale", {0.48, 1}}, {"offset", {0.75, 0}}}, {{"wrapS", 33071}});
             Edit("car/vehicle.json", "/materials", R"({"Paint": {"properties": {"_PaintKey": "#FFFFFF"}}})");
         },
         "car/vehicle.json: the paint key #FFFFFF of 'Paint' repaints 6.8 % fully and 18.2 % in part of the 44 "
         "texels that 'Paint' covers in car/paint.png (Clamp)",
         false},
        // The left half of the atlas is the paint's gradient, the right half another part in the key's colour.
        {"key on an atlas",
         [this] {
             sample::WritePng(folder / "show/car/paint.png", sample::Image::Paint(64, 1, [](sample::vec2 uv) {
                                  // Squeezes the whole ramp into the left half. The value 0.216 on
                                  // the right is the linear light of #808080, the very key that is
                                  // used.
                                  const float shade = std::pow(std::min(2 * uv.x, 1.0f), 2.2f);
                                  return sample::vec4(uv.x < 0.5f ? sample::vec3(shade) : sample::vec3(0.216f), 1);
                              }));
             // The coordinates run from 0.032 to 0.468, which is texels 2 to 29, inside the left
             // half. If the packer counted the whole picture instead of the covered part, the
             // right half would push the share of fully repainted texels far above 7.1 %.
             PaintPicture({{"scale", {0.24, 1}}, {"offset", {0.25, 0}}});
             Edit("car/vehicle.json", "/materials", R"({"Paint": {"properties": {"_PaintKey": "#808080"}}})");
         },
         "car/vehicle.json: the paint key #808080 of 'Paint' repaints 7.1 % fully and 28.6 % in part of the 28 "
         "texels that 'Paint' covers in car/paint.png",
         false},
        {"unlisted vehicle",
         [this] { PutFile(folder / "show/spare/vehicle.json", R"({"vehicleId": "spare", "model": "x.gltf"})"); },
         "spare/vehicle.json: warning: the vehicle is not packed: no domain lists it in availableVehicles", false},
        {"misspelt material",
         [this] { Edit("car/vehicle.json", "/materials", R"({"paint": {"properties": {"_Metallic": 1}}})"); },
         "car/vehicle.json: materials.paint: the model has no material 'paint'; it has 'Alloy', 'Bronze', 'Caliper', "
         "'Chrome', 'DarkAlloy', 'Disc', 'Effect', 'Gap', 'Glass', 'Gloss', 'Headlamp', 'Headlining', 'Leather', "
         "'Lining', 'Paint', 'Plastic', 'Plate', 'Screen', 'TailLamp', 'TailLens', 'Tyre', 'Upholstery'",
         true},
        {"broken picture", [this] { PutFile(folder / "show/car/dashboard.png", "not a picture"); },
         "car/dashboard.png: The picture is neither a PNG nor a JPEG file.", true},
        {"long dimensions", [this] { Edit("car/vehicle.json", "/dimensions/0/length", "8400"); },
         "car/vehicle.json: dimensions[0].length: warning: 8400 mm, but the model is 4.12 m long; the tablet frames "
         "the vehicle from its dimensions",
         false},
        {"centre at the origin", [this] { Edit("car/vehicle.json", "/dimensions/0/center", "[0, 0, 0]"); },
         "car/vehicle.json: dimensions[0].center: warning: [0.000, 0.000, 0.000], but the model's middle is at [0.000, "
         "0.742, -0.001]; the tablet looks at the centre's height and circles its footprint",
         false},
        {"nodes as deep as the applications load", [this] { Nest(96); },
         "car/vehicle.json: the model is 4.12 m long, 2.05 m wide and 1.48 m high", false},
        {"nodes one level deeper", [this] { Nest(97); },
         "car/model.gltf: its nodes nest 97 deep, and the applications load at most 96 levels: export it with fewer "
         "nodes between the scene and its meshes",
         true},
        {"nodes far too deep", [this] { Nest(100'000); },
         "car/model.gltf: its nodes nest 100000 deep, and the applications load at most 96 levels: export it with "
         "fewer nodes between the scene and its meshes",
         true},
        {"extras far too deep",
         [this] {
             const std::string gltf = ContentOf(folder / "show/car/model.gltf");
             // Splices the text itself instead of going through Json: the file's opening brace is
             // dropped and written again in front of the new member.
             PutFile(folder / "show/car/model.gltf",
                     "{\"extras\": " + std::string(100'000, '[') + std::string(100'000, ']') + "," + gltf.substr(1));
         },
         "car/model.gltf: its JSON is nested more than 200 deep", true},
        {"blended paint", [this] { EditMaterial("Paint", [](Json& paint) { paint["alphaMode"] = "BLEND"; }); },
         "car/model.gltf: material 'Paint': alphaMode BLEND would draw the painted body see-through, with its far "
         "side and the parts behind it showing: make it OPAQUE",
         true},
        {"paint on the second texture coordinates alone",
         [this] {
             PaintPicture();
             EditMaterial("Paint",
                          [](Json& paint) { paint["pbrMetallicRoughness"]["baseColorTexture"]["texCoord"] = 1; });
             // Moves the coordinates to the second set in two steps, first copy and then erase. As
             // no texture of the material reads the first set, nothing needs to be left out, and
             // the note is no warning.
             EditPrimitives("Paint", [](Json& primitive) {
                 primitive["attributes"]["TEXCOORD_1"] = primitive["attributes"]["TEXCOORD_0"];
                 primitive["attributes"].erase("TEXCOORD_0");
             });
         },
         "car/model.gltf: material 'Paint': its textures read TEXCOORD_1, which is packed as the first set of its "
         "meshes",
         false},
        {"textures on two sets",
         [this] {
             PaintPicture();
             EditMaterial("Paint", [](Json& paint) {
                 // The occlusion texture reads the second set while the base colour reads the
                 // first. One material is drawn with one set, and the base colour's wins.
                 paint["occlusionTexture"] = {{"index", paint["pbrMetallicRoughness"]["baseColorTexture"]["index"]},
                                              {"texCoord", 1}};
             });
         },
         "car/model.gltf: material 'Paint': warning: its occlusionTexture is left out: it reads TEXCOORD_1, and the "
         "material is drawn with TEXCOORD_0, which its baseColorTexture reads; give all its textures one set",
         false},
        {"texture without texture coordinates",
         [this] {
             PaintPicture();
             Edit("car/vehicle.json", "/materials", R"({"Paint": {"properties": {"_PaintKey": "#808080"}}})");
             // The key is set as well, so the packer could be tempted to count texels for it. The
             // absent coordinates have to be reported in its place.
             EditPrimitives("Paint", [](Json& primitive) { primitive["attributes"].erase("TEXCOORD_0"); });
         },
         "car/model.gltf: meshes[0] 'Body' has no TEXCOORD_0, which the textures of its material 'Paint' read, and "
         "would show each texture's corner: export it with its texture coordinates",
         true},
        {"normal map on paint",
         [this] {
             PaintPicture();
             EditMaterial("Paint", [](Json& paint) {
                 paint["normalTexture"] = {{"index", paint["pbrMetallicRoughness"]["baseColorTexture"]["index"]}};
             });
         },
         "car/model.gltf: material 'Paint': warning: its normalTexture is left out, since car paint is drawn without "
         "a normal map: give that part a material that is not in 'paint'",
         false},
        {"glowing paint", [this] { EditMaterial("Paint", [](Json& paint) { paint["emissiveFactor"] = {1, 0, 0}; }); },
         "car/model.gltf: material 'Paint': warning: its glow (emissiveFactor, emissiveTexture) is left out, since car "
         "paint does not glow: give that part a material that is not in 'paint'",
         false},
        {"no dimensions", [this] { EditJson("car/vehicle.json", [](Json& vehicle) { vehicle.erase("dimensions"); }); },
         "car/vehicle.json: warning: the vehicle has no dimensions, from which the tablet frames it: add "
         "\"dimensions\": [{\"length\": 4121, \"width\": 2045, \"height\": 1484}]",
         false},
        {"negative length", [this] { Edit("car/vehicle.json", "/dimensions/0/length", "-4100"); },
         "car/vehicle.json: dimensions[0].length: -4100 mm: a vehicle's length is more than 0 mm", true},
        {"negative scale", [this] { Edit("car/vehicle.json", "/modelTransform", R"({"scale": -2})"); },
         "car/vehicle.json: modelTransform.scale: -2 turns the model inside out and through its origin, upside down "
         "under the floor: give a scale above 0, and turn it with \"rotation\"",
         true},
        {"no scale", [this] { Edit("car/vehicle.json", "/modelTransform", R"({"scale": 0})"); },
         "car/vehicle.json: modelTransform.scale: 0 shrinks the model to a point: give a scale above 0", true},
        {"glTF 3", [this] { EditJson("car/model.gltf", [](Json& gltf) { gltf["asset"]["version"] = "3.0"; }); },
         "car/model.gltf: asset.version is '3.0', and only glTF 2.0 is read: export the model as glTF 2.0", true},
        {"no colours", [this] { Edit("car/vehicle.json", "/vehicleExteriorMaterials", "[]"); },
         "car/vehicle.json: vehicleExteriorMaterials: warning: the vehicle has no colours: the tablet offers none, and "
         "the paint keeps the model's own; add one at least",
         false},
        {"two painted materials of one name",
         [this] { EditMaterial("Tyre", [](Json& tyre) { tyre["name"] = "Paint"; }); },
         "car/model.gltf: materials[0] and materials[16] share the name 'Paint', which 'paint' names, and only the "
         "first would take the colour: give each material a name of its own",
         true},
        {"two materials of one name", [this] { EditMaterial("Tyre", [](Json& tyre) { tyre["name"] = "Disc"; }); },
         "car/model.gltf: warning: materials[16] and materials[17] share the name 'Disc', and are known as 'Disc', "
         "'Disc.17': give each material a name of its own",
         false},
        {"two painted materials whose names meet once packed",
         [this] {
             // Two names that differ in the glTF become equal because '/' is replaced. As 'paint'
             // refers to the packed name, it could reach only the first of them, which makes this
             // an error; the row after it has the same clash outside the paint and only warns.
             EditMaterial("Paint", [](Json& paint) { paint["name"] = "Paint_"; });
             EditMaterial("Tyre", [](Json& tyre) { tyre["name"] = "Paint/"; });
             Edit("car/vehicle.json", "/paint", R"([["Paint_"]])");
         },
         "car/model.gltf: materials[0] 'Paint_' and materials[16] 'Paint/' share the name 'Paint_' once packed ('/' "
         "becomes '_'), which 'paint' names, and only the first would take the colour: give each material a name of "
         "its own",
         true},
        {"two materials whose names meet once packed",
         [this] {
             EditMaterial("Tyre", [](Json& tyre) { tyre["name"] = "Rim/Disc"; });
             EditMaterial("Disc", [](Json& disc) { disc["name"] = "Rim_Disc"; });
         },
         "car/model.gltf: warning: materials[16] 'Rim/Disc' and materials[17] 'Rim_Disc' share the name 'Rim_Disc' "
         "once packed ('/' becomes '_'), and are known as 'Rim_Disc', 'Rim_Disc.17': give each material a name of its "
         "own",
         false},
        {"blended material besides the paint",
         [this] { EditMaterial("Tyre", [](Json& tyre) { tyre["alphaMode"] = "BLEND"; }); },
         "car/model.gltf: material 'Tyre': warning: alphaMode BLEND draws it see-through, with the parts behind it "
         "showing through: if it should be solid, make it OPAQUE, or MASK to cut holes",
         false},
        {"vehicle listed twice",
         [this] { Edit("show.json", "/domains/0/availableVehicles/1", R"("car/vehicle.json")"); },
         "show.json: domains[0].availableVehicles[1]: lists car/vehicle.json a second time: list each vehicle once",
         true},
        {"huge picture in the model", [this] { PutFile(folder / "show/car/dashboard.png", PngHeader(60000, 60000)); },
         "car/model.gltf: car/dashboard.png: The picture has 60000 x 60000 pixels, which is more than 4096 x 4096.",
         true},
        {"huge icon",
         [this] {
             PutFile(folder / "show/car/icon.png", PngHeader(60000, 60000));
             // The picture must be referred to before anyone opens it; the sample vehicle names no
             // icon of its own.
             Edit("car/vehicle.json", "/availableModelVariants/0/icon", R"("icon.png")");
         },
         "car/icon.png: The picture has 60000 x 60000 pixels, which is more than 4096 x 4096.", true},
        {"paint picture larger than any picture",
         [this] {
             PaintPicture();
             PutFile(folder / "show/car/paint.png", PngHeader(5000, 5000));
         },
         "car/model.gltf: car/paint.png: The picture has 5000 x 5000 pixels, which is more than 4096 x 4096.", true},
        {"broken paint picture",
         [this] {
             PaintPicture();
             Edit("car/vehicle.json", "/materials", R"({"Paint": {"properties": {"_PaintKey": "#808080"}}})");
             PutFile(folder / "show/car/paint.png", "not a picture");
         },
         "car/paint.png: The picture is neither a PNG nor a JPEG file.", true},
        {"vertex at no place",
         [this] {
             // The first x is not a number, the rest is the triangle from the top. This local
             // array hides the one of the same name there and has the same 36 bytes.
             constexpr float Corners[]{std::numeric_limits<float>::quiet_NaN(), 0, 0, 1, 0, 0, 0, 1, 0};
             PutFile(folder / "show/car/broken.bin", {reinterpret_cast<const char*>(Corners), sizeof Corners});
             // Appends a whole chain from buffer to node, where each entry points at the last
             // index of the list filled before it. The order of these lines is therefore fixed.
             // The broken mesh is the last one, and it must be reachable from the scene.
             EditJson("car/model.gltf", [](Json& gltf) {
                 gltf["buffers"].push_back({{"uri", "broken.bin"}, {"byteLength", 36}});
                 gltf["bufferViews"].push_back({{"buffer", gltf["buffers"].size() - 1}, {"byteLength", 36}});
                 gltf["accessors"].push_back({{"bufferView", gltf["bufferViews"].size() - 1},
                                              {"componentType", 5126},
                                              {"count", 3},
                                              {"type", "VEC3"}});
                 gltf["meshes"].push_back(
                     {{"name", "Broken"},
                      {"primitives", {{{"attributes", {{"POSITION", gltf["accessors"].size() - 1}}}}}}});
                 gltf["nodes"].push_back({{"name", "Broken"}, {"mesh", gltf["meshes"].size() - 1}});
                 gltf["scenes"][0]["nodes"].push_back(gltf["nodes"].size() - 1);
             });
         },
         "car/model.gltf: meshes[32] 'Broken': vertex 0 has no finite position", true},
        {"model of another kind",
         [this] {
             PutFile(folder / "show/car/model.fbx", "Kaydara FBX Binary");
             Edit("car/vehicle.json", "/model", R"("model.fbx")");
         },
         "car/model.fbx: is not a glTF file: export the model as glTF 2.0, as a .gltf or .glb file", true},
        {"picture outside the show",
         [this] {
             // The picture really exists at that place outside the show, so the refusal is for
             // where it lies and not for being absent. The buffer below is treated likewise.
             fs::copy(folder / "show/car/dashboard.png", folder / "dashboard.png");
             EditJson("car/model.gltf", [](Json& gltf) { gltf["images"][0]["uri"] = "../../dashboard.png"; });
         },
         "car/model.gltf: '../../dashboard.png' lies outside the show's folder", true},
        {"buffer outside the show",
         [this] {
             fs::copy(folder / "show/car/model.bin", folder / "model.bin");
             EditJson("car/model.gltf", [](Json& gltf) { gltf["buffers"][0]["uri"] = "../../model.bin"; });
         },
         "car/model.gltf: '../../model.bin' lies outside the show's folder", true},
        {"picture in the show by a detour",
         [this] { EditJson("car/model.gltf", [](Json& gltf) { gltf["images"][0]["uri"] = "../car/dashboard.png"; }); },
         "car/vehicle.json: the model is 4.12 m long, 2.05 m wide and 1.48 m high", false},
        {"key of no colour",
         [this] {
             PaintPicture();
             // The text has the seven characters of a colour, but ';' is no hexadecimal digit.
             // Checking the length alone would let it pass.
             Edit("car/vehicle.json", "/materials", R"({"Paint": {"properties": {"_PaintKey": "#01;203"}}})");
         },
         "car/vehicle.json:materials.Paint: properties._PaintKey: must be a colour such as #1D1D1D", true},
        {"key that repaints too little",
         [this] {
             PaintPicture();
             // Same picture and key as in the gradient row, seen from its second line: 10.7 % is
             // below half, so the figures come with this warning as well.
             Edit("car/vehicle.json", "/materials", R"({"Paint": {"properties": {"_PaintKey": "#808080"}}})");
         },
         "car/vehicle.json: materials.Paint.properties._PaintKey: warning: #808080 repaints fully less than half of "
         "the texels that 'Paint' covers in car/paint.png, so the rest keeps the picture's colours; it catches texels "
         "of 'Paint': pick the key from the middle of the painted part, or flatten that part of the picture",
         false},
        // The tyres' texture coordinates, the places of their own meshes, lie in the middle of the picture.
        {"key that the tyres show too",
         [this] {
             // The tyres now use the same picture. The share is still that of the paint, but the
             // list of materials with caught texels has to grow by 'Tyre'.
             PaintPicture({{"scale", {0.48, 1}}, {"offset", {0.5, 0}}}, Json::object(), {"Paint", "Tyre"});
             Edit("car/vehicle.json", "/materials", R"({"Paint": {"properties": {"_PaintKey": "#808080"}}})");
         },
         "car/vehicle.json: materials.Paint.properties._PaintKey: warning: #808080 repaints fully less than half of "
         "the texels that 'Paint' covers in car/paint.png, so the rest keeps the picture's colours; it catches texels "
         "of 'Paint', 'Tyre': pick the key from the middle of the painted part, or flatten that part of the picture",
         false},
    };
    for (const auto& mistake : cases) {
        SCOPED_TRACE(mistake.Mistake);
        // Restores the show in layers: first the base files, which bring back the other
        // vehicle.json, then the sample's, then the model and its pictures over whatever the last
        // row changed. Swapping the first two would leave the wrong car in place.
        WriteShow();
        PutFile(folder / "show/car/vehicle.json", SampleVehicle);
        for (const auto& entry : fs::directory_iterator(Art().Path()))
            fs::copy(entry, folder / "show/car", fs::copy_options::overwrite_existing);
        // A leftover spare vehicle would add its note to every later row. The copies outside the
        // show go too; removing a path that does not exist is no error.
        fs::remove_all(folder / "show/spare");
        for (const char* outside : {"dashboard.png", "model.bin"}) fs::remove(folder / outside);
        mistake.Make();
        if (mistake.IsError) {
            // StrEq demands that the message is this one line, so a second complaint caused by the
            // same mistake fails the row.
            EXPECT_THAT([&] { PackAndImport(); }, testing::ThrowsMessage<std::runtime_error>(StrEq(mistake.Line)));
        } else {
            PackAndImport();
            // Other notes may stand beside the expected one, such as the model's measurements.
            EXPECT_THAT(notes, testing::Contains(mistake.Line));
        }
    }
}

// Car paint has neither a normal map nor a glow, so their pictures stay out of the bundle, whatever their size.
TEST_F(SampleVehicleTest, PaintLeavesItsNormalMapAndGlowOutOfTheBundle) {
    // Wider than the 4096 pixels that are allowed and without any pixel data, so the packing could
    // not succeed if either picture were read.
    PutFile(folder / "show/car/normal.png", PngHeader(8192, 4096));
    PutFile(folder / "show/car/glow.png", PngHeader(8192, 4096));
    EditJson("car/model.gltf", [](Json& gltf) {
        for (const char* picture : {"normal.png", "glow.png"}) {
            gltf["images"].push_back({{"uri", picture}});
            gltf["textures"].push_back({{"source", gltf["images"].size() - 1}});
        }
        Json& paint = gltf["materials"][0];
        // ASSERT_EQ returns from the lambda only, not from the test, and needs a lambda without a
        // return value. It guards the index 0 used above.
        ASSERT_EQ(paint["name"], "Paint");
        // The loop appended the normal map's texture first and the glow's second, so they are the
        // last but one and the last.
        paint["normalTexture"] = {{"index", gltf["textures"].size() - 2}};
        paint["emissiveTexture"] = {{"index", gltf["textures"].size() - 1}};
    });
    PackAndImport();
    EXPECT_THAT(notes, testing::Contains(HasSubstr("material 'Paint': warning: its normalTexture is left out")));
    EXPECT_THAT(notes, testing::Contains(HasSubstr("material 'Paint': warning: its glow (emissiveFactor, "
                                                   "emissiveTexture) is left out")));
    const Bundle bundle = Bundle::Open(hosted / "vehicle-kivi_assets_all.bundle");
    // Looks through the names of all entries in the bundle, since the notes alone would not prove
    // that the pictures stayed out.
    for (const auto& [name, entry] : bundle.Entries()) {
        EXPECT_THAT(name, testing::Not(HasSubstr("normal.png")));
        EXPECT_THAT(name, testing::Not(HasSubstr("glow.png")));
    }
}

TEST_F(SampleVehicleTest, MissingCentreIsTheModelsMiddle) {
    EditJson("car/vehicle.json", [](Json& vehicle) { vehicle["dimensions"][0].erase("center"); });
    const ApplicationSettings settings = PackAndImport();
    const VehicleSettings& vehicle = *Domain(settings).AvailableVehicles().at(0);
    // The centre is asked for by the variant's id. The model's middle is not exactly half of the
    // stated height, hence the tolerance of 0.05 m on y.
    const Vector3 center = vehicle.GetVehicleDimensions("city")->Center;
    EXPECT_NEAR(center.y, 0.742, 0.05);
    EXPECT_NEAR(center.x, 0, 0.01);
    // Opens the bundle by its own name, because Spawn is tied to that of the small test car.
    DecodedBundle bundle(Bundle::Open(hosted / "vehicle-kivi_assets_all.bundle"));
    SceneObject& car = bundle.Get<SceneTemplate>(vehicle.AssetReference.Key())->Instantiate(Root(), Activity::Inactive);
    // The settings and the spawned model each carry the dimensions. The computed centre has to be
    // filled into both, or the two would disagree about the same vehicle.
    EXPECT_EQ(car.GetComponent<VehicleDataProvider>()->VehicleModelDimensions().at(0).Info.Center, center);
    EXPECT_THAT(notes, testing::Contains(HasSubstr("car/vehicle.json: dimensions[0]: center: taken from the model's "
                                                   "middle, [")));
}

}  // namespace
}  // namespace corvane
