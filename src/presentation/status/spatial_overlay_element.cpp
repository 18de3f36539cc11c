/*
 * Draws one status card, fades it and sizes it to its text. ToggleOverlay sets the visibility
 * before the text, because FitToText passes over a card that is not shown. Ordinary messages use a
 * single label; the spatial meshing card has none and gets a row for each line through FitLegend.
 * A change of the localized text refits the card as well, so the height that others read follows
 * the text.
 */
#include "presentation/status/spatial_overlay_element.h"

#include <cmath>

#include "core/utilities/string_extensions.h"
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
constexpr Vector2 ChipPadding{8, 2};
constexpr float LegendLineGap = 6;

// Lines at least this light read well on the dark card; darker ones, such as deep blue or black, go on a light chip.
constexpr float LeastLuminanceOnTheCard = 0.18f;
const Color CardColor = Color::FromBytes(29, 29, 29, 245);
const Color ChipColor = Color::FromBytes(221, 221, 221);

// The colour that a line of the legend opens with; white, as the text is drawn, without one.
Color ColorOfLine(std::string_view line) {
    constexpr std::string_view Open = "<color=";
    const auto end = line.find('>');
    // The first closing bracket ends the colour. A line without one, or with a value that does not
    // parse, counts as white.
    if (!line.starts_with(Open) || end == std::string_view::npos) return Color::White();
    return Color::FromHex(line.substr(Open.size(), end - Open.size())).value_or(Color::White());
}

// As the eye weighs it, from 0 for black to 1 for white.
float LuminanceOf(Color color) {
    // Undoes the sRGB curve, since the weights below apply to linear light. Pure blue comes to
    // 0.0722 and needs a chip; pure red comes to 0.2126 and does not.
    const auto linear = [](float channel) {
        return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(color.R) + 0.7152f * linear(color.G) + 0.0722f * linear(color.B);
}

}  // namespace

SpatialOverlayElement& SpatialOverlayElement::Create(SceneObject& panel, SpatialOverlayElementType type) {
    SceneObject& object = panel.CreateChild(EnumName(type), Activity::Inactive);
    auto& element = object.AddComponent<SpatialOverlayElement>();
    element.elementType = type;
    element.canvasGroup = object.AddComponent<CanvasGroup>();
    element.canvasGroup->SetAlpha(0);

    element.card = object.AddComponent<CanvasImage>();
    element.card->Color = CardColor;
    element.card->CornerRadius = 22;
    // With the pivot at the top centre, the card grows downwards and evenly to both sides.
    element.card->Rect.Pivot = {0.5f, 1};

    // The legend of the room's surfaces lays out its lines itself, each in the colour of its surfaces.
    if (type != SpatialOverlayElementType::SpatialMeshing) {
        auto& label = object.CreateChild("Text").AddComponent<CanvasText>();
        label.Transform().SetLocalPosition({0, -Padding.y, 0});
        label.Rect.Pivot = {0.5f, 1};
        label.FontSize = MessageFontSize;
        element.label = label;
    }

    element.textComponent.PropertyChanged().Subscribe(element.Lifetime(), [&element](auto) { element.FitToText(); });
    return element;
}

void SpatialOverlayElement::ToggleOverlay(const OverlayStatus& status, Seconds fadeDuration) {
    // A hide still pending from the previous message would take the new one away too early.
    overlayDisposable.Dispose();
    Fade(status.Show, fadeDuration);
    if (status.OverrideText) {
        textComponent.OverrideText(status.Text);
    } else {
        textComponent.SetLocalizationKeyWithFormatting(status.Text, status.Format);
    }
    // Called directly as well, so that the fit does not depend on whether setting the text raised
    // a change.
    FitToText();
    if (status.HideAfterDelay) {
        overlayDisposable =
            Timers::After(Lifetime(), HeadsetInfoTextDuration, [this, fadeDuration] { Fade(false, fadeDuration); });
    }
}

void SpatialOverlayElement::Fade(bool show, Seconds duration) {
    // The exchange stores the new state and compares the old one, so a repeated request leaves a
    // running fade alone.
    if (std::exchange(isShown, show) == show) return;
    if (show) Object().SetActive(true);
    Tweens::Kill(*canvasGroup);
    // Reads isShown when the fade ends: the object stays active after fading in, and is switched
    // off after fading out.
    canvasGroup->FadeTo(show ? 1 : 0, duration).OnComplete(Lifetime(), [this] { Object().SetActive(isShown); });
}

void SpatialOverlayElement::FitToText() {
    // A card fades out with its last words.
    if (!isShown || textComponent.Text() == shownText) return;
    shownText = textComponent.Text();
    if (!label) return FitLegend();

    label->Text = shownText;
    // The widest allowed size is set before measuring; the label then shrinks to what the text
    // needs.
    label->Rect.Size.x = MaxTextWidth;
    // A hair wider than measured, or rounding could break a line anew.
    label->Rect.Size = label->PreferredSize() + Vector2(1, 0);
    card->Rect.Size = label->Rect.Size + 2.f * Padding;
}

void SpatialOverlayElement::FitLegend() {
    const std::vector<std::string> lines = StringExtensions::Split(shownText, '\n');
    // Rows are added but not removed. Surplus ones are switched off below and used again when the
    // legend grows.
    while (legendLines.size() < lines.size()) {
        SceneObject& line = Object().CreateChild("Line");
        auto& chip = line.AddComponent<CanvasImage>();
        chip.Color = ChipColor;
        chip.CornerRadius = 6;
        chip.Rect.Pivot = {0, 1};
        auto& text = line.CreateChild("Text").AddComponent<CanvasText>();
        text.Transform().SetLocalPosition({ChipPadding.x, -ChipPadding.y, 0});
        text.Rect.Pivot = {0, 1};
        text.FontSize = LegendFontSize;
        text.Alignment = TextAlignment::Left;
        text.Wraps = false;
        text.RichText = true;
        legendLines.push_back({chip, text});
    }

    Vector2 size{0, 0};
    for (std::size_t index = 0; index < legendLines.size(); ++index) {
        auto& [chip, text] = legendLines[index];
        chip->Object().SetActive(index < lines.size());
        if (index >= lines.size()) continue;
        text->Text = lines[index];
        text->Rect.Size = text->PreferredSize() + Vector2(1, 0);
        chip->Rect.Size = text->Rect.Size + 2.f * ChipPadding;
        // Just the alpha changes, because the text is a child of the chip and would disappear with
        // an inactive object.
        chip->Color.A = LuminanceOf(ColorOfLine(lines[index])) < LeastLuminanceOnTheCard ? 1 : 0;
        // The first chip sits at -24 + 2 = -22, which puts its text, 2 lower, exactly at the
        // card's padding.
        chip->Transform().SetLocalPosition({0, -Padding.y + ChipPadding.y - size.y, 0});
        size = {std::max(size.x, chip->Rect.Size.x), size.y + chip->Rect.Size.y + LegendLineGap};
    }
    // The loop adds a gap after each row, and the last one has nothing below it.
    size.y -= LegendLineGap;
    // The chips' padding is already part of the size, so the card adds 2 * (36 - 8) = 56 in width
    // and 2 * (24 - 2) = 44 in height.
    card->Rect.Size = size + 2.f * (Padding - ChipPadding);
    // The widest row is known only after the first pass. All rows then share one left edge, which
    // centres the block.
    for (auto& [chip, text] : legendLines) {
        const Vector3 place = chip->Transform().LocalPosition();
        chip->Transform().SetLocalPosition({-size.x / 2, place.y, 0});
    }
}

}  // namespace corvane
