/*
 * Gives a view its name and icon by its mode, and lights the toggle when the current view matches.
 */
#include "presentation/viewer/camera_view_toggle.h"

namespace corvane {
namespace {

struct Look {
    const char* Name;
    const char* Icon;
};

// In the order of ViewMode.
constexpr std::array<Look, 4> Looks{{{"observerToggle", "360"},
                                     {"headsetViewToggle", "visibility"},
                                     {"interiorViewToggle", "airline_seat_recline_normal"},
                                     {"cinematicViewToggle", "movie"}}};

}  // namespace

CameraViewToggle::CameraViewToggle(CameraViewMode view) : view(std::move(view)) {
    // Reads the member, since the parameter has been moved from; at() throws for a mode outside
    // the table.
    const auto& look = Looks.at(static_cast<std::size_t>(this->view.ViewMode));
    // An id of "driver" would give "interiorViewToggle-driver".
    SetName(this->view.ViewModeId ? look.Name + ("-" + *this->view.ViewModeId) : look.Name);
    icon.Set(look.Icon);
}

void CameraViewToggle::Select(const CameraViewMode& current) {
    // A toggle without an id matches every view of its mode; a disabled one never lights up.
    SetIsOnSilently(IsInteractable() && current.ViewMode == view.ViewMode &&
                    (!view.ViewModeId || current.ViewModeId == view.ViewModeId));
}

}  // namespace corvane
