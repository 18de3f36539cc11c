// The packer's reading of a vehicle: its document, its glTF model and the model's picture, packed as a show of one
// vehicle. The input holds the three files, apart by a line of "--". The packer either packs the vehicle or refuses
// it with a line that begins with the file to blame; a line that names no file is a finding too.
#include <fmt/format.h>

#include <fstream>

#include "engine/engine.h"
#include "engine/graphics/texture.h"
#include "fuzz/fuzzer.h"
#include "pack/show_builder.h"
#include "presentation/presentation_components.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view Separator = "\n--\n";

constexpr std::string_view Show = R"({
  "domains": [{"domainId": "first", "displayName": "First", "availableVehicles": ["car/vehicle.json"]}],
  "environmentIlluminations": [{"type": "Dark", "environmentIlluminationMaterial": {"shader": "Sky"},
                                "infiniteGroundMaterial": {"shader": "Ground"}}]})";

constexpr std::string_view Vehicle = R"({"vehicleId": "coupe", "model": "model.gltf", "paint": [["Paint"]],
  "materials": {"Paint": {"properties": {"_PaintKey": "#010203"}}},
  "modelTransform": {"scale": 4, "rotation": [0, 180, 0]},
  "availableModelVariants": [{"vehicleModelVariantId": "base"}],
  "vehicleExteriorMaterials": [{"colorId": "red", "materialSettingsList": [{"baseColor": "#FF0000"}]}],
  "dimensions": [{"length": 4000, "width": 4000, "height": 4000}],
  "nodes": {"Door": {"children": [{"name": "Spot", "position": [0, 1, 0]}]}}})";

// One triangle, with texture coordinates, painted with the picture; a door hangs below the body.
constexpr std::string_view Model = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
  "nodes": [{"name": "Body", "mesh": 0, "children": [1]}, {"name": "Door", "mesh": 0, "scale": [1, 1, 2]}],
  "meshes": [{"name": "Shell", "primitives": [{"attributes": {"POSITION": 0, "TEXCOORD_0": 1}, "material": 0},
                                              {"attributes": {"POSITION": 0}, "material": 1}]}],
  "materials": [{"name": "Paint", "pbrMetallicRoughness": {"baseColorTexture": {"index": 0}}},
                {"name": "Rubber", "alphaMode": "MASK", "emissiveFactor": [0.1, 0, 0]}],
  "textures": [{"source": 0, "sampler": 0}], "images": [{"uri": "paint.png"}], "samplers": [{"wrapS": 33648}],
  "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
                {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "count": 3, "type": "VEC2"}],
  "bufferViews": [{"buffer": 0, "byteLength": 60}],
  "buffers": [{"byteLength": 60, "uri":
    "data:application/octet-stream;base64,AAAAAAAAAAAAAAAAAACAPwAAAAAAAAAAAAAAAAAAgD8AAAAAAAAAAAAAAAAAAIA/AAAAAAAAAAAAAIA/"}]})";

std::string Picture() {
    const auto png = Texture(2, 2, Rgba8{1, 2, 3, 255}).EncodePng();
    return {png.begin(), png.end()};
}

// The input's parts; a part left out is the seed's.
std::array<std::string, 3> Split(std::string_view input) {
    std::array<std::string, 3> parts{std::string(Vehicle), std::string(Model), Picture()};
    for (std::string& part : parts) {
        const std::size_t end = std::min(input.find(Separator), input.size());
        if (input.empty()) break;
        part = input.substr(0, end);
        input.remove_prefix(std::min(input.size(), end + Separator.size()));
    }
    return parts;
}

void Put(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(bytes.data(), std::ssize(bytes));
}

// By its key in the show, or by its path, as a JSON file that cannot be parsed is named.
bool NamesAFile(std::string_view line, const fs::path& show) {
    return line.starts_with("car/") || line.starts_with("show.json:") || line.starts_with(show.string() + "/");
}

}  // namespace

std::vector<std::vector<std::uint8_t>> FuzzSeeds() {
    const std::string whole = fmt::format("{}{}{}{}{}", Vehicle, Separator, Model, Separator, Picture());
    std::string json(Model);
    json.resize((json.size() + 3) / 4 * 4, ' ');
    std::string glb = "glTF";
    for (const std::size_t word : {std::size_t(2), 20 + json.size(), json.size()}) {
        const auto value = static_cast<std::uint32_t>(word);
        glb.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    glb += "JSON" + json;
    const std::string binary = fmt::format("{}{}{}", R"({"vehicleId": "coupe", "model": "model.glb"})", Separator, glb);
    return {{whole.begin(), whole.end()}, {binary.begin(), binary.end()}};
}

void Fuzz(std::span<const std::uint8_t> input) {
    static Engine engine;
    [[maybe_unused]] static const bool isRegistered = (RegisterPresentationComponents(engine.ComponentTypes()), true);
    const auto [vehicle, model, picture] = Split({reinterpret_cast<const char*>(input.data()), input.size()});

    const fs::path folder = ScratchFolder();
    const fs::path show = folder / "show", package = folder / "package";
    fs::create_directories(package);
    fs::copy(CORVANE_DATA_FOLDER "/settings", package / "settings", fs::copy_options::recursive);
    Put(show / "show.json", Show);
    Put(show / "car/vehicle.json", vehicle);
    Put(show / "car/model.gltf", model);
    Put(show / "car/model.glb", model);
    Put(show / "car/paint.png", picture);
    // What a URI that leaves the show would read.
    Put(folder / "outside.png", picture);
    try {
        SourceTree source({show});
        BuildShow(source, package, folder / "bundles", [](const std::string&) {});
    } catch (const std::logic_error&) {
        throw;
    } catch (const std::exception& error) {
        if (!NamesAFile(error.what(), show))
            throw std::logic_error(fmt::format("A line names no file: {}", error.what()));
    }
}

}  // namespace corvane
