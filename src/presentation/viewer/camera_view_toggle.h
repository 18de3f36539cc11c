// One choice in the viewer's row of views: the orbit, an interior anchor, a headset or the cinematic loop.
#pragma once

#include "model/viewer/viewer_records.h"
#include "ui/controls/toggle.h"
#include "ui/localization/localized_text_reference.h"

namespace corvane {

class CameraViewToggle final : public Toggle {
public:
    explicit CameraViewToggle(CameraViewMode view);

    const CameraViewMode& View() const { return view; }
    // Lights up, silently, if this is its view.
    void Select(const CameraViewMode& current);

    LocalizedTextReference NameText{this, "nameText"};

private:
    CameraViewMode view;
    Property<std::string> icon{this, "icon"};
};

}  // namespace corvane
