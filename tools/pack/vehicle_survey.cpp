/*
 * Measures a built model: how large it is, and which texels of its pictures the paint keys catch.
 * The constructor does all the work in a fixed order. FindPaintedPictures first notes the pictures
 * that have a paint key, Visit then walks the active objects while Include gathers the extent and
 * marks covered texels in a Coverage per material, and Count at last compares those texels with
 * the keys. Meshes, pictures and surveyed materials are kept by key, so each is decoded or read
 * once however many renderers share it.
 */
#include "pack/vehicle_survey.h"

#include <fmt/format.h>

#include "engine/graphics/mesh.h"
#include "engine/graphics/texture.h"
#include "engine/math/color.h"
#include "engine/math/math.h"
#include "platform/bundles/asset_codecs.h"

namespace corvane {
namespace {

// In the mesh's own units, since Include compares it before the object's transform is applied.
constexpr float FlatThickness = 0.001f;

// The name does not reach the author, because Read catches the errors that would show it.
const JsonContext Unnamed{.Source = "vehicle"};

// A value that cannot be read is left to the bundle's loading, which names its file and field.
template <class T>
T Read(const Json& object, const char* name, T fallback) {
    // A missing field and an explicit null both mean the fallback.
    const auto field = object.find(name);
    if (field == object.end() || field->is_null()) return fallback;
    if constexpr (std::is_same_v<T, Vector3>) {
        // One number stands for all three axes, so "scale": 0.01 shrinks evenly.
        if (field->is_number()) return Vector3(field->get<float>());
    }
    try {
        return JsonNode(*field, Unnamed).As<T>();
    } catch (const JsonError&) {
        return fallback;
    }
}

// Scales first, then rotates, then moves. The columns are the rotated axes, each stretched by its
// own scale, with the position as the fourth.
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
    // Searches from the end, so the last mark decides: "car.json:materials.Body" gives "Body". A
    // key without the mark is returned whole.
    const auto at = key.rfind(Mark);
    return at == key.npos ? key : key.substr(at + Mark.size());
}

// A texel's place along one axis of a picture of `size` texels, as the sampler finds it.
long long Wrapped(long long at, long long size, TextureWrap wrap) {
    if (wrap == TextureWrap::Clamp) return std::clamp(at, 0LL, size - 1);
    // A mirrored picture repeats after twice its size. With 4 texels the places 0 to 7 give 0 1 2
    // 3 3 2 1 0, so place 5 becomes 8 - 1 - 5 = 2.
    const long long period = wrap == TextureWrap::Mirror ? 2 * size : size;
    // The remainder of a negative number is negative or zero in C++, so the period is added once
    // more: place -1 of 4 repeated texels becomes 3.
    const long long within = (at % period + period) % period;
    return within < size ? within : period - 1 - within;
}

// The least and greatest x of a triangle between two heights, if it reaches there.
std::optional<std::pair<double, double>> SpanWithin(const std::array<glm::dvec2, 3>& corners, double low, double high) {
    double from = std::numeric_limits<double>::max();
    double to = std::numeric_limits<double>::lowest();
    const auto take = [&](double x) {
        from = std::min(from, x);
        to = std::max(to, x);
    };
    // A triangle is convex, so its reach between two heights is set by the corners between them
    // and the points where its sides cross them. For the corners (0, 0), (4, 0) and (0, 4) at
    // height 1, the sides cross at x = 3 and x = 0.
    for (std::size_t i = 0; i < 3; ++i) {
        const glm::dvec2 a = corners[i];
        const glm::dvec2 b = corners[(i + 1) % 3];
        if (a.y >= low && a.y <= high) take(a.x);
        for (const double y : {low, high}) {
            // The strict comparisons leave out level sides, which would divide by zero, and
            // corners that lie on the height, which were taken above.
            if ((a.y < y && b.y > y) || (a.y > y && b.y < y)) take(a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y));
        }
    }
    if (from > to) return std::nullopt;
    return std::pair{from, to};
}

}  // namespace

// The texels of a picture that a material's triangles cover, one bit each. A triangle covers the texels whose centres
// lie in it, found where the sampler finds them; one that covers no centre covers the texel under its middle, which
// is what it shows.
class VehicleSurvey::Coverage {
public:
    // The members are initialized in the order of their declaration: width and height read the
    // picture after it was moved into the member, and the bits need rowWords. A row starts on a
    // new word, so 100 texels take (100 + 63) / 64 = 2 words.
    Coverage(Color key, std::string pictureKey, std::shared_ptr<Texture> picture, Vector4 tiling)
        : key(key),
          pictureKey(std::move(pictureKey)),
          picture(std::move(picture)),
          width(this->picture->Width()),
          height(this->picture->Height()),
          wrap(this->picture->Options().Wrap),
          tiling(tiling),
          rowWords((width + 63) / 64),
          bits(rowWords * height) {}

