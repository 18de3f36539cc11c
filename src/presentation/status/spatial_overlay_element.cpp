#include "presentation/status/spatial_overlay_element.h"

#include "engine/scene/scene_object.h"
#include "engine/tasks/timers.h"
#include "engine/tweens/tweens.h"

namespace corvane {
namespace {

// In millimetres.
constexpr float MaxTextWidth = 800;
constexpr Vector2 Padding{36, 24};
constexpr float MessageFontSize = 36;
constexpr float LegendFontSize = 24;

// No backdrop sets off black, white and deep blue letters alike, so a line's colour is shown as a dot before it.
std::string AsLegend(std::string text) {
    constexpr std::string_view Open = "<color=", Close = "</color>";
    for (auto open = text.find(Open); open != std::string::npos; open = text.find(Open, open + 1)) {
        const auto close = text.find(Close, open);
        if (close == std::string::npos) break;
        text.erase(close, Close.size());
        text.insert(text.find('>', open) + 1, "●</color>  ");
    }
    return text;
}

}  // namespace

SpatialOverlayElement& SpatialOverlayElement::Create(SceneObject& panel, SpatialOverlayElementType type) {
    SceneObject& object = panel.CreateChild(EnumName(type), Activity::Inactive);
    auto& element = object.AddComponent<SpatialOverlayElement>();
    element.elementType = type;
    element.canvasGroup = object.AddComponent<CanvasGroup>();
    element.canvasGroup->SetAlpha(0);

    const bool isLegend = type == SpatialOverlayElementType::SpatialMeshing;
    element.card = object.AddComponent<CanvasImage>();
    element.card->Color = isLegend ? Color::FromBytes(62, 64, 68, 245) : Color::FromBytes(29, 29, 29, 245);
    element.card->CornerRadius = 22;
    element.card->Rect.Pivot = {0.5f, 1};

    auto& label = object.CreateChild("Text").AddComponent<CanvasText>();
    label.Transform().SetLocalPosition({0, -Padding.y, 0});
    label.Rect.Pivot = {0.5f, 1};
    label.FontSize = isLegend ? LegendFontSize : MessageFontSize;
    label.Alignment = isLegend ? TextAlignment::Left : TextAlignment::Center;
    label.RichText = isLegend;
    element.label = label;

    element.textComponent.PropertyChanged().Subscribe(element.Lifetime(), [&element](auto) { element.FitToText(); });
    return element;
}

void SpatialOverlayElement::ToggleOverlay(const OverlayStatus& status, Seconds fadeDuration) {
    overlayDisposable.Dispose();
    Fade(status.Show, fadeDuration);
    if (status.OverrideText) {
        textComponent.OverrideText(status.Text);
    } else {
        textComponent.SetLocalizationKeyWithFormatting(status.Text, status.Format);
    }
    FitToText();
    if (status.HideAfterDelay) {
        overlayDisposable =
            Timers::After(Lifetime(), HeadsetInfoTextDuration, [this, fadeDuration] { Fade(false, fadeDuration); });
    }
}

void SpatialOverlayElement::Fade(bool show, Seconds duration) {
    if (std::exchange(isShown, show) == show) return;
    if (show) Object().SetActive(true);
    Tweens::Kill(*canvasGroup);
    canvasGroup->FadeTo(show ? 1 : 0, duration).OnComplete(Lifetime(), [this] { Object().SetActive(isShown); });
}

void SpatialOverlayElement::FitToText() {
    // A card fades out with its last words.
    if (!isShown) return;
    std::string text = label->RichText ? AsLegend(textComponent.Text()) : textComponent.Text();
    if (text == label->Text) return;

    label->Text = std::move(text);
    label->Rect.Size.x = MaxTextWidth;
    // A hair wider than measured, or rounding could break a line anew.
    label->Rect.Size = label->PreferredSize() + Vector2(1, 0);
    card->Rect.Size = label->Rect.Size + 2.f * Padding;
}

}  // namespace corvane
