/*
 * Turns the merged show files into one settings/domains.json, a set of vehicle bundles with their
 * catalogue, and notes for the author. Texts are imported first, then all domains are declared,
 * because the package's assets can only be opened once the file names of all videos are known.
 * After that come the base settings and each domain with its vehicles, which note the text keys
 * that they use as they go. Finishing the texts relies on those notes, so it follows the last
 * domain. One builder serves one run, and its maps catch clashes between domains.
 */
#include "pack/show_builder.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/io/atomic_file.h"
#include "model/domain/domain_settings.h"
#include "pack/show_texts.h"
#include "pack/vehicle_packer.h"
#include "platform/bundles/crypto.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

// The id names files, and the tablet takes a name's first word for the id.
bool IsDomainId(const std::string& id) {
    // The parameter is unsigned because std::isalnum is undefined for negative values, which a
    // plain char may have for bytes outside ASCII.
    const auto isAllowed = [](unsigned char letter) { return std::isalnum(letter) || letter == '-' || letter == '_'; };
    // The letters "apk" are refused anywhere in the id, so "hall-2" passes and "my-apk-1" does
    // not. The comparison is case-sensitive.
    return !id.empty() && std::ranges::all_of(id, isAllowed) && id.find("apk") == id.npos;
}

// A domain without a default passes. An unknown piece of music shows itself by a lookup result
// equal to an empty BackgroundMusicInfo, where a sky is tested as a pointer-like value.
void CheckDefaults(const DomainSettings& domain, const JsonNode& origin) {
    if (const auto id = domain.DefaultSkyboxId(); id && !domain.GetSkyboxById(id))
        JsonFields(origin).Fail("defaultSkyboxId", "this domain has no sky '" + *id + "'");
    if (const auto id = domain.DefaultBackgroundMusicId();
        id && domain.GetBackgroundMusicById(id) == BackgroundMusicInfo())
        JsonFields(origin).Fail("defaultBackgroundMusicId", "this domain has no music '" + *id + "'");
}

class ShowBuilder {
public:
    // The texts are built from the member, since the parameter of the same name has been moved
    // from by then. This needs the package member to be declared before the texts.
    ShowBuilder(SourceTree& source, fs::path package, fs::path bundleFolder, Progress progress)
        : source(source),
          package(std::move(package)),
          bundleFolder(std::move(bundleFolder)),
          progress(std::move(progress)),
          texts(this->package) {}

    BuiltShow Build() {
        for (const fs::path& folder : source.Folders()) texts.Import(folder);
        for (const JsonNode& file : source.ShowFiles()) {
            // A later show file replaces a field as a whole and does not merge into it: if two
            // files give "grounds", only the list of the second remains.
            for (const auto& [name, field] : file.Members()) show.insert_or_assign(name, field);
        }
        // If the merged map has no "domains", the last file has none either, so asking that file
        // for the field raises the error with a place the author can find.
        if (!show.contains("domains")) JsonFields(source.ShowFiles().back()).Get("domains");
        std::vector<JsonNode> domains;
        // Extracting the field takes it out of the map, so that BuildBase, which imports whatever
        // is left there, does not see it.
        for (const JsonNode& field : show.extract("domains").mapped().Elements())
            domains.push_back(source.Expand(field));

        // Videos and ids of all domains are checked here, before the slow work of importing assets
        // and packing vehicles begins.
        for (const JsonNode& domain : domains) built.Domains.push_back(DeclareDomain(JsonFields(domain)));
        assets.emplace(source, package, NamesOf(built.Domains), texts);
        ImportPresets();
        Json settings{{"baseDomainSettings", BuildBase()}, {"domains", Json::array()}};
        const auto base = assets->Check<BaseDomainSettings>(settings["baseDomainSettings"], source.ShowFiles().back());
        for (std::size_t index = 0; index < domains.size(); ++index)
            settings["domains"].push_back(BuildDomain(domains[index], base, built.Domains[index]));
        TellUnlistedVehicles();
        // Throws if a text is missing, so the settings below are written only for a show whose
        // references hold.
        std::ranges::move(texts.Finish(), std::back_inserter(built.Notes));
        assets->Finish();
        WriteFileAtomically(package / "settings/domains.json", settings.dump(2));
        return built;
    }

private:
    // Open once the domains are declared.
    PackageAssets& Assets() {
        if (!assets) throw std::logic_error("The package's assets are not open yet");
        return *assets;
    }

