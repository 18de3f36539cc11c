/*
 * Writes the show state's illumination, reflection, exposure and colour temperature into the
 * render settings. A change of domain and a change of environment both lead to Apply, which does
 * nothing until a domain and a sky exist. The sky material is edited in place, so its own tint is
 * kept aside and put back, with the neutral exposure, before another sky replaces it and when the
 * controller is destroyed.
 */
#include "presentation/environment/environment_controller.h"

#include "content/domains/domain_collection.h"
#include "content/domains/i_content_manager.h"
#include "core/context/corvane_application_context.h"
#include "core/logging/debug_console.h"
#include "core/services/service_locator.h"
#include "engine/graphics/cubemap.h"
#include "engine/graphics/render_settings.h"
#include "model/environment/environment_constants.h"
#include "platform/bundles/built_in_assets.h"
#include "state/orin_redux.h"

namespace corvane {
namespace {

constexpr std::string_view Tint = "_Tint";
constexpr std::string_view Exposure = "_Exposure";
constexpr float NeutralExposure = EnvironmentConstants::DefaultSkyboxExposure;
constexpr int NeutralTemperature = EnvironmentConstants::DefaultSkyboxColorTemperature;

}  // namespace

Color ColorOfTemperature(float kelvin) {
    // Planck's law at the wavelengths of red, green and blue, relative to the neutral temperature.
    const Vector3 micrometres{0.61f, 0.55f, 0.465f};
    const auto radiance = [&](float temperature) {
        // The wavelength factor of Planck's law is left out because it cancels in the division by
        // the neutral radiance.
        return 1.0f / (glm::exp(14388.0f / (micrometres * temperature)) - 1.0f);
    };
    // The clamp also keeps zero and negative temperatures out of the formula. At the neutral
    // temperature all three ratios are 1, which gives white.
    auto light = radiance(std::clamp(kelvin, 1000.0f, 40000.0f)) / radiance(NeutralTemperature);
    // Scaling the strongest channel to 1 means that the tint can only darken the others; the power
    // then turns linear light into display values.
    light = glm::pow(light / std::max({light.r, light.g, light.b}), Vector3(1 / 2.2f));
    return {light.r, light.g, light.b};
}

void EnvironmentController::Start() {
    // Needed if the domain's material is already installed, as ApplyIllumination then returns
    // before it reads a tint.
    if (const auto& sky = RenderSettings::Current().SkyMaterial) tintBaseColor = sky->GetColor(Tint);
    const auto& contentManager = ServiceLocator::Get<IContentManager>();
    contentManager.DomainSubject().Subscribe(Lifetime(), [this, &contentManager](const auto& domain) {
        // A headset starts with a show of no domain, which has nothing to light it with: the one before stays.
        const auto& activeIds = OrinRedux::State().DomainState.ActiveDomainIds;
        if (DomainCollector::Select(contentManager.KnownDomains(), activeIds).empty()) return;
        domainSettings = domain;
        // The environment may have come before its domain did.
        Apply(OrinRedux::State().EnvironmentState);
    });
    Observe(&VeloraState::EnvironmentState).Subscribe(Lifetime(), [this](const EnvironmentState& state) {
        Apply(state);
    });
}

void EnvironmentController::OnDestroyed() {
    RestoreSkyMaterial();
}

void EnvironmentController::Apply(const EnvironmentState& state) {
    // This refers to the setting itself, so once ApplyIllumination has swapped the material, the
    // writes below reach the new sky.
    const auto& sky = RenderSettings::Current().SkyMaterial;
    if (!domainSettings || !sky) return;
    // The tablet runs through all skies to take their thumbnails; visitors are not to see that.
    if (state.IsUpdatingReflectionThumbnails && !CorvaneApplicationContext::IsServer()) return;

    ApplyIllumination(state);
    ApplyReflection(state);
    sky->SetFloat(Exposure, state.SkyboxExposure);
    const int kelvin = state.SkyboxColorTemperature;
    const auto light = kelvin == NeutralTemperature ? Color::White() : ColorOfTemperature(static_cast<float>(kelvin));
    // A base of 0.5 under a light of 0.8 gives 0.4, and 0.4 again on the next call, because the
    // base is not overwritten with the product.
    sky->SetColor(Tint,
                  {tintBaseColor.R * light.R, tintBaseColor.G * light.G, tintBaseColor.B * light.B, tintBaseColor.A});
}

void EnvironmentController::ApplyIllumination(const EnvironmentState& state) {
    const auto* illumination = domainSettings->GetEnvironmentIlluminationByType(state.EnvironmentIlluminationType);
    const auto material =
        illumination ? BuiltInAssets::Load<Material>(illumination->EnvironmentIlluminationMaterial) : nullptr;
    if (!material) {
        return DebugConsole::LogWarning(LogScope::System,
                                        "No Environment Light Material is found or the Material is null");
    }
    if (material == RenderSettings::Current().SkyMaterial) return;
    // Has to come before the two assignments below, while the setting and tintBaseColor still
    // belong to the old sky.
    RestoreSkyMaterial();
    RenderSettings::Current().SkyMaterial = material;
    tintBaseColor = material->GetColor(Tint);
}

void EnvironmentController::ApplyReflection(const EnvironmentState& state) {
    // No chosen skybox, or a domain without any, is passed over without a warning, and the last
    // reflection map stays.
    if (IsNullOrEmpty(state.ActiveSkyboxId) || domainSettings->Skyboxes().empty()) return;
    const auto* skybox = domainSettings->GetSkyboxById(state.ActiveSkyboxId);
    if (const auto reflection = skybox ? BuiltInAssets::Load<Cubemap>(skybox->ReflectionCubeMap) : nullptr) {
        RenderSettings::Current().ReflectionMap = reflection;
    } else {
        DebugConsole::LogWarning(LogScope::System, "No skybox was found or ReflectionCubeMap is null");
    }
}

void EnvironmentController::RestoreSkyMaterial() {
    const auto& sky = RenderSettings::Current().SkyMaterial;
    // Without a domain Apply has written nothing, so there is nothing to undo.
    if (!sky || !domainSettings) return;
    sky->SetColor(Tint, tintBaseColor);
    sky->SetFloat(Exposure, NeutralExposure);
}

}  // namespace corvane
