/*
 * Attaches an inactive overlay to a layer and, once started, shows it while the view mode in the
 * state is TestRun.
 */
#include "ui/overlays/block_interactions_overlay.h"

#include "state/orin_redux.h"

namespace corvane {

BlockInteractionsOverlayEnabler::BlockInteractionsOverlayEnabler(ControlLayer& layer) {
    blockInteractionsOverlay.SetLayout("BlockInteractionsOverlay");
    blockInteractionsOverlay.SetActive(false);
    layer.Attach(blockInteractionsOverlay);
}

void BlockInteractionsOverlayEnabler::Start() {
    Follow(Lifetime(), &VeloraState::UiState, &UiState::ViewMode, [this](ViewModus mode) {
        const bool isTestRun = mode == ViewModus::TestRun;
        blockInteractionsOverlay.SetActive(isTestRun);
        // An empty key would leave the last header standing, so the end of a test run sets a key
        // of its own.
        blockInteractionsOverlay.LocalizedHeaderText.SetLocalizationKey(isTestRun ? "Overlay/Header/PerformanceTesting"
                                                                                  : "Global/Empty");
    });
}

}  // namespace corvane