    static std::set<std::string> NamesOf(const std::vector<BuiltDomain>& domains) {
        std::set<std::string> names;
        for (const BuiltDomain& domain : domains) {
            for (const fs::path& video : domain.Videos) names.insert(video.filename());
        }
        return names;
    }

    // Adds nothing to the built show itself; the caller does, and so the test for a repeated id
    // sees only the domains before this one.
    BuiltDomain DeclareDomain(JsonFields fields) {
        BuiltDomain domain{fields.Get("domainId").As<std::string>()};
        if (!IsDomainId(domain.Id))
            fields.Fail("domainId", "may hold only letters, digits, '-' and '_', and never \"apk\"");
        if (std::ranges::count(built.Domains, domain.Id, &BuiltDomain::Id) > 0)
            fields.Fail("domainId", "'" + domain.Id + "' is used twice");
        for (const JsonNode& field : ElementsOf(fields, "videoClipPaths")) {
            // The map keeps the first path for a file name. Two domains may both list a/intro.mp4,
            // but b/intro.mp4 beside it fails, because one would overwrite the other.
            const fs::path video = source.Resolve(field).Path;
            // The videos of all domains share one folder on the devices.
            if (videosByName.emplace(video.filename(), video).first->second != video)
                field.Fail("another video has this file name");
            domain.Videos.push_back(video);
        }
        return domain;
    }

    void ImportPresets() {
        const fs::path file = package / "settings/material_presets.json";
        // Without presets in the show, the application's file stays and is used. Extracting them
        // also keeps them out of the base settings.
        if (const auto own = show.extract("materialPresets")) {
            // The converted value is thrown away: the conversion serves as a check before the JSON
            // is written as the author gave it.
            own.mapped().As<std::vector<MaterialPreset>>();
            WriteFileAtomically(file, Json{{"presets", own.mapped().Value()}}.dump(2));
        }
        presets = LoadJson(file)["presets"];
    }

    Json BuildBase() {
        progress("Environment");
        Json base = Json::object();
        // Only the fields that nobody has extracted remain here, so "domains" and
        // "materialPresets" have to be taken before this runs.
        for (const auto& [name, field] : show) {
            ReferTexts(name, field);
            base[name] = Assets().Import(field);
        }

        return base;
    }

    Json BuildDomain(const JsonNode& description, const BaseDomainSettings& base, BuiltDomain& domain) {
        JsonFields fields(description);
        // The two lists that are built below start as empty arrays. Their authored entries are
        // source references, which must not reach the settings.
        Json settings = MapMembers(description, [&](const JsonNode& field, const std::string& name) {
            const bool isBuiltBelow = name == "availableVehicles" || name == "videoClipPaths";
            if (isBuiltBelow) return Json::array();
            // The library is expanded first so that its text keys can be noted and its assets
            // imported from the full content.
            const JsonNode value = name == "exteriorMaterialLibrary" ? source.Expand(field) : field;
            ReferTexts(name, value);
            return Assets().Import(value, name);
        });
        // Only the file name is kept: clips/intro.mp4 becomes Videos/intro.mp4.
        for (const fs::path& video : domain.Videos)
            settings["videoClipPaths"].push_back(fs::path("Videos") / video.filename());

        // Done before any vehicle is packed, while the vehicle list is still empty, so a wrong
        // default is told early.
        CheckDefaults(DomainSettings(Assets().Check<DomainDefinition>(settings, description), base), description);

        // The vehicles are given the video names of this domain only, whereas the package's assets
        // were opened with those of all domains.
        const VehicleSurroundings surroundings{
            source, Assets(), NamesOf({domain}), presets, settings.value("exteriorMaterialLibrary", Json::object()),
            texts};
        std::set<std::string> vehiclesHere;
        for (const JsonNode& field : ElementsOf(fields, "availableVehicles")) {
            const JsonNode vehicle = source.Expand(field);
            if (!vehiclesHere.insert(SourceTree::KeyOf(vehicle)).second)
                field.Fail("lists " + SourceTree::KeyOf(vehicle) + " a second time: list each vehicle once");
            progress(fmt::format("{}: {}", domain.Id, SourceTree::KeyOf(vehicle)));
            const PackedVehicle packed = PackVehicle(vehicle, surroundings);
            AddBundle(packed, JsonFields(vehicle), domain);
            listedVehicles.insert(SourceTree::KeyOf(vehicle));
            // The models that several vehicles include tell the same once.
            for (const std::string& note : packed.Notes) {
                if (toldNotes.insert(note).second) built.Notes.push_back(note);
            }
            settings["availableVehicles"].push_back(packed.Settings);
        }
        return settings;
    }

