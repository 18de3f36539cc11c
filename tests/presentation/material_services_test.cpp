/*
 * Exercises the shader service and the render service against real materials, scene objects and
 * global render settings. The shader tests follow one material through transition mode and then
 * check which materials a cleanup lets go. The render test builds a fresh service for each role,
 * because the settings are applied during construction and read back from the global state.
 */
#include "core/context/corvane_application_context.h"
#include "core/device/device_info.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/render_settings.h"
#include "engine/tweens/tweens.h"
#include "platform/device/test_device.h"
#include "presentation/materials/render_service.h"
#include "presentation/materials/shader_service.h"
#include "support/engine_fixture.h"
#include "support/files.h"

namespace corvane {
namespace {

using MaterialServicesTest = EngineTest;

TEST_F(MaterialServicesTest, LeavingTransitionModeKeepsTheTransitionShaderAndItsTextures) {
    const TempFolder folder;
    // The width of 3 pixels is the mark by which the texture is recognised on the material later.
    const auto png = Texture(3, 1, Rgba8()).EncodePng();
    PutFile(folder / "noise.png", std::string(png.begin(), png.end()));
    const AssetFile noise{folder / "noise.png"};
    // The first map gives textures by property name, the second gives the transition shader for a
    // shader name. "_Unheard" must stay without a texture even though a file is given for it.
    const ShaderService service({{{"_DissolveMap", noise}, {"_Unheard", noise}}, {{"Lit", "LitTransition"}}});
    const auto material = Material::Create(Shader::Get("Lit"));

    // Going on and then off shows that leaving the mode resets keywords and flags but keeps the
    // swapped shader and its texture.
    for (const bool isOn : {true, false}) {
        service.ToggleShadersTransitionMode(*material, isOn);
        EXPECT_EQ(material->Shader().Name, "LitTransition");
        EXPECT_EQ(material->GetTexture("_DissolveMap")->Width(), 3);
        EXPECT_FALSE(material->GetTexture("_Unheard"));
        for (const char* keyword : {"_INTRANSITIONMODE_ON", "_ALPHATEST_ON"})
            EXPECT_EQ(material->IsKeywordEnabled(keyword), isOn);
        for (const char* flag : {"_inTransitionMode", "_AlphaClip"}) EXPECT_EQ(material->GetFloat(flag), isOn);
    }
}

TEST_F(MaterialServicesTest, CleanUpFreesOnlyTransitionMaterialsThatNothingLiveUses) {
    ShaderService service({.ShaderTransitionMapByName = {{"Lit", "LitTransition"}}});
    // Each material is also held by an endless tween of its own.
    const auto show = [&](const char* shader) {
        const auto material = Material::Create(Shader::Get(shader));
        // The tween's callback holds a shared pointer to the material, so the weak pointer can
        // expire only once the cleanup has ended that tween.
        Tweens::Run(*material, 1h, [material](float) {});
        // The objects are inactive, so the live one also shows that a hidden object still counts
        // as a user of its material.
        SceneObject& object = Root().CreateChild("Object", Activity::Inactive);
        object.AddComponent<MeshRenderer>(nullptr, material);
        return std::pair(&object, std::weak_ptr(material));
    };
    const auto [live, liveMaterial] = show("LitTransition");
    const auto [gone, goneMaterial] = show("LitTransition");
    const auto [spared, sparedMaterial] = show("LitTransition");
    const auto [plain, plainMaterial] = show("Lit");
    // Registering and unregistering must cancel out, which leaves this material as unprotected as
    // if it had never been registered.
    service.RegisterToIgnoreContainer(*gone);
    service.UnregisterFromIgnoreContainer(*gone);
    service.RegisterToIgnoreContainer(*spared);
    for (SceneObject* object : {gone, spared, plain}) object->Destroy();

    service.CleanUp();
    Frames(2);

    EXPECT_TRUE(goneMaterial.expired());
    // Three reasons to be kept are covered: a live object, an entry in the ignore container, and a
    // shader that is no transition shader.
    for (const auto& kept : {liveMaterial, sparedMaterial, plainMaterial}) {
        ASSERT_FALSE(kept.expired());
        EXPECT_TRUE(Tweens::IsTweening(*kept.lock()));
    }
}

TEST_F(MaterialServicesTest, TabletGetsHdrByItsModelAndHeadsetMultisampling) {
    const TestDevice device;
    SupportedDevices devices{{{"Default", {.UseUpscaler = true}}}};
    const auto apply = [&](bool isServer) {
        CorvaneApplicationContext::SetServerFlag(isServer);
        const RenderService service(devices);
        return std::pair(RenderSettings::Current().SupportsHdr, RenderSettings::Current().MsaaSampleCount);
    };

    EXPECT_EQ(apply(true), std::pair(true, 1));
    EXPECT_EQ(apply(false), std::pair(false, 4));
    // An entry for this very model takes precedence over "Default". Its settings leave the
    // upscaler unset, and HDR goes from true to false.
    devices.SupportedDevicesSettings[DeviceInfo::Model()] = {};
    EXPECT_EQ(apply(true), std::pair(false, 1));
    // The flag is global and would otherwise carry over into later tests.
    CorvaneApplicationContext::SetServerFlag(false);
}

}  // namespace
}  // namespace corvane
