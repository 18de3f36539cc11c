/*
 * Requests see-through at start, after each resume and, through ToggleSeeThrough, once more after
 * a delay. OnCreated needs a Camera on the same object: without one it logs an error and leaves
 * out the delayed request and the clear background, while Start still runs.
 */
#include "headset/system/enable_pxr_see_through.h"

#include "engine/graphics/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/tasks/timers.h"
#include "engine/text/format.h"
#include "headset/vendor/pico_api_bridge.h"
#include "platform/device/device.h"

namespace corvane {

void EnablePxrSeeThrough::OnCreated() {
    auto* mainCamera = Object().GetComponent<Camera>();
    if (!mainCamera)
        return EngineLog::Write(LogLevel::Error, "A camera must be referenced or be part of this game object");
    EngineLog::Write(LogLevel::Info, "ToggleSeeThrough");
    ToggleSeeThrough(true);
    mainCamera->BackgroundColor = Color::Clear();
}

void EnablePxrSeeThrough::Start() {
    PicoApiBridge::EnablePxrSeeThrough();
    Device::Current().Application().PauseChanged.Subscribe(Lifetime(), [](bool isPaused) {
        if (!isPaused) PicoApiBridge::EnablePxrSeeThrough();
    });
}

void EnablePxrSeeThrough::ToggleSeeThrough(bool enable) {
    // Calls are not merged: each starts its own timer, bound to the component's lifetime, and
    // applies the value it was given.
    Timers::After(Lifetime(), EnableSeeThroughAfter, [enable] {
        PicoApiBridge::EnablePxrSeeThrough(enable);
        EngineLog::Write(LogLevel::Info, Format("See through is set to ({0})", enable));
    });
}

}  // namespace corvane