    // A vehicle file that no domain lists is easily taken for one that is shipped.
    void TellUnlistedVehicles() {
        // Source folders may hold files with the same relative path; such a key is looked at once,
        // in the first folder that has it. The listed vehicles must be complete by now, so this
        // runs after the last domain.
        std::set<std::string> seen;
        for (const fs::path& folder : source.Folders()) {
            for (const auto& entry : fs::recursive_directory_iterator(folder)) {
                const std::string key = entry.path().lexically_relative(folder).generic_string();
                if (entry.path().extension() != ".json" || listedVehicles.contains(key) || !seen.insert(key).second)
                    continue;
                std::optional<Json> file;
                try {
                    file = LoadJson(entry.path());
                } catch (const std::exception&) {
                    // Only what the show names has to be sound.
                    continue;
                }
                // Any other JSON file in the folders is passed over; one with both fields counts
                // as a vehicle.
                if (file->is_object() && file->contains("vehicleId") && file->contains("model"))
                    built.Notes.push_back(fmt::format(
                        "{}: warning: the vehicle is not packed: no domain lists it in availableVehicles", key));
            }
        }
    }

    void ReferTexts(const std::string& name, const JsonNode& field) {
        if (name == "grounds" || name == "virtualDisplays") texts.ReferScenery(field);
        if (name == "exteriorMaterialLibrary") texts.ReferLibrary(field);
    }

    void AddBundle(const PackedVehicle& vehicle, const JsonFields& origin, BuiltDomain& domain) {
        const fs::path file = bundleFolder / vehicle.BundleName();
        const CatalogBundle bundle = WriteBundle(file, vehicle.Bundle, vehicle.AssetKey);
        // Several domains may offer the very same vehicle.
        const auto earlier = std::ranges::find(built.Catalog.Bundles, bundle.Name, &CatalogBundle::Name);
        // The first domain to offer a bundle enters it in the catalogue. A second domain with an
        // equal entry shares it, and both list the file. An entry of the same name that differs,
        // or a repeat within one domain, is an error.
        if (earlier == built.Catalog.Bundles.end()) {
            built.Catalog.Bundles.push_back(bundle);
        } else if (*earlier != bundle || std::ranges::count(domain.Bundles, file) > 0) {
            origin.Fail("vehicleId", "another vehicle has this id, or this one in a domain with another paint library");
        }
        domain.Bundles.push_back(file);

        // A device fetches every bundle whose name contains the group name of one of its vehicles.
        for (const auto& [group, domainId] : domainsByGroup) {
            // Containment is tested both ways, as either vehicle may come first. With "car" in one
            // domain, "car2" in another fails; within one domain it is allowed, and so is the very
            // same group in both.
            const bool overlaps =
                group.find(vehicle.GroupName) != group.npos || vehicle.GroupName.find(group) != group.npos;
            if (overlaps && group != vehicle.GroupName && domainId != domain.Id)
                origin.Fail(
                    "vehicleId",
                    fmt::format(
                        "'{}' and the '{}' of domain '{}' begin alike, so devices cannot tell their bundles apart",
                        vehicle.GroupName, group, domainId));
        }
        domainsByGroup.emplace(vehicle.GroupName, domain.Id);
    }

    SourceTree& source;
    fs::path package;
    fs::path bundleFolder;
    Progress progress;
    ShowTexts texts;

    // The fields of the merged show.json files that have not been taken yet.
    std::map<std::string, JsonNode> show;
    // From a video's file name to the first source path that had it.
    std::map<fs::path, fs::path> videosByName;
    // A multimap, because one group may belong to several domains and each of them has to be
    // compared.
    std::multimap<std::string, std::string> domainsByGroup;
    // Empty until Build has declared the domains.
    std::optional<PackageAssets> assets;
    // By their files' keys.
    std::set<std::string> listedVehicles;
    std::set<std::string> toldNotes;
    Json presets;
    BuiltShow built;
};

}  // namespace

BuiltShow BuildShow(SourceTree& source, const fs::path& package, const fs::path& bundleFolder,
                    const Progress& progress) {
    return ShowBuilder(source, package, bundleFolder, progress).Build();
}

CatalogBundle WriteBundle(const fs::path& file, std::string_view bytes, std::string assetKey) {
    WriteFileAtomically(file, bytes);
    // The hash and size come from the very bytes that were written, so the entry matches the file.
    return {file.filename(), Crypto::Hash(bytes), std::ssize(bytes), {std::move(assetKey)}};
}

}  // namespace corvane
