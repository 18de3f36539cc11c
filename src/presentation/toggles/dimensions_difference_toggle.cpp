/*
 * Builds eight corner marks and twelve edge marks around a box of the given dimensions, and
 * switches them on and off as the toggle plays. The dimensions, bounds and alignments come from
 * the fields or from UpdateDimensionComparisons, and both only store them. They are turned into
 * positions by Build, on the first play in, so they have to be in place by then. Build moves the
 * toggle's own object to the centre of the box, which lets each mark be placed by an offset from
 * that centre.
 */
#include "presentation/toggles/dimensions_difference_toggle.h"

#include "core/logging/debug_console.h"

namespace corvane {
namespace {

// Side holds the signs of the offset along width, height and length, with 0 on the axis along
// which an edge runs: {1, -1, 0} is the lower edge at positive X, running along Z. Angles turn the
// template from its own corner or edge to that one. The eight corners have to come first in the
// table, since Build tells them from edges by index.
struct Piece {
    Vector3 Side;
    Vector3 Angles;
};

// The corners, the lower edges, the upper edges and the upright ones.
constexpr Piece Pieces[] = {
    {{-1, -1, -1}, {0, 0, 0}},  {{1, -1, -1}, {0, 270, 0}}, {{1, -1, 1}, {0, 180, 0}}, {{-1, -1, 1}, {0, 90, 0}},
    {{-1, 1, -1}, {90, 0, 0}},  {{1, 1, -1}, {90, 270, 0}}, {{1, 1, 1}, {90, 180, 0}}, {{-1, 1, 1}, {90, 90, 0}},
    {{0, -1, -1}, {0, 0, 0}},   {{1, -1, 0}, {0, 270, 0}},  {{0, -1, 1}, {0, 180, 0}}, {{-1, -1, 0}, {0, 90, 0}},
    {{0, 1, -1}, {90, 0, 0}},   {{1, 1, 0}, {90, 270, 0}},  {{0, 1, 1}, {90, 180, 0}}, {{-1, 1, 0}, {90, 90, 0}},
    {{-1, 0, -1}, {0, 90, 90}}, {{1, 0, -1}, {0, 0, 90}},   {{1, 0, 1}, {0, 270, 90}}, {{-1, 0, 1}, {0, 180, 90}},
};

// 1 for the side towards which the axis points, -1 for the other.
template <class Alignment>
float SideOf(Alignment alignment) {
    // Relies on Center standing in the middle of the enumeration: Front gives 1 - 0 = 1, Center
    // gives 0 and Rear gives 1 - 2 = -1.
    return static_cast<float>(static_cast<int>(Alignment::Center) - static_cast<int>(alignment));
}

}  // namespace

void DimensionsDifferenceToggle::UpdateDimensionComparisons(std::string variantName, int length, int width, int height,
                                                            Bounds bounds) {
    vehicleName = std::move(variantName);
    lengthInMm = length;
    widthInMm = width;
    heightInMm = height;
    vehicleBounds = bounds;
}

void DimensionsDifferenceToggle::Read(JsonFields& fields) {
    BaseAnimatorToggle::Read(fields);
    fields.Optional("cornerTemplate", cornerTemplate);
    fields.Optional("edgeTemplate", edgeTemplate);
    fields.Optional("vehicleName", vehicleName);
    fields.Optional("lengthInMm", lengthInMm);
    fields.Optional("widthInMm", widthInMm);
    fields.Optional("heightInMm", heightInMm);
    fields.Optional("vehicleBounds", vehicleBounds);
    fields.Optional("lengthAlignment", lengthAlignment);
    fields.Optional("vehicleWidthAlignment", vehicleWidthAlignment);
}

void DimensionsDifferenceToggle::PlayInAnimation() {
    // Also empty after a build that made nothing, so missing dimensions are tried again on the
    // next play.
    if (pieces.empty()) Build();
    for (auto* piece : Present(pieces)) piece->SetActive(true);
}

void DimensionsDifferenceToggle::PlayOutAnimation() {
    for (auto* piece : Present(pieces)) piece->SetActive(false);
}

void DimensionsDifferenceToggle::Build() {
    if (lengthInMm <= 0 || widthInMm <= 0 || heightInMm <= 0) {
        return DebugConsole::LogWarning(LogScope::Vehicle, "Vehicle dimensions are not set for " + vehicleName +
                                                               ". Please set the dimensions in the inspector.");
    }
    // Width goes to X, height to Y and length to Z, from millimetres to metres: 1900, 1500 and
    // 4500 become (1.9, 1.5, 4.5).
    const Vector3 size = Vector3(widthInMm, heightInMm, lengthInMm) / 1000.0f;
    Transform().SetLocalPosition(CenterOf(size));

    for (std::size_t index = 0; index < std::size(Pieces); ++index) {
        const bool isCorner = index < CornersAmount;
        const auto& model = isCorner ? cornerTemplate : edgeTemplate;
        if (!model) continue;
        auto& piece = model->Instantiate(Object(), Activity::Inactive);
        piece.SetName(Format("{0}_{1}", isCorner ? "Corner" : "Edge", index));
        // Taking off the size of a mark keeps it inside the box, with its outer faces flush. For a
        // length of 4.5 the offset is (4.5 - 0.5) / 2 = 2, so the mark reaches from 1.75 to 2.25,
        // which is half the length.
        piece.Transform().SetLocalPosition(Pieces[index].Side * (size - WireframeObjectSize) / 2.0f);
        piece.Transform().SetLocalEulerAngles(Pieces[index].Angles);
        piece.Transform().SetLocalScale(Vector3(WireframeObjectSize));
        pieces.emplace_back(piece);
    }
}

Vector3 DimensionsDifferenceToggle::CenterOf(Vector3 size) const {
    const Vector3 side{SideOf(vehicleWidthAlignment), 0, SideOf(lengthAlignment)};
    // Moves the box until its face meets that of the vehicle on the chosen side. With extents of
    // 1.0 and a width of 1.8, a side of 1 shifts the centre by 0.1, and 0.1 + 0.9 is 1.0 again. A
    // side of 0 leaves the centres together.
    const Vector3 center = vehicleBounds.Center + side * (vehicleBounds.Extents - size / 2.0f);
    // The height ignores the bounds: half the size puts the bottom of the box at local height 0.
    return {center.x, size.y / 2, center.z};
}

}  // namespace corvane
