// A show with its content and the services that vehicles expect, but no window, network or bundles.
#pragma once

#include <nlohmann/json.hpp>

#include "content/domains/content_manager.h"
#include "core/input/input_actions.h"
#include "engine/scene/scene_template.h"
#include "platform/bundles/bundle.h"
#include "platform/device/test_device.h"
#include "presentation/materials/shader_service.h"
#include "state/orin_redux.h"
#include "state/show_fixture.h"

namespace corvane {

// Saves the bundle as FOLDER/KEY.bundle, with KEY as its main asset.
AssetFile SaveBundle(BundleWriter& writer, const std::filesystem::path& folder, const std::string& key);

// It plays the tablet. Spawn animations fade, and the domain "halden", with the vehicles "a", "b" and "c", is active.
class StageTest : public ShowTest {
protected:
    explicit StageTest(SharedList<DomainSettings> domains = {});
    ~StageTest() override;

    static void PlayHeadset();

    // Its description may name the mesh "box" and the material "paint".
    static std::shared_ptr<SceneTemplate> MakeTemplate(std::string_view description);
    SceneObject& Instantiate(std::string_view description) { return MakeTemplate(description)->Instantiate(Root()); }

    // How much of the object's first material is there.
    static float VisibilityOf(SceneObject& object);

    TestDevice device;
    ContentManager content;
    ShaderService shaders{{}};
    InputActions input;
};

}  // namespace corvane
