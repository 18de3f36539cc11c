/*
 * InfoCanvas shows one of several layouts of a vehicle's text, and the alpha control fades such a
 * canvas by its distance from the main camera. On the server the layout follows the state, and the
 * compact headline is filled from the full one; elsewhere the full layout stays. The fading
 * combines a timer with the state's switch for info boxes, and both lead to CheckDistance.
 */
#include "presentation/canvases/info_canvas.h"

#include "core/context/corvane_application_context.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scene_references.h"
#include "engine/tasks/timers.h"
#include "engine/tweens/tweens.h"
#include "state/orin_redux.h"
#include "ui/localization/localized_canvas_text.h"

namespace corvane {
namespace {

// A component with an empty key counts as none, so null means that the text is plain.
const LocalizedCanvasText* KeyOf(const CanvasText& text) {
    const auto* reference = text.Object().GetComponent<LocalizedCanvasText>();
    return reference && !reference->ReferencedTextKey().empty() ? reference : nullptr;
}

}  // namespace

void InfoCanvas::Read(JsonFields& fields) {
    fields.Required("fullHeadlineText", fullHeadlineText);
    fields.Optional("fullDescriptionText", fullDescriptionText);
    fields.Optional("compactHeadlineText", compactHeadlineText);
    fields.Required("infoCanvasOptions", infoCanvasOptions);
    // The type serves as an index into this list, and ApplyType uses the entries unchecked, so
    // empty ones are refused here.
    if (infoCanvasOptions.size() < 2 || std::ranges::count(infoCanvasOptions, Handle<SceneObject>()) > 0) {
        fields.Fail("infoCanvasOptions", "must name at least the full and the compact layout");
    }
}

void InfoCanvas::OnCreated() {
    if (!CorvaneApplicationContext::IsServer()) return ApplyType(VehicleInfoCanvasType::Full);
    Follow(Lifetime(), &VeloraState::VehicleState, &VehicleState::TabletInfoCanvasType,
           [this](auto type) { ApplyType(type); });
}

void InfoCanvas::OnEnabled() {
    if (CorvaneApplicationContext::IsServer()) CopyHeadlineToCompactLayout();
}

void InfoCanvas::ApplyType(VehicleInfoCanvasType type) {
    const auto chosen = static_cast<std::size_t>(type);
    // A type without a layout leaves the current one showing.
    if (chosen >= infoCanvasOptions.size()) return;
    // The compact layout is the headline alone.
    const bool isBlank =
        type == VehicleInfoCanvasType::Compact && fullHeadlineText->Text.empty() && !KeyOf(*fullHeadlineText);
    // With three layouts and index 1 chosen, only the second is active; a blank compact headline
    // turns off all three.
    for (std::size_t index = 0; index < infoCanvasOptions.size(); ++index)
        infoCanvasOptions[index]->SetActive(index == chosen && !isBlank);
}

void InfoCanvas::CopyHeadlineToCompactLayout() {
    if (!compactHeadlineText) return;
    const auto* full = KeyOf(*fullHeadlineText);
    auto* const compact = compactHeadlineText->Object().GetComponent<LocalizedCanvasText>();
    // Passing on the key rather than the text leaves the compact headline localized as well.
    if (full && compact) return compact->SetLocalizationKey(full->ReferencedTextKey(), full->StoreType());
    // The old key is cleared before the plain text is written, so that the text has the last word.
    if (compact) compact->SetLocalizationKey({});
    compactHeadlineText->Text = fullHeadlineText->Text;
}

void VehicleInfoCanvasAlphaControl::Read(JsonFields& fields) {
    canvasGroup = Object().GetComponent<CanvasGroup>();
    if (!canvasGroup) fields.Node().Fail("needs a CanvasGroup beside it");
}

void VehicleInfoCanvasAlphaControl::OnCreated() {
    // The switch acts at once instead of at the next timer tick. A disabled component can skip it,
    // because OnEnabled checks again.
    Observe(&VeloraState::VehicleState, &VehicleState::InfoBoxesEnabled).Subscribe(Lifetime(), [this](bool) {
        if (IsActiveAndEnabled()) CheckDistance();
    });
}

void VehicleInfoCanvasAlphaControl::OnEnabled() {
    // The alpha and its remembered target are reset together, or FadeTo would compare with a stale
    // target and might skip the fade.
    canvasGroup->SetAlpha(currentTargetAlpha = 0);
    checking = Timers::Every(Lifetime(), CheckDistanceInterval, [this] { CheckDistance(); });
    CheckDistance();
}

void VehicleInfoCanvasAlphaControl::OnDisabled() {
    // The timer is bound to the component's lifetime, which outlasts being disabled, so it is
    // stopped by hand.
    checking.Dispose();
    Tweens::Kill(*canvasGroup);
}

void VehicleInfoCanvasAlphaControl::CheckDistance() {
    if (!OrinRedux::State().VehicleState.InfoBoxesEnabled) return FadeTo(0);
    if (!Camera::Main()) return;
    const float distance = glm::distance(Camera::Main()->Transform().Position(), Transform().Position());
    const float fullyVisibleWithin =
        CorvaneApplicationContext::IsServer() ? FullVisibleDistanceServer : FullVisibleDistanceClient;
    // The nearest band is tested first: too close is hidden, then comes fully visible, and
    // anything farther gets DefaultAlpha. A distance equal to a limit belongs to the band beyond
    // it.
    FadeTo(distance < NotVisibleDistance ? 0 : distance < fullyVisibleWithin ? 1 : DefaultAlpha);
}

void VehicleInfoCanvasAlphaControl::FadeTo(float alpha) {
    // Compares targets, not the current alpha: a check halfway through a fade to 1 that wants 1
    // again lets it run, while one that wants 0 replaces it.
    if (Approximately(std::exchange(currentTargetAlpha, alpha), alpha)) return;
    Tweens::Kill(*canvasGroup);
    canvasGroup->FadeTo(alpha, AnimationDuration);
}

}  // namespace corvane
