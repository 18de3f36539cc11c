// One card of the headset's status overlay. It fades in and out, and is as large as its text needs.
#pragma once

#include "engine/graphics/canvas/canvas_image.h"
#include "engine/graphics/canvas/canvas_text.h"
#include "ui/localization/localized_text_reference.h"

namespace corvane {

enum class SpatialOverlayElementType { Calibration, AssetSync, SpatialMeshing, FirmwareUpdate, AppUpdate };
CORVANE_ENUM_NAMES(SpatialOverlayElementType, Calibration, AssetSync, SpatialMeshing, FirmwareUpdate, AppUpdate)

struct OverlayStatus {
    // A key, unless OverrideText is set.
    std::string Text;
    bool Show = true;
    bool HideAfterDelay = false;
    // Fills the "{0}" of the key's text.
    std::string Format;
    bool OverrideText = false;
};

class SpatialOverlayElement final : public Component {
public:
    static constexpr Seconds HeadsetInfoTextDuration{5};

    // Hidden at first. The panel is laid out in millimetres, and the card hangs from its object.
    static SpatialOverlayElement& Create(SceneObject& panel, SpatialOverlayElementType type);

    SpatialOverlayElementType ElementType() const { return elementType; }
    float Height() const { return card->Rect.Size.y; }

    void ToggleOverlay(const OverlayStatus& status, Seconds fadeDuration);

private:
    void Fade(bool show, Seconds duration);
    void FitToText();
    void FitLegend();

    struct LegendLine {
        // Behind the lines too dark for the card.
        Handle<CanvasImage> Chip;
        Handle<CanvasText> Text;
    };

    SpatialOverlayElementType elementType{};
    LocalizedTextReference textComponent{nullptr, "text"};
    Handle<CanvasGroup> canvasGroup;
    Handle<CanvasImage> card;
    // Messages have one label; the legend has a line for each of its lines.
    Handle<CanvasText> label;
    std::vector<LegendLine> legendLines;
    std::string shownText;
    bool isShown = false;
    Subscription overlayDisposable;
};

}  // namespace corvane
