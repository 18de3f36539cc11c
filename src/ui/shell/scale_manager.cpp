/*
 * Stores the zoom as a reference resolution in the preferences and turns it, together with the
 * window's size, into a scale factor. ScaleManager only writes the preference; GlobalCanvasScaler
 * listens to it and recalculates.
 */
#include "ui/shell/scale_manager.h"

#include <algorithm>
#include <cmath>

#include "core/preferences/preference_key_constants.h"
#include "core/preferences/tessel.h"

namespace corvane {

Vector2 ScaleManager::ReferenceResolution() {
    const auto stored = Tessel::GetVector2(PreferenceKeyConstants::UIScale, DefaultScaleReferenceResolution);
    const auto isUsable = [](float length) { return std::isfinite(length) && length > 0; };
    // Both lengths must be usable, as they are divided by and the width goes into a logarithm.
    return isUsable(stored.x) && isUsable(stored.y) ? stored : DefaultScaleReferenceResolution;
}

Vector2 ScaleManager::SizeOfStep(int step) {
    const auto size = DefaultScaleReferenceResolution * static_cast<float>(std::pow(double{ScaleFactor}, step));
    // The height follows from the clamped width, which keeps the proportions. Step 1 gives 1728 by
    // 972; step -5 would be about 3251 wide and is clamped to 3240.6.
    const float width = std::clamp(size.x, MinXResolution, MaxXResolution);
    return {width, width * (DefaultScaleReferenceResolution.y / DefaultScaleReferenceResolution.x)};
}

int ScaleManager::CurrentStep() {
    // The inverse of SizeOfStep. Rounding absorbs the clamping: a width of 3240.6 gives about
    // -4.97, and so step -5.
    const double steps = std::log(ReferenceResolution().x / DefaultScaleReferenceResolution.x) / std::log(ScaleFactor);
    return std::clamp(static_cast<int>(std::lround(steps)), SmallestStep, LargestStep);
}

void ScaleManager::SetStep(int step) {
    Tessel::SetVector2(PreferenceKeyConstants::UIScale, SizeOfStep(std::clamp(step, SmallestStep, LargestStep)));
}

GlobalCanvasScaler::GlobalCanvasScaler(Control* parent, std::string name) : Control(parent, std::move(name)) {
    Tessel::RegisterManagedPreference(PreferenceKeyConstants::UIScale, ScaleManager::DefaultScaleReferenceResolution);
    Tessel::AddListener(PreferenceKeyConstants::UIScale, Lifetime(), [this](PreferencesEvent event) {
        if (event == PreferencesEvent::Changed) Apply();
    });
    Apply();
}

void GlobalCanvasScaler::SetWindowSize(Vector2 pixels) {
    // An empty window would make the scale zero, so the last usable size stays.
    if (pixels.x <= 0 || pixels.y <= 0) return;
    windowSize = pixels;
    Apply();
}

void GlobalCanvasScaler::Receive(std::string_view command, const Json& argument) {
    if (command != "resize") return Control::Receive(command, argument);
    SetWindowSize({argument.at("width").get<float>(), argument.at("height").get<float>()});
}

void GlobalCanvasScaler::Apply() {
    const auto ratio = windowSize / ScaleManager::ReferenceResolution();
    // With a match of 0.5 this is the geometric mean of both ratios. A window of 3840 by 1080 at
    // the default resolution has ratios 2 and 1, and gets about 1.41.
    scaleFactor.Set(std::pow(ratio.x, 1 - DefaultMatchWidthOrHeight) * std::pow(ratio.y, DefaultMatchWidthOrHeight));
}

}  // namespace corvane
