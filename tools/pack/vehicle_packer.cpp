#include "pack/vehicle_packer.h"

#include "model/vehicle/vehicle_settings.h"
#include "pack/model_builder.h"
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
constexpr std::array TriggerBindings{"objectToToggle", "callback", "interactiveTriggers", "linkedTriggersToDisable"};

constexpr std::array StandardComponents{"VehicleSpawnable", "SpawnAnimationController",
                                        "VehicleExteriorColorController", "VehicleInteriorCameraController"};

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
        if (!field) continue;
        for (const JsonNode& id : field->IsArray() ? field->Elements() : std::vector{*field}) {
            if (!ids.contains(id.As<std::string>())) id.Fail("there is no " + what + " '" + id.As<std::string>() + "'");
        }
    }
}

void CheckIds(JsonFields& vehicle, const Entries& triggers) {
    const auto list = [&](std::string_view name) { return ElementsOf(vehicle, name); };
    const Ids variants = UniqueIds(list("availableModelVariants"), "vehicleModelVariantId");
    const Ids colors = UniqueIds(list("vehicleExteriorMaterials"), "colorId");
    UniqueIds(list("interiorCameraAnchors"), "pointId");
    for (const Entries& entries :
         {list("vehicleExteriorMaterials"), list("dimensions"), list("generalInfos"), triggers})
        CheckReferences(entries, "availableInModelVariants", variants, "variant");
    CheckReferences(list("vehicleDefaultExteriorColors"), "vehicleModelVariantId", variants, "variant");
    CheckReferences(list("vehicleDefaultExteriorColors"), "colorId", colors, "colour");
    CheckReferences(triggers, "linkedTriggersToDisable", UniqueIds(triggers, "id"), "trigger");
}

void CheckColors(JsonFields& vehicle, VehicleSettings settings, const DomainExteriorMaterialLibrary& library) {
    const std::size_t elementCount = ElementsOf(vehicle, "paint").size();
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
    JsonNode(info, trigger.Context(), trigger.Path()).As<TriggerInfo>();
    return info;
}

Json DescribeSettings(JsonFields& vehicle, const Entries& triggers, PackageAssets& assets) {
    Json settings;
    for (const char* name : SharedFields) {
        if (const auto field = vehicle.Find(name)) settings[name] = assets.Import(*field);
    }
    if (const auto icon = vehicle.Find("icon")) settings["icon"] = assets.Import(*icon, "icon");
    for (const JsonNode& trigger : triggers) settings["availableTriggers"].push_back(TriggerInfoOf(trigger));
    if (settings.contains("dimensions")) {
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
        if (value.erase("baseMap") > 0) value.emplace("hasCustomBaseMap", true);
    }
    if (value.is_structured()) std::ranges::for_each(value, DropPackageFiles);
}

// The paths of the renderers that show one of an element's materials.
Json FindPaintedRenderers(Json& root, const JsonNode& element, const ModelBuilder& model) {
    Json paths = Json::array();
    for (const JsonNode& name : element.Elements()) {
        const Json key = model.MaterialKey(name.As<std::string>());
        const std::size_t found = paths.size();
        VisitDescendants(
            root,
            [&](Json&, Json& object, const std::string& path) {
                Json* const renderer = FindComponent(object, "MeshRenderer");
                if (renderer && std::ranges::count((*renderer)["materials"], key) > 0) paths.push_back(path);
            },
            root["name"]);
        if (paths.size() == found) name.Fail("no mesh has the material '" + name.As<std::string>() + "'");
    }
    return paths;
}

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
        Json& trigger = triggers.emplace_back(Json{{"info", TriggerInfoOf(source)}});
        for (const char* name : TriggerBindings) {
            if (const auto binding = JsonFields(source).Find(name)) trigger[name] = model.ImportFields(*binding);
        }
    }
    return triggers;
}

Json DescribeModel(JsonFields& vehicle, ModelBuilder& model, const VehicleSurroundings& surroundings) {
    std::vector<JsonNode> paint;
    for (const JsonNode& element : ElementsOf(vehicle, "paint"))
        std::ranges::copy(element.Elements(), std::back_inserter(paint));
    Json root = model.Build(vehicle.Get("vehicleId").As<std::string>(), paint);
    for (const char* type : {"VehicleDataProvider", "TriggerProvider"}) {
        if (FindComponent(root, type))
            vehicle.Fail("components", std::string("the ") + type +
                                           " is made from the vehicle's fields, so that model and settings agree");
    }

    Json provider = DescribeDataProvider(vehicle, surroundings);
    for (const JsonNode& element : ElementsOf(vehicle, "paint"))
        provider["vehicleExteriorMaterialRenderers"].push_back(FindPaintedRenderers(root, element, model));
    root["components"].push_back(provider);
    root["components"].push_back({{"type", "TriggerProvider"}, {"triggers", DescribeTriggers(model)}});
    for (const char* type : StandardComponents) {
        if (!FindComponent(root, type)) root["components"].push_back({{"type", type}});
    }
    return root;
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
    ModelContext context{surroundings.Source, surroundings.Videos};
    context.Texts = &surroundings.Texts;
    ModelBuilder model(context, vehicle);
    CheckIds(vehicle, model.Triggers());
    surroundings.Texts.ReferVehicle(description, model.Triggers());

    PackageAssets& assets = surroundings.Assets;
    packed.Settings = DescribeSettings(vehicle, model.Triggers(), assets);
    packed.Settings["assetReference"] = packed.AssetKey;
    packed.Settings["addressableGroupName"] = packed.GroupName;
    CheckColors(vehicle, assets.Check<VehicleSettings>(packed.Settings, description),
                assets.Check<DomainExteriorMaterialLibrary>(surroundings.ExteriorMaterialLibrary, description));

    context.Bundle.AddTemplate(packed.AssetKey, DescribeModel(vehicle, model, surroundings));
    vehicle.RejectUnknown();
    packed.Bundle = context.Bundle.Finish(packed.AssetKey);
    return packed;
}

}  // namespace corvane
