/*
 * Builds the stage that the presentation tests share. The constructor takes the tablet role,
 * registers component types and provides the services before it sends the first requests, and a
 * closing frame lets those take effect. The helpers save bundles, make scene templates from JSON
 * and read how visible an object is.
 */
#include "presentation/stage_fixture.h"

#include "core/context/corvane_application_context.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/primitives.h"
#include "platform/bundles/built_in_assets.h"
#include "presentation/presentation_components.h"

namespace corvane {
namespace {

// An empty list means that the test does not care about content, so it gets one domain with three
// vehicles. A list with entries is passed on unchanged.
SharedList<DomainSettings> OrDefault(SharedList<DomainSettings> domains) {
    if (domains.empty())
        domains.push_back(MakeDomain("halden", {MakeVehicle("a"), MakeVehicle("b"), MakeVehicle("c")}));
    return domains;
}

}  // namespace

AssetFile SaveBundle(BundleWriter& writer, const std::filesystem::path& folder, const std::string& key) {
    // The main asset entry holds the name of the real main asset, so a reader can find that one
    // without knowing its key.
    writer.Add(std::string(BuiltInAssets::MainAssetKey), AssetKind::File, key);
    const std::filesystem::path file = folder / (key + ".bundle");
    PutFile(file, writer.Finish());
    return {file};
}

StageTest::StageTest(SharedList<DomainSettings> domains) : content(OrDefault(std::move(domains))) {
    CorvaneApplicationContext::SetServerFlag(true);
    RegisterPresentationComponents(engine.ComponentTypes());
    Provide<IContentManager>(content);
    Provide<ShaderService>(shaders);
    Provide<InputActions>(input);
    input.Enable();
    actions.RequestSetDomains(content.GetKnownDomainIds());
    actions.RequestSetSpawnAnimationType(SpawnAnimationType::Fade);
    actions.RequestSetVehicleInfoBoxedEnabled(true);
    Frames();
}

StageTest::~StageTest() {
    // The flag is global, so it is put back for tests that do not use this fixture.
    CorvaneApplicationContext::SetServerFlag(false);
}

void StageTest::PlayHeadset() {
    CorvaneApplicationContext::SetServerFlag(false);
}

std::shared_ptr<SceneTemplate> StageTest::MakeTemplate(std::string_view description) {
    // Each call creates its own mesh and paint, so two templates share no material, while objects
    // within one template do.
    const SceneTemplate::Assets assets{{"box", Primitives::Box()},
                                       {"paint", Material::Create(Shader::Get("CarPaint"))}};
    return std::make_shared<SceneTemplate>("test", Json::parse(description), assets);
}

float StageTest::VisibilityOf(SceneObject& object) {
    if (!object.IsActiveInHierarchy()) return 0;
    // An active object needs a mesh renderer with a material on itself or below it, because
    // neither is checked here.
    return object.GetComponentInChildren<MeshRenderer>()->SharedMaterial()->Visibility();
}

}  // namespace corvane
