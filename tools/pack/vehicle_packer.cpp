/*
 * Turns one vehicle description into settings and a bundle, and stops at the first field that
 * breaks a rule. PackVehicle checks the ids, makes the settings, builds the model's object tree
 * and then measures that tree with a VehicleSurvey, whose results FitDimensions and TellPaintKeys
 * turn into errors or notes. Fields that both halves need come from the same description: imported
 * for the settings, copied as written for the VehicleDataProvider. FitDimensions may still write a
 * centre into both halves, so the tree enters the bundle only after it has run.
 */
#include "pack/vehicle_packer.h"

#include <fmt/format.h>

#include <cmath>

#include "model/vehicle/vehicle_settings.h"
#include "pack/model_builder.h"
#include "pack/vehicle_survey.h"
#include "platform/bundles/asset_string_util.h"
#include "platform/http/url.h"

namespace corvane {
namespace {

using Ids = std::set<std::string>;
using Entries = std::vector<JsonNode>;

// Fields of both the settings and the model, of the model alone, and the parts of a trigger that belong to the model.
constexpr std::array SharedFields{"vehicleId",
                                  "displayName",
                                  "brand",
                                  "availableModelVariants",
                                  "vehicleExteriorMaterials",
                                  "vehicleDefaultExteriorColors",
                                  "dimensions",
                                  "generalInfos"};
constexpr std::array ProviderFields{"customPlateName", "dimensionComparisons", "interiorCameraAnchors", "fadeDuration"};
// TriggerInfoOf takes these out of a trigger, and DescribeTriggers puts them back beside the info,
// with what they name imported.
constexpr std::array TriggerBindings{"objectToToggle", "callback", "interactiveTriggers", "linkedTriggersToDisable"};

// DescribeModel adds these with no fields of their own, and only where the description has not
// written the component itself.
constexpr std::array StandardComponents{"VehicleSpawnable", "SpawnAnimationController",
                                        "VehicleExteriorColorController", "VehicleInteriorCameraController"};

// Collects the ids that CheckReferences looks up later. The error is raised on the second entry
// with an id, so it names the place of the repetition and not of the first use.
Ids UniqueIds(const Entries& entries, std::string_view idField) {
    Ids ids;
    for (const JsonNode& entry : entries) {
        const JsonNode id = JsonFields(entry).Get(idField);
        if (!ids.insert(id.As<std::string>()).second) id.Fail("'" + id.As<std::string>() + "' is used twice");
    }
    return ids;
}

// The field of each entry holds one id or a list of them.
void CheckReferences(const Entries& entries, std::string_view name, const Ids& ids, const std::string& what) {
    for (const JsonNode& entry : entries) {
        const auto field = JsonFields(entry).Find(name);
        // An entry without the field refers to nothing and passes.
        if (!field) continue;
        // A lone id is treated as a list of one, so both ways of writing it take the same path and
        // an error still names the exact element.
        for (const JsonNode& id : field->IsArray() ? field->Elements() : std::vector{*field}) {
            if (!ids.contains(id.As<std::string>())) id.Fail("there is no " + what + " '" + id.As<std::string>() + "'");
        }
    }
}

void CheckIds(JsonFields& vehicle, const Entries& triggers) {
    const auto list = [&](std::string_view name) { return ElementsOf(vehicle, name); };
    const Ids variants = UniqueIds(list("availableModelVariants"), "vehicleModelVariantId");
    const Ids colors = UniqueIds(list("vehicleExteriorMaterials"), "colorId");
    // No other field checked here refers to a camera anchor, so the set is dropped and only the
    // test for duplicates counts.
    UniqueIds(list("interiorCameraAnchors"), "pointId");
    for (const Entries& entries :
         {list("vehicleExteriorMaterials"), list("dimensions"), list("generalInfos"), triggers})
        CheckReferences(entries, "availableInModelVariants", variants, "variant");
    CheckReferences(list("vehicleDefaultExteriorColors"), "vehicleModelVariantId", variants, "variant");
    CheckReferences(list("vehicleDefaultExteriorColors"), "colorId", colors, "colour");
    // A trigger may name one that comes later in the list, because all ids are gathered before the
    // first reference is looked up.
    CheckReferences(triggers, "linkedTriggersToDisable", UniqueIds(triggers, "id"), "trigger");
}

// Takes the settings by value, because merging the library fills in the colours. The filled copy
// is dropped, so the packed settings keep only what the author wrote.
void CheckColors(JsonFields& vehicle, VehicleSettings settings, const DomainExteriorMaterialLibrary& library) {
    const std::size_t elementCount = ElementsOf(vehicle, "paint").size();
    // The settings' colours were made from this same field in the same order, so one index serves
    // both lists, and an error can point at the source while the test reads the merged colour.
    // Without a "paint" field the element count is 0, and a colour with even one setting fails.
    for (std::size_t index = 0; const JsonNode& source : ElementsOf(vehicle, "vehicleExteriorMaterials")) {
        VehicleExteriorMaterial& color = settings.VehicleExteriorMaterials[index++];
        library.MergeInto(color);
        if (color.MaterialSettingsList.empty())
            source.Fail("has no materialSettingsList, and is not in the domain's library");
        if (color.MaterialSettingsList.size() > elementCount)
            source.Fail("has more settings than 'paint' has elements");
    }
}

Json TriggerInfoOf(const JsonNode& trigger) {
    Json info = trigger.Value();
    for (const char* name : TriggerBindings) info.erase(name);
    // The result is dropped: the conversion is there to fail on a malformed trigger, with the
    // trigger's own file and path in the error.
    JsonNode(info, trigger.Context(), trigger.Path()).As<TriggerInfo>();
    return info;
}

Json DescribeSettings(JsonFields& vehicle, const Entries& triggers, PackageAssets& assets) {
    Json settings;
    for (const char* name : SharedFields) {
        // A field that is absent stays absent in the settings instead of becoming null.
        if (const auto field = vehicle.Find(name)) settings[name] = assets.Import(*field);
    }
    if (const auto icon = vehicle.Find("icon")) settings["icon"] = assets.Import(*icon, "icon");
    for (const JsonNode& trigger : triggers) settings["availableTriggers"].push_back(TriggerInfoOf(trigger));
    if (settings.contains("dimensions")) {
        // These fields name nodes of the model, which the settings do not hold. The
        // VehicleDataProvider takes its dimensions from the description and so keeps them.
        for (Json& dimensions : settings["dimensions"]) {
            for (const char* node : {"rulersParent", "frontAxleTransform", "rearAxleTransform"}) dimensions.erase(node);
        }
    }
    return settings;
}

// A bundle cannot name the files of the package.
void DropPackageFiles(Json& value) {
    if (value.is_object()) {
        value.erase("icon");
        // The bundle learns only that there was a picture: {"baseMap": "a.png"} becomes
        // {"hasCustomBaseMap": true}. A flag that is already written stays as it is, since emplace
        // does not overwrite.
        if (value.erase("baseMap") > 0) value.emplace("hasCustomBaseMap", true);
    }
    // Goes down through objects and arrays alike, so the presets and the library inside the
    // provider are stripped as well.
    if (value.is_structured()) std::ranges::for_each(value, DropPackageFiles);
}

// The paths of the renderers that show one of an element's materials.
Json FindPaintedRenderers(Json& root, const JsonNode& element, const ModelBuilder& model) {
    Json paths = Json::array();
    for (const JsonNode& name : element.Elements()) {
        const Json key = model.MaterialKey(name.As<std::string>());
        // The count before the walk tells whether this material added a path. A misspelt name
        // would otherwise go unnoticed whenever another material of the element was found.
        const std::size_t found = paths.size();
        VisitDescendants(
            root,
            [&](Json&, Json& object, const std::string& path) {
                // A renderer is listed once for each of the element's materials that it shows,
                // even if it holds one of them in several places.
                Json* const renderer = FindComponent(object, "MeshRenderer");
                if (renderer && std::ranges::count((*renderer)["materials"], key) > 0) paths.push_back(path);
            },
            root["name"]);
        if (paths.size() == found) name.Fail("no mesh has the material '" + name.As<std::string>() + "'");
    }
    return paths;
}

// Presets and library go in first and the vehicle's fields after them. DropPackageFiles runs last,
// over the whole provider, so it must stay behind the copying.
Json DescribeDataProvider(JsonFields& vehicle, const VehicleSurroundings& surroundings) {
    Json provider{{"type", "VehicleDataProvider"},
                  {"materialPresets", surroundings.MaterialPresets},
                  {"exteriorMaterialLibrary", surroundings.ExteriorMaterialLibrary}};
    const auto copy = [&](const char* name) {
        if (const auto field = vehicle.Find(name)) provider[name] = field->Value();
    };
    std::ranges::for_each(SharedFields, copy);
    std::ranges::for_each(ProviderFields, copy);
    DropPackageFiles(provider);
    return provider;
}

Json DescribeTriggers(ModelBuilder& model) {
    Json triggers = Json::array();
    for (const JsonNode& source : model.Triggers()) {
        // The reference holds only until the next emplace_back, which may move the array's
        // elements, so each round takes its own.
        Json& trigger = triggers.emplace_back(Json{{"info", TriggerInfoOf(source)}});
        for (const char* name : TriggerBindings) {
            if (const auto binding = JsonFields(source).Find(name)) trigger[name] = model.ImportFields(*binding);
        }
    }
    return triggers;
}

Json DescribeModel(JsonFields& vehicle, ModelBuilder& model, const VehicleSurroundings& surroundings) {
    std::vector<JsonNode> paint;
    // The builder gets the materials of all paint elements as one flat list, while the provider
    // further down needs them grouped by element.
    for (const JsonNode& element : ElementsOf(vehicle, "paint"))
        std::ranges::copy(element.Elements(), std::back_inserter(paint));
    Json root = model.Build(vehicle.Get("vehicleId").As<std::string>(), paint);
    // Tested before the two components are added below, since afterwards they would be found in
    // every vehicle.
    for (const char* type : {"VehicleDataProvider", "TriggerProvider"}) {
        if (FindComponent(root, type))
            vehicle.Fail("components", std::string("the ") + type +
                                           " is made from the vehicle's fields, so that model and settings agree");
    }

    // One list of paths per paint element, in the order of "paint". The renderers can be found
    // only now, because the search walks the tree that Build returned.
    Json provider = DescribeDataProvider(vehicle, surroundings);
    for (const JsonNode& element : ElementsOf(vehicle, "paint"))
        provider["vehicleExteriorMaterialRenderers"].push_back(FindPaintedRenderers(root, element, model));
    root["components"].push_back(provider);
    root["components"].push_back({{"type", "TriggerProvider"}, {"triggers", DescribeTriggers(model)}});
    // Comes last, so a component that the description brought is found and not doubled.
    for (const char* type : StandardComponents) {
        if (!FindComponent(root, type)) root["components"].push_back({{"type", type}});
    }
    return root;
}

// What the packer tells, as a JSON error would, but without stopping.
std::string NoteAbout(const JsonNode& node, std::string_view text) {
    // A note on the whole file has no path and reads "car.json: text"; one on a field reads
    // "car.json: dimensions: text".
    return fmt::format("{}: {}{}{}", node.Context().Source, node.Path(), node.Path().empty() ? "" : ": ", text);
}

std::string Metres(float value) {
    return fmt::format("{:.2f} m", value);
}

std::string Point(Vector3 point) {
    return fmt::format("[{:.3f}, {:.3f}, {:.3f}]", point.x, point.y, point.z);
}

// Sizes this many times apart are in different units.
constexpr float WrongUnits = 8;
// The length of a car, the measure of a model that has no dimensions.
constexpr float TypicalLength = 4.5f;

bool IsWrongUnits(float ratio) {
    // Written as a negation so that NaN, for which each comparison is false, counts as wrong. The
    // bounds are symmetric: 8 times too large and 8 times too small both count.
    return !(ratio < WrongUnits && ratio > 1 / WrongUnits);
}

// A model exported in centimetres or millimetres is a hundred or a thousand times too large, and the show would put
// a truck of hundreds of metres on the floor. `ratio` is the model's size over the size that it should have.
void CheckUnits(JsonFields& vehicle, float ratio, float length, const std::string& expected) {
    // A ratio of zero, below zero, infinite or NaN has no usable logarithm, so no scale could be
    // proposed. Such a model passes here without an error.
    if (!IsWrongUnits(ratio) || !(ratio > 0) || !std::isfinite(ratio)) return;
    float scale = 1;
    // The model was measured with this scale already applied, so the proposed scale has to include
    // it. A scale that is missing or not a single number counts as 1.
    if (const auto transform = vehicle.Find("modelTransform")) {
        if (const auto given = transform->Value().find("scale");
            given != transform->Value().end() && given->is_number())
            scale = given->get<float>();
    }
    // Rounds to a power of ten, since units of length differ by one. A model of 460 m where 5 m is
    // expected has the ratio 92, whose logarithm 1.96 rounds to 2, so a scale of 1 becomes 0.01
    // and a scale of 0.5 becomes 0.005.
    const float fix = scale * std::pow(10.0f, -std::round(std::log10(ratio)));
    vehicle.Fail("model", fmt::format("the model is {} long, {}: export it in metres, or scale it with "
                                      "\"modelTransform\": {{\"scale\": {:g}}}",
                                      Metres(length), expected, fix));
}

// The tablet frames a vehicle from its dimensions, so they must fit the model. A missing centre is the model's.
std::vector<std::string> FitDimensions(JsonFields& vehicle, const Bounds& extent, Json& settings, Json& provider) {
    // Mirrors make a model wider than the width that a vehicle's papers give.
    constexpr float Tolerance = 0.15f;
    constexpr float Slack = 0.05f;
    const Vector3 size = extent.Size();
    // The larger allowance wins: 15 % of a length of 4.6 m allows 0.69 m, while 15 % of 0.2 m
    // would be 0.03 m, so there the slack of 0.05 m applies.
    const auto isFar = [&](float given, float measured, float axisSize) {
        return std::abs(given - measured) > std::max(Tolerance * axisSize, Slack);
    };
    std::vector<std::string> notes{NoteAbout(
        vehicle.Node(),
        fmt::format("the model is {} long, {} wide and {} high", Metres(size.z), Metres(size.x), Metres(size.y)))};
    // The longest side on any axis, so a model that lies along the wrong axis is still judged by
    // its real size.
    const float largest = std::max({size.x, size.y, size.z});
    const std::vector<JsonNode> entries = ElementsOf(vehicle, "dimensions");
    if (entries.empty()) {
        // With nothing to compare against, only gross errors stop the packing: a longest side of
        // 36 m or more, or of 0.5625 m or less.
        CheckUnits(vehicle, largest / TypicalLength, size.z, "and no vehicle is that long");
        notes.push_back(NoteAbout(
            vehicle.Node(),
            fmt::format("warning: the vehicle has no dimensions, from which the tablet frames it: add \"dimensions\": "
                        "[{{\"length\": {:.0f}, \"width\": {:.0f}, \"height\": {:.0f}}}]",
                        size.z * 1000, size.x * 1000, size.y * 1000)));
        return notes;
    }
    for (std::size_t index = 0; index < entries.size(); ++index) {
        JsonFields fields(entries[index]);
        // The model's length runs along z, its width along x and its height along y.
        const struct {
            const char* Name;
            float Measured;
            const char* Says;
        } sizes[]{{"length", size.z, "long"}, {"width", size.x, "wide"}, {"height", size.y, "high"}};
        for (const auto& [name, measured, says] : sizes) {
            const auto field = fields.Find(name);
            // Sizes that are absent or not numbers are passed over; the other sizes of the entry
            // are still compared.
            if (!field || !field->Value().is_number()) continue;
            if (!(field->Value().get<float>() > 0))
                field->Fail(fmt::format("{} mm: a vehicle's {} is more than 0 mm", field->Value().get<float>(), name));
            // Dimensions are written in millimetres and the model is measured in metres. If a car
            // of 4.6 m has "length": 4.6, the ratio is 4.6 / 0.0046 = 1000, but its longest side
            // is plausible by itself, so the field is blamed. This test must come before
            // CheckUnits, which would tell the author to shrink a good model.
            const float given = field->Value().get<float>() / 1000;
            // A model of a vehicle's size is not to be scaled to dimensions written in metres or centimetres.
            if (IsWrongUnits(measured / given) && !IsWrongUnits(largest / TypicalLength))
                field->Fail(fmt::format("{} mm, but the model is {} {}: write the dimensions in millimetres",
                                        field->Value().get<float>(), Metres(measured), says));
            CheckUnits(vehicle, measured / given, size.z,
                       fmt::format("where {} says {} {}", field->Path(), Metres(given), says));
            if (isFar(given, measured, measured))
                notes.push_back(NoteAbout(
                    *field, fmt::format("warning: {} mm, but the model is {} {}; the tablet frames the vehicle from "
                                        "its dimensions",
                                        field->Value().get<float>(), Metres(measured), says)));
        }
        const Vector3 middle = extent.Center;
        if (const auto center = fields.Find("center")) {
            const Vector3 given = center->As<Vector3>();
            bool isOff = false;
            // Unlike the sizes, a centre is compared in metres as written. One axis that is too
            // far off is enough for the warning.
            for (int axis = 0; axis < 3; ++axis) isOff |= isFar(given[axis], middle[axis], size[axis]);
            if (isOff)
                notes.push_back(NoteAbout(
                    *center, fmt::format("warning: {}, but the model's middle is at {}; the tablet looks at the "
                                         "centre's height and circles its footprint",
                                         Point(given), Point(middle))));
        } else {
            // Rounded to whole millimetres, so 0.12345 is stored as 0.123.
            const Json filled = {std::round(middle.x * 1000) / 1000, std::round(middle.y * 1000) / 1000,
                                 std::round(middle.z * 1000) / 1000};
            // Both lists were copied from the same field, so the index means the same entry in
            // each. Writing the same value to both keeps settings and model in agreement.
            settings["dimensions"][index]["center"] = filled;
            provider["dimensions"][index]["center"] = filled;
            notes.push_back(NoteAbout(entries[index], "center: taken from the model's middle, " + Point(middle)));
        }
    }
    return notes;
}

std::vector<std::string> TellPaintKeys(const VehicleSurvey& survey, const JsonNode& vehicle) {
    std::vector<std::string> notes;
    for (const VehicleSurvey::KeyCatch& caught : survey.KeyCatches()) {
        // Survey results without texels are dropped before they get here, so this does not divide
        // by zero.
        const auto percent = [&](std::size_t count) { return 100.0 * count / caught.Texels; };
        // Holds the vehicle's value but the path of the key, so that errors and notes name the
        // field that the author has to change.
        const JsonNode keyField(vehicle.Value(), vehicle.Context(),
                                "materials." + caught.Material + ".properties._PaintKey");
        if (caught.Full + caught.Partly == 0) {
            keyField.Fail(
                fmt::format("{} catches none of the {} texels that '{}' covers in {}, so nothing would be "
                            "repainted; their nearest colour is {}",
                            caught.Key, caught.Texels, caught.Material, caught.Picture, caught.Nearest));
        }
        // Doubling the count avoids the rounding of an integer half: 3 of 7 texels warn, 4 of 7 do
        // not.
        if (2 * caught.Full < caught.Texels) {
            std::string names;
            for (const std::string& name : caught.Caught)
                names += fmt::format("{}'{}'", names.empty() ? "" : ", ", name);
            notes.push_back(NoteAbout(
                keyField,
                fmt::format("warning: {} repaints fully less than half of the texels that '{}' covers in {}, so "
                            "the rest keeps the picture's colours; it catches texels of {}: pick the key from the "
                            "middle of the painted part, or flatten that part of the picture",
                            caught.Key, caught.Material, caught.Picture, names)));
        }
        // Told for each key that catches something, also after a warning, so the author sees the
        // figures behind it.
        notes.push_back(NoteAbout(
            vehicle, fmt::format("the paint key {} of '{}' repaints {:.1f} % fully and {:.1f} % in part of the {} "
                                 "texels that '{}' covers in {}",
                                 caught.Key, caught.Material, percent(caught.Full), percent(caught.Partly),
                                 caught.Texels, caught.Material, caught.Picture)));
    }
    return notes;
}

}  // namespace

PackedVehicle PackVehicle(const JsonNode& description, const VehicleSurroundings& surroundings) {
    JsonFields vehicle(description);
    PackedVehicle packed;
    packed.GroupName = AssetStringUtil::VehicleGroupName(vehicle.Get("vehicleId").As<std::string>());
    packed.AssetKey = SourceTree::KeyOf(description);
    // Bundles are picked by looking for the group's name in their URLs, and "apk" marks the installer's.
    if (Url::EncodeSegment(packed.GroupName) != packed.GroupName || packed.GroupName.find("apk") != std::string::npos)
        vehicle.Fail("vehicleId", "may hold only Latin letters, digits, blanks, '-', '_' and '.', and never \"apk\"");
    // The builder works on this context: its bundle and notes fill up as the model is made, and
    // both are read at the end of this function. The texts must be set before the builder is
    // constructed with it.
    ModelContext context{surroundings.Source, surroundings.Videos};
    context.Texts = &surroundings.Texts;
    ModelBuilder model(context, vehicle);
    // Comes before the settings and the model are made, so a wrong id is reported before files are
    // imported for them.
    CheckIds(vehicle, model.Triggers());
    surroundings.Texts.ReferVehicle(description, model.Triggers());

    if (ElementsOf(vehicle, "vehicleExteriorMaterials").empty())
        packed.Notes.push_back(NoteAbout(description,
                                         "vehicleExteriorMaterials: warning: the vehicle has no colours: "
                                         "the tablet offers none, and the paint keeps the model's own; "
                                         "add one at least"));
    PackageAssets& assets = surroundings.Assets;
    packed.Settings = DescribeSettings(vehicle, model.Triggers(), assets);
    packed.Settings["assetReference"] = packed.AssetKey;
    packed.Settings["addressableGroupName"] = packed.GroupName;
    // Reads the finished settings back as the typed structure, which also serves as the test that
    // they have its form.
    CheckColors(vehicle, assets.Check<VehicleSettings>(packed.Settings, description),
                assets.Check<DomainExteriorMaterialLibrary>(surroundings.ExteriorMaterialLibrary, description));

    Json root = DescribeModel(vehicle, model, surroundings);
    const auto modelFile = vehicle.Find("model");
    // Looks up the meshes, materials and pictures of the tree in the bundle, so it has to follow
    // DescribeModel.
    const VehicleSurvey survey(root, context.Bundle, modelFile ? surroundings.Source.Resolve(*modelFile).Key : "");
    // There is no extent if no mesh of the model counts towards its size; the dimensions are then
    // packed as they were written.
    if (const auto& extent = survey.Extent()) {
        std::ranges::copy(FitDimensions(vehicle, *extent, packed.Settings, *FindComponent(root, "VehicleDataProvider")),
                          std::back_inserter(packed.Notes));
    }
    std::ranges::copy(TellPaintKeys(survey, description), std::back_inserter(packed.Notes));
    std::ranges::move(context.Notes, std::back_inserter(packed.Notes));
    context.Bundle.AddTemplate(packed.AssetKey, root);
    // Stands after the steps that ask the vehicle for its fields, "modelTransform" in CheckUnits
    // among them, so that fields they know are not taken for unknown ones.
    vehicle.RejectUnknown();
    packed.Bundle = context.Bundle.Finish(packed.AssetKey);
    return packed;
}

}  // namespace corvane