    const Color& Key() const { return key; }
    const std::string& PictureKey() const { return pictureKey; }
    const Texture& Picture() const { return *picture; }

    // Takes the texture coordinates of one triangle. Marking a texel again changes nothing, so
    // triangles may overlap and several meshes may share one Coverage.
    void Add(Vector2 a, Vector2 b, Vector2 c) {
        std::array<glm::dvec2, 3> corners{InTexels(a), InTexels(b), InTexels(c)};
        for (const glm::dvec2& corner : corners) {
            // Infinite or NaN coordinates have no place in the picture and could not be turned
            // into integers below.
            if (!std::isfinite(corner.x) || !std::isfinite(corner.y)) return;
        }
        // The sampler repeats the picture, so a triangle far out covers what it would in the first period.
        if (wrap != TextureWrap::Clamp) {
            // Moves the triangle by whole periods only, so it keeps its place within the picture:
            // x from 832 to 896 in a repeated picture of 256 texels moves by 768, to 64 to 128.
            const glm::dvec2 low = glm::min(glm::min(corners[0], corners[1]), corners[2]);
            const glm::dvec2 shift = glm::floor(low / Period()) * Period();
            for (glm::dvec2& corner : corners) corner -= shift;
        }
        const double top = std::min({corners[0].y, corners[1].y, corners[2].y});
        const double bottom = std::max({corners[0].y, corners[1].y, corners[2].y});
        // A triangle taller than the picture has texels repeats it so often that it is taken to cover all of it;
        // walking its rows would take longer than reading the whole picture.
        if (wrap != TextureWrap::Clamp && bottom - top > double(width) * height) {
            for (int row = 0; row < height; ++row) Fill(row * rowWords, 0, width - 1);
            return;
        }
        // Rows above and below a clamped picture show its edge rows.
        const double rows = wrap == TextureWrap::Clamp ? height : bottom + 1;
        // A row counts if its centre lies within the triangle's height: from 1.5 to 4.4 these are
        // rows 1 to 3, with centres at 1.5, 2.5 and 3.5. Clamping before the cast keeps far
        // coordinates within the integer's range, and a triangle wholly outside a clamped picture
        // gets an empty range.
        const auto first = static_cast<long long>(std::ceil(std::clamp(top - 0.5, 0.0, rows)));
        const auto last = static_cast<long long>(std::floor(std::clamp(bottom - 0.5, -1.0, rows - 1)));
        bool isMarked = false;
        if (wrap == TextureWrap::Clamp) {
            // The first row outside has its centre at -0.5. All rows out there show the same edge
            // row, so the triangle's widest reach across them is marked at once.
            if (top <= -0.5) isMarked |= MarkRow(0, SpanWithin(corners, top, -0.5));
            if (bottom >= height + 0.5) isMarked |= MarkRow(height - 1, SpanWithin(corners, height + 0.5, bottom));
        }
        for (long long row = first; row <= last; ++row) {
            // Two equal heights reduce the strip to a line through the row's centres.
            const double y = static_cast<double>(row) + 0.5;
            isMarked |= MarkRow(row, SpanWithin(corners, y, y));
        }
        if (!isMarked) {
            glm::dvec2 middle = (corners[0] + corners[1] + corners[2]) / 3.0;
            // The places -1 and the picture's size are the first ones outside a clamped picture,
            // and MarkRow brings them back to its edge.
            middle = wrap == TextureWrap::Clamp ? glm::clamp(middle, glm::dvec2(-1), glm::dvec2(width, height))
                                                : middle - glm::floor(middle / Period()) * Period();
            const auto x = static_cast<long long>(std::floor(middle.x));
            // A span of no width at the texel's centre, so MarkRow finds exactly one column: 7.5
            // to 7.5 gives column 7.
            MarkRow(static_cast<long long>(std::floor(middle.y)), std::pair{x + 0.5, x + 0.5});
        }
    }

