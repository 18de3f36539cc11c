// bench-frame [MODEL.gltf]: what a frame of the operator's viewer costs, from the camera's move to the window's swap,
// beside a bare frame that only clears, draws the car in one flat colour and presents.
#include <fmt/format.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QQuickWindow>

#include "engine/graphics/cubemap.h"
#include "engine/graphics/render_settings.h"
#include "platform/bundles/built_in_assets.h"
#include "platform/window/render_texture_view.h"
#include "platform/window/window_system.h"
#include "preview/studio.h"

namespace corvane {
namespace {

constexpr int Rounds = 6;
constexpr int FramesPerRound = 12;
// Used twice: for the full frame against the bare one, and for a frame with a new reflection map
// against the full one.
constexpr double MaxRatio = 2;

// Takes a copy, as it sorts, and needs at least one value. Of an even number it picks the upper
// middle one: index 36 of the 72 times of a look, index 3 of the 6 changes.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// One colour on the very same faces.
MeshRenderer::MaterialList Flattened(MeshRenderer::MaterialList materials) {
    for (auto& material : materials) {
        // Read first, because the next line puts a new material into this entry. Only the copied
        // list changes, not the material that the parts share.
        const float cull = material->GetFloat("_Cull");
        material = Material::Create(Shader::Get("Unlit"));
        material->SetFloat("_Cull", cull);
    }
    return materials;
}

// The constructor builds the scene and the window once. Run then gives the scene each look in turn
// with Dress and times frames with TimeFrame, all on the same car and window.
class FrameBench {
public:
    explicit FrameBench(const char* model) {
        const IDomain& domain = *studio.Domains().front();
        studio.SetEnvironment(domain, EnvironmentIlluminationType::Dark, std::nullopt);
        SceneObject& car =
            model ? studio.ShowModel(model) : studio.ShowVehicle(*domain.AvailableVehicles().front(), {});
        // The original materials are kept because Dress replaces them for the bare look and has to
        // put them back for the others.
        for (MeshRenderer* part : car.GetComponentsInChildren<MeshRenderer>()) parts[part] = part->SharedMaterials();
        for (const auto& sky : domain.Skyboxes()) skies.push_back(BuiltInAssets::Load<Cubemap>(sky->ReflectionCubeMap));

        camera.TargetTexture = std::make_shared<RenderTexture>(1350, 709);
        auto* view = new RenderTextureView(window.contentItem());
        view->setSize({1350, 709});
        view->SetTexture(camera.TargetTexture);
        window.resize(1920, 1080);
        window.show();
    }

    bool Run() {
        std::map<Look, std::vector<double>> times;
        std::vector<double> changes;
        // Taking turns spreads the machine's other load evenly.
        for (int round = 0; round < Rounds; ++round) {
            // Full comes last on purpose: the reflection map change below is timed in that look
            // and compared with it, and the counters printed at the end are from it too.
            for (const Look look : {Look::Bare, Look::Upscaled, Look::Multisampled, Look::Full}) {
                Dress(look);
                TimeFrame();  // Compiles the shaders.
                for (int frame = 0; frame < FramesPerRound; ++frame) times[look].push_back(TimeFrame());
            }
            // A copy is new to the renderer, and has to be uploaded.
            RenderSettings::Current().ReflectionMap = std::make_shared<Cubemap>(skies[round % skies.size()]->Data());
            // Goes round the skies: with four of them, rounds 0 to 5 use 0, 1, 2, 3, 0, 1. Only
            // the one frame after the change is timed.
            changes.push_back(TimeFrame());
        }

        const double bare = Median(times[Look::Bare]), full = Median(times[Look::Full]), change = Median(changes);
        fmt::print("{} triangles in {} draw calls\n", camera.Counters().Triangles, camera.Counters().DrawCalls);
        fmt::print("bare frame             {:6.1f} ms\n", bare);
        fmt::print("full frame             {:6.1f} ms  {:.2f} bare frames (target: {})\n", full, full / bare, MaxRatio);
        fmt::print("new reflection map     {:6.1f} ms  {:.2f} full frames (target: {})\n", change, change / full,
                   MaxRatio);
        fmt::print("with upscaler and HDR  {:6.1f} ms\n", Median(times[Look::Upscaled]));
        fmt::print("with multisampling     {:6.1f} ms\n", Median(times[Look::Multisampled]));
        return full <= MaxRatio * bare && change <= MaxRatio * full;
    }

private:
    enum class Look { Bare, Full, Upscaled, Multisampled };

    // Sets every switch on each call, so nothing is left over from the look before. A new setting
    // has to be given a value for all looks here.
    void Dress(Look look) {
        const bool isBare = look == Look::Bare;
        for (const auto& [part, materials] : parts) {
            part->SetSharedMaterials(isBare ? Flattened(materials) : materials);
        }
        studio.Ground().SetEnabled(!isBare);
        camera.BackgroundColor = isBare ? std::optional(Color::Black()) : std::nullopt;
        camera.AntiAliasing = look == Look::Full ? AntiAliasing::Temporal : AntiAliasing::None;
        camera.UseUpscaler = RenderSettings::Current().SupportsHdr = look == Look::Upscaled;
        RenderSettings::Current().MsaaSampleCount = look == Look::Multisampled ? 4 : 1;
    }

    double TimeFrame() {
        const Seconds start = Clock::RealTime();
        // Thirteen steps of about 27.7 degrees make a full turn, and each look takes thirteen
        // frames, one to warm up and twelve timed. So within a round every look is timed from the
        // same twelve angles.
        viewpoint.Azimuth = Repeat(viewpoint.Azimuth + 360.f / (FramesPerRound + 1), 360);
        studio.Aim(viewpoint);
        engine.RunFrame();
        QEventLoop painting;
        // The local loop is the receiver, so the connection ends with it and none pile up over the
        // frames. The wait makes the time include painting and the swap, not just the engine's
        // frame.
        QObject::connect(&window, &QQuickWindow::frameSwapped, &painting, &QEventLoop::quit);
        painting.exec();
        return (Clock::RealTime() - start).count() * 1000;
    }

    // Initialised in this order: the studio takes the engine, the camera refers into the studio,
    // and the window follows the window system.
    Engine engine;
    WindowSystem windows{"bench-frame"};
    Studio studio{engine, CORVANE_DATA, {CORVANE_DATA "/sample", CORVANE_SAMPLE_ART}};
    Camera& camera = studio.Camera();
    QQuickWindow window;
    Viewpoint viewpoint;
    std::map<MeshRenderer*, MeshRenderer::MaterialList> parts;
    std::vector<std::shared_ptr<Cubemap>> skies;
};

}  // namespace
}  // namespace corvane

int main(int argc, char** argv) {
    const char* model = argc > 1 ? argv[1] : nullptr;
    if (!std::getenv("DISPLAY")) {
        // Starts the program again under a virtual display, where DISPLAY is set and this branch
        // is skipped. Without a model the null pointer simply ends the argument list early. The
        // lines after it run only if the start fails.
        execlp("xvfb-run", "xvfb-run", "-a", "-s", "-screen 0 1920x1080x24", argv[0], model, nullptr);
        std::perror("xvfb-run");
        return 2;
    }
    // Qt's idle wait before it paints is no cost, and would flatter the ratio.
    setenv("QT_QPA_UPDATE_IDLE_TIME", "0", 1);
    // The exit status is 0 when both targets are met, 1 when one is missed and 2 when the bench
    // could not run.
    try {
        return corvane::FrameBench(model).Run() ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench-frame: {}\n", error.what());
        return 2;
    }
}
