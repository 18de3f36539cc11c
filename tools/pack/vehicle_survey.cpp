#include "pack/vehicle_survey.h"

#include "engine/graphics/mesh.h"
#include "engine/graphics/texture.h"
#include "engine/math/color.h"
#include "engine/math/math.h"
#include "platform/bundles/asset_codecs.h"

namespace corvane {
namespace {

constexpr float FlatThickness = 0.001f;

const JsonContext Unnamed{.Source = "vehicle"};

template <class T>
T Read(const Json& object, const char* name, T fallback) {
    const auto field = object.find(name);
    if (field == object.end() || field->is_null()) return fallback;
    if constexpr (std::is_same_v<T, Vector3>) {
        if (field->is_number()) return Vector3(field->get<float>());
    }
    return JsonNode(*field, Unnamed).As<T>();
}

Matrix4 LocalMatrix(const Json& object) {
    const Vector3 position = Read(object, "position", Vector3(0));
    const Quaternion rotation = Read(object, "rotation", NoRotation);
    const Vector3 scale = Read(object, "scale", Vector3(1));
    const auto axes = glm::mat3_cast(rotation);
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(position, 1)};
}

// What follows ":materials." in a model's material key is its name.
std::string MaterialName(const std::string& key) {
    constexpr std::string_view Mark = ":materials.";
    const auto at = key.rfind(Mark);
    return at == key.npos ? key : key.substr(at + Mark.size());
}

}  // namespace

VehicleSurvey::VehicleSurvey(const Json& root, const BundleBuilder& bundle, std::string modelFile)
    : bundle(bundle), meshPrefix(std::move(modelFile) + ":") {
    Visit(root, Matrix4(1));
}

void VehicleSurvey::Visit(const Json& object, const Matrix4& parent) {
    if (!object.value("active", true)) return;
    const Matrix4 world = parent * LocalMatrix(object);
    for (const Json& component : object.value("components", Json::array())) {
        if (component.value("type", "") == "MeshRenderer" && component.value("enabled", true))
            Include(component, world);
    }
    for (const Json& child : object.value("children", Json::array())) Visit(child, world);
}

void VehicleSurvey::Include(const Json& renderer, const Matrix4& world) {
    for (const Json& material : renderer.value("materials", Json::array())) {
        if (material.is_string()) Survey(material);
    }
    const Json mesh = renderer.value("mesh", Json());
    if (!mesh.is_string() || !mesh.get<std::string>().starts_with(meshPrefix)) return;
    auto [decoded, isNew] = meshes.try_emplace(mesh.get<std::string>());
    if (isNew) {
        if (const auto data = bundle.DataOf(mesh)) decoded->second = AssetCodecs::DecodeMesh(*data);
    }
    if (!decoded->second) return;
    const auto& positions = decoded->second->Data().Positions;
    // A shadow or a decal on the ground is flat, and often far larger than the vehicle.
    Vector3 low(std::numeric_limits<float>::max());
    Vector3 high(std::numeric_limits<float>::lowest());
    for (const Vector3& local : positions) {
        low = glm::min(low, local);
        high = glm::max(high, local);
    }
    if (positions.empty() || std::min({high.x - low.x, high.y - low.y, high.z - low.z}) < FlatThickness) return;
    for (const Vector3& local : positions) {
        const Vector3 point(world * Vector4(local, 1));
        const Bounds dot{point, Vector3(0)};
        extent = extent ? extent->Including(dot) : dot;
    }
}

void VehicleSurvey::Survey(const std::string& materialKey) {
    if (!surveyedMaterials.insert(materialKey).second) return;
    const auto data = bundle.DataOf(materialKey);
    if (!data) return;
    const Json material = Json::parse(*data);
    const Json properties = material.value("properties", Json::object());
    if (!properties.contains("_PaintKey") || !properties.contains("_BaseMap")) return;
    const auto key = Read(properties, "_PaintKey", Color::Clear());
    const Json& picture = properties["_BaseMap"];
    const auto pictureData = picture.is_string() ? bundle.DataOf(picture) : std::nullopt;
    // A clear key repaints everything, as if there were none.
    if (key.A <= 0 || !pictureData) return;

    const auto texture = AssetCodecs::DecodeTexture(*pictureData);
    KeyCatch caught{MaterialName(materialKey), picture, key.WithAlpha(1).ToHex()};
    float nearest = std::numeric_limits<float>::max();
    const std::span<const std::uint8_t> pixels = texture->Pixels();
    for (std::size_t at = 0; at + Texture::BytesPerPixel <= pixels.size(); at += Texture::BytesPerPixel) {
        const Color texel = Color::FromBytes(pixels[at], pixels[at + 1], pixels[at + 2]);
        const float away = glm::distance(Vector3(texel.R, texel.G, texel.B), Vector3(key.R, key.G, key.B));
        caught.Full += away <= FullyPaintedDistance;
        caught.Partly += away > FullyPaintedDistance && away < PartlyPaintedDistance;
        if (away < nearest) {
            nearest = away;
            caught.Nearest = texel.ToHex();
        }
        ++caught.Texels;
    }
    keyCatches.push_back(std::move(caught));
}

}  // namespace corvane