    template <class Visit>
    void ForEachCovered(Visit&& visit) const {
        for (int y = 0; y < height; ++y) {
            for (std::size_t word = 0; word < rowWords; ++word) {
                // Clearing the lowest set bit each time skips the empty ones, so sparse coverage
                // is quick to walk. Bit 5 of word 1 is column 64 + 5 = 69.
                for (std::uint64_t set = bits[y * rowWords + word]; set != 0; set &= set - 1)
                    visit(static_cast<int>(word * 64 + std::countr_zero(set)), y);
            }
        }
    }

private:
    glm::dvec2 InTexels(Vector2 uv) const {
        // The first two numbers of the tiling scale and the last two shift, in that order. A
        // coordinate of 0.5 with scale 2 and shift 0.25 is 1.25, which is texel 320 of a picture
        // 256 wide.
        const Vector2 tiled = uv * Vector2(tiling.x, tiling.y) + Vector2(tiling.z, tiling.w);
        return {double(tiled.x) * width, double(tiled.y) * height};
    }

    glm::dvec2 Period() const {
        const double periods = wrap == TextureWrap::Mirror ? 2 : 1;
        return {periods * width, periods * height};
    }

    // Marks the texels of a row whose centres lie in `span`; tells whether there were any.
    bool MarkRow(long long row, std::optional<std::pair<double, double>> span) {
        if (!span) return false;
        auto [low, high] = *span;
        // A span of a full period or more shows each column, so the row is filled once instead of
        // walking the repeats.
        if (wrap != TextureWrap::Clamp && high - low >= Period().x) {
            low = 0;
            high = width;
        } else if (wrap != TextureWrap::Clamp) {
            const double shift = std::floor(low / Period().x) * Period().x;
            low -= shift;
            high -= shift;
        }
        // A column counts if its centre lies in the span: 2.2 to 5.6 gives columns 2 to 5, while
        // 2.6 to 3.4 holds no centre and gives none.
        const double firstCentre = std::ceil(low - 0.5), lastCentre = std::floor(high - 0.5);
        if (firstCentre > lastCentre) return false;
        // Texels left and right of a clamped picture show its edge columns.
        auto from = static_cast<long long>(std::clamp(firstCentre, -1.0, double(width)));
        const auto to = static_cast<long long>(std::clamp(lastCentre, -1.0, double(width)));
        const std::size_t at = Wrapped(row, height, wrap) * rowWords;
        // Within one picture's width the sampler reads forwards or, mirrored, backwards.
        while (from <= to) {
            const long long end = wrap == TextureWrap::Clamp ? to : std::min(to, (from / width + 1) * width - 1);
            const long long one = Wrapped(from, width, wrap), other = Wrapped(end, width, wrap);
            Fill(at, std::min(one, other), std::max(one, other));
            from = end + 1;
        }
        return true;
    }

    // Both ends are included and must lie within the row, with `from` not above `to`. Columns 60
    // to 70 set bits 60 to 63 of the first word and 0 to 6 of the second.
    void Fill(std::size_t rowAt, long long from, long long to) {
        for (long long word = from / 64; word <= to / 64; ++word) {
            const long long low = std::max(from, word * 64) - word * 64;
            const long long high = std::min(to, word * 64 + 63) - word * 64;
            // A shift by 64 is undefined, so a run that reaches the word's last bit takes the full
            // mask instead.
            const std::uint64_t mask = (high == 63 ? ~0ULL : (1ULL << (high + 1)) - 1) & ~((1ULL << low) - 1);
            bits[rowAt + word] |= mask;
        }
    }

    Color key;
    std::string pictureKey;
    std::shared_ptr<Texture> picture;
    int width;
    int height;
    TextureWrap wrap;
    Vector4 tiling;
    std::size_t rowWords;
    std::vector<std::uint64_t> bits;
};

VehicleSurvey::VehicleSurvey(const Json& root, const BundleBuilder& bundle, std::string modelFile)
    : bundle(bundle), meshPrefix(std::move(modelFile) + ":") {
    std::set<std::string> seen;
    // Must run before Visit: Survey keeps a material without a key only if its picture is known to
    // be painted through another material, which may come later in the tree.
    FindPaintedPictures(root, seen);
    Visit(root, Matrix4(1));
    Count();
}

// Defaulted here, where Coverage is complete, because the unique pointers to it must be able to
// delete it.
VehicleSurvey::~VehicleSurvey() = default;

