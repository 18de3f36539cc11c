/*
 * Builds a ruler from one image, at a texel per millimetre, and a text label for each number.
 * UpdateRuler replaces the picture and the labels together, and BuildOnce calls it with the stored
 * settings when nothing has been built yet, which lets the accessors work early. DrawTexture
 * paints the marks and AddLabels places the numbers under them by separate loops, so a change to
 * the spacing has to be made in both.
 */
#include "presentation/canvases/ruler_canvas.h"

#include "core/geometry/rect_transform_extensions.h"
#include "core/logging/debug_console.h"
#include "engine/json/json_reader.h"
#include "engine/scene/scene_object.h"
#include "engine/text/format.h"

namespace corvane {
namespace {

constexpr float VerticalLineTextYOffset = -5;
constexpr Vector2 VerticalFirstTextPositionOffset{10.7f, 0};
constexpr int DecimeterLineHeightDivider = 2;
constexpr int CentimeterLineHeightDivider = 4;

RectTransform RectOf(const CanvasText& label) {
    return {label.Transform(), label.Rect};
}

}  // namespace

CanvasImage& RulerCanvas::RulerImage() {
    BuildOnce();
    return *rulerImage;
}

// The vector stays the same one, but the next UpdateRuler destroys the labels and refills it, so
// handles copied from it go stale.
const std::vector<Handle<CanvasText>>& RulerCanvas::GetLineTexts() {
    BuildOnce();
    return lineTexts;
}

void RulerCanvas::UpdateRuler(int newLengthInMm, bool newIsVertical) {
    lengthInMm = newLengthInMm;
    isVertical = newIsVertical;
    if (!rulerImage) rulerImage = Object().CreateChild("RulerImage").AddComponent<CanvasImage>();
    if (linesTextParent) linesTextParent->Destroy();
    linesTextParent = Object().CreateChild("LinesTextParent");
    lineTexts.clear();

    if (lengthInMm > MaxLengthInMm)
        DebugConsole::LogError(LogScope::Vehicle, Format("A ruler cannot be {0} mm long.", lengthInMm));
    // A length that is too long is still stored: after a call with 17000, LengthInMm returns 17000
    // although the ruler is empty.
    const bool isEmpty = lengthInMm <= 0 || lengthInMm > MaxLengthInMm;
    rulerImage->Rect = {.Size = {isEmpty ? 0 : lengthInMm, HeightInMm}, .Pivot = {0, 1}};
    rulerImage->Color = color;
    rulerImage->Texture = isEmpty ? nullptr : DrawTexture();
    if (!isEmpty) AddLabels();
}

void RulerCanvas::Read(JsonFields& fields) {
    const auto readWithin = [&](std::string_view name, int& value, int min, int max) {
        if (const auto field = fields.Find(name)) value = static_cast<int>(field->AsInteger(min, max));
    };
    readWithin("lengthInMm", lengthInMm, -MaxLengthInMm, MaxLengthInMm);
    readWithin("mainLineThickness", mainLineThickness, 0, HeightInMm);
    readWithin("meterLineThickness", meterLineThickness, 0, HeightInMm);
    readWithin("decimeterLineThickness", decimeterLineThickness, 0, HeightInMm);
    readWithin("centimeterLineThickness", centimeterLineThickness, 0, HeightInMm);
    fields.Optional("meterLineTextFontSize", meterLineTextFontSize);
    fields.Optional("defaultLineTextFontSize", defaultLineTextFontSize);
    fields.Optional("isVertical", isVertical);
    fields.Optional("color", color);
}

// The image doubles as the sign that the ruler has been built, so OnCreated does not overwrite an
// earlier UpdateRuler.
void RulerCanvas::BuildOnce() {
    if (!rulerImage) UpdateRuler(lengthInMm, isVertical);
}

std::shared_ptr<Texture> RulerCanvas::DrawTexture() const {
    // White also where it is clear, so that the marks do not darken when they are filtered.
    auto texture =
        std::make_shared<Texture>(lengthInMm, HeightInMm, Rgba8{255, 255, 255, 0}, TextureOptions{TextureWrap::Clamp});
    const auto fill = [&](int left, int width, int height) {
        for (int y = 0; y < height; ++y) {
            for (int x = left; x < left + width; ++x) texture->SetPixel(x, y, {255, 255, 255, 255});
        }
    };
    // Centres the mark on x by whole-number halving: thickness 3 at x = 10 fills columns 9 to 11,
    // and thickness 6 at x = 100 fills 97 to 102.
    const auto mark = [&](int x, int thickness, int height) { fill(x - thickness / 2, thickness, height); };

    fill(0, lengthInMm, mainLineThickness - 1);
    fill(0, meterLineThickness, HeightInMm);
    // The coarsest unit is tested first, because 1000 is also a multiple of 100. The heights come
    // to 100, 50 and 25 texels. Both ends are left to the fills around the loop.
    for (int x = 10; x < lengthInMm; x += 10) {
        if (x % 1000 == 0) {
            mark(x, meterLineThickness, HeightInMm);
        } else if (x % 100 == 0) {
            mark(x, decimeterLineThickness, HeightInMm / DecimeterLineHeightDivider);
        } else {
            mark(x, centimeterLineThickness, HeightInMm / CentimeterLineHeightDivider);
        }
    }
    fill(lengthInMm - mainLineThickness - 1, meterLineThickness, HeightInMm);
    return texture;
}

void RulerCanvas::AddLabels() {
    const float offset = isVertical ? VerticalLineTextYOffset : 0;
    // Y grows upwards here, so the labels sit at negative heights: -100 under long marks and -50
    // under short ones, or -105 and -55 on a vertical ruler.
    const float belowLongMark = offset - HeightInMm;
    const float belowShortMark = offset - static_cast<float>(HeightInMm) / DecimeterLineHeightDivider;
    const float inset = static_cast<float>(meterLineThickness) / 2;

    AddLabel(0, Vector2(inset, belowLongMark) + (isVertical ? VerticalFirstTextPositionOffset : Vector2(0)),
             meterLineTextFontSize);
    CanvasText* lastMeter = nullptr;
    CanvasText* lastDecimeter = nullptr;
    for (int x = 100; x < lengthInMm; x += 100) {
        if (x % 1000 == 0) {
            lastMeter = &AddLabel(x, {x, belowLongMark}, meterLineTextFontSize);
        } else {
            lastDecimeter = &AddLabel(x, {x, belowShortMark}, defaultLineTextFontSize);
        }
    }
    const auto end = RectOf(
        AddLabel(lengthInMm, {static_cast<float>(lengthInMm) - inset, belowLongMark}, meterLineTextFontSize, " mm"));

    // The end label wins over its neighbours. The last decimetre number also goes if it sticks
    // out: at length 905 the tape counts as 901 wide, so a 900 centred on its mark spills over.
    if (lastDecimeter && (!Fits(*lastDecimeter) || RectTransformExtensions::Overlaps(end, RectOf(*lastDecimeter))))
        lastDecimeter->Object().Destroy();
    if (lastMeter && RectTransformExtensions::Overlaps(end, RectOf(*lastMeter))) lastMeter->Object().Destroy();
    // Handles to destroyed labels compare equal to null, which drops them from the list that
    // GetLineTexts returns.
    std::erase(lineTexts, nullptr);
}

CanvasText& RulerCanvas::AddLabel(int value, Vector2 position, float fontSize, std::string_view suffix) {
    auto& label = linesTextParent->CreateChild("Label").AddComponent<CanvasText>();
    label.Text = Format("{0}{1}", value, suffix);
    label.FontSize = fontSize;
    label.Color = color;
    label.Wraps = false;
    // Measured only now, as the preferred size depends on the text, font size and wrapping set
    // above. The pivot is the middle of the top edge, or of the left edge for a turned label, so
    // that either kind starts at its mark and is centred on it.
    label.Rect = {label.PreferredSize(), isVertical ? Vector2(0, 0.5f) : Vector2(0.5f, 1)};
    label.Transform().SetLocalPosition({position, 0});
    label.Transform().SetLocalEulerAngles({0, 0, isVertical ? -90 : 0});
    lineTexts.emplace_back(label);
    return label;
}

bool RulerCanvas::Fits(const CanvasText& label) const {
    const RectTransform tape{Transform(), {.Size = {lengthInMm - mainLineThickness, HeightInMm}, .Pivot = {0, 1}}};
    // A turned label hangs below the tape by design.
    return (isVertical ? RectTransformExtensions::ContainsMinRect : RectTransformExtensions::Contains)(tape,
                                                                                                       RectOf(label));
}

}  // namespace corvane
