// corvane-preview: pictures of a show's vehicles, drawn as the applications draw them. It needs no display.
#include <fmt/format.h>

#include "engine/io/atomic_file.h"
#include "pack/arguments.h"
#include "platform/render/renderer.h"
#include "platform/window/window_system.h"
#include "preview/material_demo.h"
#include "preview/studio.h"

namespace corvane {
namespace {

// The numbers in brackets repeat the defaults of Viewpoint, which apply when an option is absent,
// so a change there has to be made here too.
constexpr std::string_view Help = R"(Usage: corvane-preview --application DIR --output DIR [OPTION]... SHOW...
       corvane-preview --application DIR --material-demo [--output DIR] [--sky ID] SHOW...

Builds a show as corvane-pack does, and saves each vehicle in the dark and in the light studio as
VEHICLE-dark.png and VEHICLE-light.png.

  --application DIR    the applications' own settings (the project's data folder)
  --output DIR         receives the pictures
  --vehicle ID         only this vehicle
  --color ID           in this colour, not in the default one
  --all-colors         in every colour, as VEHICLE-COLOR-dark.png and so on
  --sky ID             with this reflection map
  --azimuth DEGREES    0 looks at the front, 90 at the left side (38)
  --elevation DEGREES  the camera's height (9)
  --zoom FACTOR        1 shows the whole vehicle (1)
  --material-demo      the show's paints on spheres instead: in a window, or with --output a picture for each type
  --help               shows this text
)";

constexpr int Width = 1600;
constexpr int Height = 900;

// strtof leaves end at the first character that it could not use, so "12deg" is refused at the d.
// An empty text leaves it on the terminator and would pass as 0, hence its own test. "nan" and
// "1e99", which overflows to infinity, fail isfinite.
float NumberOf(const Arguments& arguments, const std::string& option, float otherwise) {
    const auto text = arguments.Find(option);
    if (!text) return otherwise;
    char* end = nullptr;
    const float number = std::strtof(text->c_str(), &end);
    if (text->empty() || *end || !std::isfinite(number)) throw UsageError(option + " needs a number");
    return number;
}

// The camera needs a target texture before this is called. The path is printed only once the write
// has returned.
void SavePicture(Camera& camera, const std::filesystem::path& file) {
    camera.Render();
    const auto png = camera.TargetTexture->ReadPixels()->EncodePng();
    WriteFileAtomically(file, std::string(png.begin(), png.end()));
    fmt::print("{}\n", file.string());
}

class Photographer {
public:
    Photographer(Engine& engine, const Arguments& arguments)
        : arguments(arguments), studio(engine, arguments.Get("--application"), arguments.Folders()) {
        // Needed before Take, because Studio::Aim reads the camera's aspect to find its distance.
        studio.Camera().TargetTexture = std::make_shared<RenderTexture>(Width, Height);
    }

    void TakeAll() {
        const auto only = arguments.Find("--vehicle");
        // Set only behind the filter, so an unknown --vehicle and a show without vehicles both end
        // in the error below.
        bool isFound = false;
        for (const auto& domain : studio.Domains()) {
            for (const auto& vehicle : domain->AvailableVehicles()) {
                if (only && vehicle->VehicleId != only) continue;
                isFound = true;
                TakeColors(*domain, *vehicle);
            }
        }
        if (!isFound) throw std::runtime_error("The show has no vehicle" + (only ? " '" + *only + "'" : ""));
    }

private:
    // --all-colors wins over --color, which is then not read, and only it puts the colour into the
    // file name. Without either, the null id lets Studio::ShowVehicle choose the default.
    void TakeColors(const IDomain& domain, const VehicleSettings& vehicle) {
        if (!arguments.Find("--all-colors")) return Take(domain, vehicle, arguments.Find("--color"), vehicle.VehicleId);
        for (const auto& color : vehicle.VehicleExteriorMaterials) {
            Take(domain, vehicle, color.ColorId, vehicle.VehicleId + "-" + color.ColorId);
        }
    }

    void Take(const IDomain& domain, const VehicleSettings& vehicle, const NullableString& colorId, std::string name) {
        using enum EnvironmentIlluminationType;
        // A slash would turn the rest of the name into a file in a subfolder: "vans/long" becomes
        // vans-long-dark.png.
        std::ranges::replace(name, '/', '-');
        studio.ShowVehicle(vehicle, colorId);
        // Aim works from the bounds of the vehicle on show, so it has to follow ShowVehicle. One
        // aim serves both pictures, as SetEnvironment leaves the camera where it is.
        studio.Aim(viewpoint);
        for (const auto& [illumination, suffix] : {std::pair(Dark, "-dark.png"), {Light, "-light.png"}}) {
            studio.SetEnvironment(domain, illumination, arguments.Find("--sky"));
            SavePicture(studio.Camera(), output / (name + suffix));
        }
    }

    // Members are initialised in this order, so a malformed number for the viewpoint is reported
    // before the studio builds the whole show.
    const Arguments& arguments;
    std::filesystem::path output = arguments.Get("--output");
    // Studio::Aim divides by the zoom, so it is kept at 0.01 or more: 0 would give an endless
    // distance, and a negative number would put the camera on the opposite side.
    Viewpoint viewpoint{NumberOf(arguments, "--azimuth", Viewpoint().Azimuth),
                        NumberOf(arguments, "--elevation", Viewpoint().Elevation),
                        std::max(NumberOf(arguments, "--zoom", Viewpoint().Zoom), 0.01f)};
    Studio studio;
};

void ShowMaterialDemo(Engine& engine, const Arguments& arguments) {
    const auto output = arguments.Find("--output");
    std::optional<Renderer> offScreen;
    std::optional<WindowSystem> windows;
    // Just one of the two is made, and before the studio. The casts to void give both branches one
    // type, since the two emplace calls return different references.
    output ? void(offScreen.emplace()) : void(windows.emplace("corvane-preview"));

    const std::filesystem::path application = arguments.Get("--application");
    Studio studio(engine, application, arguments.Folders());
    if (studio.Domains().empty()) throw std::runtime_error("The show has no domain");
    studio.SetEnvironment(*studio.Domains().front(), EnvironmentIlluminationType::Light, arguments.Find("--sky"));
    MaterialDemo demo(engine, studio,
                      ReadJsonFile<MaterialPresetsContainer>(application / "settings/material_presets.json"));
    if (windows) return demo.RunInWindow(*windows);

    studio.Camera().TargetTexture = std::make_shared<RenderTexture>(Width, Height);
    for (const auto type : EnumValues<ExteriorMaterialType>()) {
        demo.LookAt(type);
        SavePicture(studio.Camera(), std::filesystem::path(*output) / (EnumName(type) + ".png"));
    }
}

void Run(const std::vector<std::string>& words) {
    const Arguments arguments(
        words, {"--all-colors", "--material-demo", "--help"},
        {"--application", "--output", "--vehicle", "--color", "--sky", "--azimuth", "--elevation", "--zoom"});
    if (arguments.Find("--help")) return fmt::print("{}", Help);
    Engine engine;
    if (arguments.Find("--material-demo")) return ShowMaterialDemo(engine, arguments);
    // Made only here, as ShowMaterialDemo chooses between a renderer and a window itself. Declared
    // before the photographer is made, it outlives the studio.
    const Renderer renderer;
    Photographer(engine, arguments).TakeAll();
}

}  // namespace
}  // namespace corvane

int main(int argc, char** argv) {
    return corvane::RunTool("corvane-preview", corvane::Run, argc, argv);
}