template <class Decode>
auto VehicleSurvey::Decoded(const std::string& key, Decode decode) const {
    try {
        // The callers make sure first that the bundle has data for the key. An error in decoding
        // is thrown again with the key in front.
        return decode(*bundle.DataOf(key));
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", key, error.what()));
    }
}

// Unlike Visit, it also enters inactive objects and disabled renderers. `seen` is shared by the
// whole walk, so a material is parsed once here.
void VehicleSurvey::FindPaintedPictures(const Json& object, std::set<std::string>& seen) {
    for (const Json& component : object.value("components", Json::array())) {
        if (component.value("type", "") != "MeshRenderer") continue;
        for (const Json& material : component.value("materials", Json::array())) {
            if (!material.is_string() || !seen.insert(material).second || !bundle.DataOf(material)) continue;
            const Json properties = Json::parse(*bundle.DataOf(material)).value("properties", Json::object());
            if (properties.contains("_PaintKey") && properties.value("_BaseMap", Json()).is_string())
                paintedPictures.insert(properties["_BaseMap"].get<std::string>());
        }
    }
    for (const Json& child : object.value("children", Json::array())) FindPaintedPictures(child, seen);
}

void VehicleSurvey::Visit(const Json& object, const Matrix4& parent) {
    // An inactive object hides its children too, whereas a disabled renderer below hides only
    // itself.
    if (!object.value("active", true)) return;
    const Matrix4 world = parent * LocalMatrix(object);
    for (const Json& component : object.value("components", Json::array())) {
        if (component.value("type", "") == "MeshRenderer" && component.value("enabled", true))
            Include(component, world);
    }
    for (const Json& child : object.value("children", Json::array())) Visit(child, world);
}

void VehicleSurvey::Include(const Json& renderer, const Matrix4& world) {
    const Json mesh = renderer.value("mesh", Json());
    std::shared_ptr<Mesh> decoded;
    if (mesh.is_string()) {
        auto [found, isNew] = meshes.try_emplace(mesh.get<std::string>());
        // A mesh that the bundle does not have stays in the map as null, so it is looked up only
        // once.
        if (isNew && bundle.DataOf(mesh)) found->second = Decoded(mesh, AssetCodecs::DecodeMesh);
        decoded = found->second;
    }
    // Each material draws the run of triangles of its place.
    const Json materials = renderer.value("materials", Json::array());
    for (std::size_t index = 0; index < materials.size(); ++index) {
        // Asked for even if there is no mesh. A material that no triangle then draws covers no
        // texels, and Count drops it.
        Coverage* const coverage = materials[index].is_string() ? Survey(materials[index]) : nullptr;
        if (!coverage || !decoded || index >= decoded->Data().SubMeshes.size()) continue;
        const MeshData& data = decoded->Data();
        const auto [first, count] = data.SubMeshes[index];
        // A mesh without texture coordinates shows one point of the picture, so its triangles
        // cover the texel at the tiling's shift.
        const auto uv = [&](std::uint32_t vertex) { return data.Uvs.empty() ? Vector2(0) : data.Uvs[vertex]; };
        // Indices left over after the last whole triangle are not read.
        for (std::uint32_t at = first; at + 3 <= first + count; at += 3)
            coverage->Add(uv(data.Indices[at]), uv(data.Indices[at + 1]), uv(data.Indices[at + 2]));
    }

    // Only meshes from the vehicle's own model file count towards its size; other meshes still had
    // their texels marked above.
    if (!decoded || !mesh.get<std::string>().starts_with(meshPrefix)) return;
    const auto& positions = decoded->Data().Positions;
    // A shadow or a decal on the ground is flat, and often far larger than the vehicle.
    Vector3 low(std::numeric_limits<float>::max());
    Vector3 high(std::numeric_limits<float>::lowest());
    for (const Vector3& local : positions) {
        low = glm::min(low, local);
        high = glm::max(high, local);
    }
    // Measured along the mesh's own axes, so turning the object does not make a flat mesh look
    // thick. A plane of 3 by 0 by 5 has a least side of 0 and is left out.
    if (positions.empty() || std::min({high.x - low.x, high.y - low.y, high.z - low.z}) < FlatThickness) return;
    for (const Vector3& local : positions) {
        // Each vertex is transformed by itself, which gives a tighter box than transforming the
        // corners of the mesh's own box would if the object is turned.
        const Vector3 point(world * Vector4(local, 1));
        const Bounds dot{point, Vector3(0)};
        extent = extent ? extent->Including(dot) : dot;
    }
}

