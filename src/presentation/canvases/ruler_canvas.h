// A measuring tape on a canvas whose unit is the millimetre. It runs from its object along X, its marks hang down,
// and it builds its picture and its numbers itself.
#pragma once

#include "engine/graphics/canvas/canvas_image.h"
#include "engine/graphics/canvas/canvas_text.h"

namespace corvane {

class RulerCanvas final : public Component {
public:
    static constexpr int HeightInMm = 100;
    // Longer than any vehicle, and short enough for one texture.
    static constexpr int MaxLengthInMm = 16000;

    int LengthInMm() const { return lengthInMm; }
    // These two exist also before the ruler has been active.
    CanvasImage& RulerImage();
    const std::vector<Handle<CanvasText>>& GetLineTexts();

    // A length of 0 or less leaves it empty, and so does one that is too long, with an error.
    void UpdateRuler(int newLengthInMm, bool newIsVertical);

    void Read(JsonFields& fields) override;

private:
    void OnCreated() override { BuildOnce(); }

    void BuildOnce();
    std::shared_ptr<Texture> DrawTexture() const;
    void AddLabels();
    CanvasText& AddLabel(int value, Vector2 position, float fontSize, std::string_view suffix = {});
    bool Fits(const CanvasText& label) const;

    int mainLineThickness = 4;
    int meterLineThickness = 6;
    int decimeterLineThickness = 6;
    int centimeterLineThickness = 3;
    float meterLineTextFontSize = 40;
    float defaultLineTextFontSize = 30;
    int lengthInMm = 1000;
    // The numbers are turned, to stay upright on a ruler that is.
    bool isVertical = false;
    Color color = Color::White();

    Handle<CanvasImage> rulerImage;
    Handle<SceneObject> linesTextParent;
    std::vector<Handle<CanvasText>> lineTexts;
};

}  // namespace corvane
