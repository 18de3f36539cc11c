/*
 * Filters the triggers in the state down to those with a text, hands them to the text box and
 * fades the panel in or out when the first comes or the last goes. The settings of the active
 * vehicle can hold the panel back through triggerInfoEnabled.
 */
#include "ui/overlays/trigger_info_text_overlay.h"

#include "content/domains/i_content_manager.h"
#include "core/services/service_locator.h"
#include "state/orin_redux.h"

namespace corvane {
namespace {

// The description alone decides; a trigger with just a title is left out.
bool HasTextToShow(const TriggerInfo& trigger) {
    return trigger.Active &&
           !(trigger.LocalizationEnabled ? trigger.LocalizedDescriptionKey : trigger.InfoText).empty();
}

}  // namespace

TriggerInfoTextOverlay::TriggerInfoTextOverlay()
    : InfoTextOverlay("TriggerInfoTextOverlay", /*startsMinimized=*/false) {
    textBox.Close();
    Observe(&VeloraState::VehicleState, &VehicleState::ActiveVehicleId).Subscribe(Lifetime(), [this](const auto& id) {
        const auto* vehicle = ServiceLocator::Get<IContentManager>().DomainSettings()->GetVehicleSettings(id);
        // A vehicle without settings counts as one without a description of its own.
        triggerInfoEnabled = !vehicle || !vehicle->GeneralInfoEnabled;
    });
    Observe(&VeloraState::TriggerState).Subscribe(Lifetime(), [this](const auto& state) {
        OnTriggerStateChanged(state);
    });
}

void TriggerInfoTextOverlay::OnTriggerStateChanged(const TriggerState& state) {
    std::vector<TriggerInfo> entries;
    std::ranges::copy_if(state.AvailableHeroTriggers, std::back_inserter(entries), HasTextToShow);
    const bool show = triggerInfoEnabled && !entries.empty();
    // Must come before ShowBoxes, which shows the entry whose index is chosen here.
    textBox.SetTriggerHistory(std::move(entries));
    ShowBoxes(show);
}

void TriggerInfoTextOverlay::ShowBoxes(bool show) {
    const bool wasShown = std::exchange(isBoxActive, show);
    if (show) {
        textBox.SetActive(true);
        // On a panel that is just appearing the texts change at once, as its own fade covers them;
        // on a visible one they fade.
        textBox.ShowActiveEntry(/*doTextFade=*/wasShown);
        if (!wasShown) FadeOverlay(1);
    } else if (wasShown) {
        // Closing waits for the end of the fade, so the old text stays readable until it is gone.
        FadeOverlay(0, [this] { textBox.Close(); });
    }
}

}  // namespace corvane