VehicleSurvey::Coverage* VehicleSurvey::Survey(const std::string& materialKey) {
    // The null entry goes in first, so a material that is turned down by a return below is
    // remembered and not parsed again. The pointers that replace it are valid only until Count
    // clears the lists that own them.
    const auto [surveyed, isNew] = surveyedMaterials.try_emplace(materialKey, nullptr);
    if (!isNew) return surveyed->second;
    const auto data = bundle.DataOf(materialKey);
    if (!data) return nullptr;
    const Json material = Json::parse(*data);
    const Json properties = material.value("properties", Json::object());
    const Json picture = properties.value("_BaseMap", Json());
    if (!picture.is_string() || !bundle.DataOf(picture)) return nullptr;
    // A key that cannot be read becomes the clear colour, and its material is then left out like
    // one whose key is clear.
    const auto key = Read(properties, "_PaintKey", Color::Clear());
    const auto cover = [&] {
        // Materials that share a picture share one decoded texture, but each has its own bits and
        // tiling.
        auto [decoded, isNew] = pictures.try_emplace(picture.get<std::string>());
        if (isNew) decoded->second = Decoded(picture, AssetCodecs::DecodeTexture);
        return std::make_unique<Coverage>(key, picture, decoded->second,
                                          Read(properties, "_BaseMap_ST", Vector4(1, 1, 0, 0)));
    };
    if (!properties.contains("_PaintKey")) {
        if (!paintedPictures.contains(picture)) return nullptr;
        return surveyed->second = unpainted.emplace_back(MaterialName(materialKey), cover()).second.get();
    }
    // A clear key repaints everything, as if there were none.
    if (key.A <= 0) return nullptr;
    // The Coverage sits behind a unique pointer, so its address holds when the list grows and
    // moves its entries. The key is recorded without its transparency, since Count compares only
    // red, green and blue.
    auto& [caught, coverage] =
        painted.emplace_back(KeyCatch{MaterialName(materialKey), picture, key.WithAlpha(1).ToHex()}, cover());
    return surveyed->second = coverage.get();
}

void VehicleSurvey::Count() {
    for (auto& [caught, coverage] : painted) {
        const Color& key = coverage->Key();
        const Texture& picture = coverage->Picture();
        const std::span<const std::uint8_t> pixels = picture.Pixels();
        const auto texelAt = [&](int x, int y) {
            // The picture's rows follow each other without gaps. Widening y first keeps the
            // product from overflowing an int in large pictures.
            const std::size_t at = (std::size_t(y) * picture.Width() + x) * Texture::BytesPerPixel;
            return Color::FromBytes(pixels[at], pixels[at + 1], pixels[at + 2]);
        };
        const auto awayFromKey = [&](const Color& texel) {
            return glm::distance(Vector3(texel.R, texel.G, texel.B), Vector3(key.R, key.G, key.B));
        };
        float nearest = std::numeric_limits<float>::max();
        coverage->ForEachCovered([&](int x, int y) {
            const Color texel = texelAt(x, y);
            const float away = awayFromKey(texel);
            // A texel counts as full or as partly caught, not as both. The limit of full belongs
            // to full, while the limit of partly is already outside.
            caught.Full += away <= FullyPaintedDistance;
            caught.Partly += away > FullyPaintedDistance && away < PartlyPaintedDistance;
            // Of several equally near colours the first one met is kept, so the result does not
            // vary between runs.
            if (away < nearest) {
                nearest = away;
                caught.Nearest = texel.ToHex();
            }
            ++caught.Texels;
        });
        if (caught.Full + caught.Partly > 0) caught.Caught.push_back(caught.Material);
        // Materials without a key that show the same picture are tested against this key too, on
        // their own texels. The warning in TellPaintKeys can then name whose parts of the picture
        // have the key's colour.
        for (const auto& [name, other] : unpainted) {
            if (other->PictureKey() != coverage->PictureKey()) continue;
            bool isCaught = false;
            other->ForEachCovered(
                [&](int x, int y) { isCaught |= awayFromKey(texelAt(x, y)) < PartlyPaintedDistance; });
            if (isCaught) caught.Caught.push_back(name);
        }
        // A key whose material covers nothing has no percentages to tell, so it is left out. The
        // entry is moved away, which is why the list is cleared right after the loop.
        if (caught.Texels > 0) keyCatches.push_back(std::move(caught));
    }
    painted.clear();
    unpainted.clear();
    pictures.clear();
}

}  // namespace corvane
