// The authored parts of the operator screen.
#pragma once

#include <string>
#include <vector>

#include "engine/log/log_level.h"
#include "engine/math/color.h"
#include "engine/time/seconds.h"
#include "model/notifications/i_toasts.h"
#include "model/triggers/trigger_info.h"

namespace corvane {

class JsonFields;

// A glyph of the icon font by its name ("directions_car"), or, if it holds a "." or a "/", a file of the package.
using IconName = std::string;

struct TabData {
    std::string TabTemplate;
    bool IsHidden = false;
    IconName ToggleOnSprite;
    IconName ToggleOffSprite;

    void Read(JsonFields& fields);
};

struct AppData {
    std::string AppName;
    IconName AppIcon;
    std::string LoadingScreen;  // The name of its layout.
    IconName VehicleItemLogo;

    void Read(JsonFields& fields);
};

struct UISettings {
    std::vector<TabData> TabsData;
    std::vector<corvane::AppData> AppData;  // For regular domains, then for plus domains.

    const corvane::AppData& GetAppData(bool isDomainPlus) const { return AppData.at(isDomainPlus ? 1 : 0); }

    void Read(JsonFields& fields);
};

struct ToastIconSettings {
    IconName SuccessIcon;
    IconName InfoIcon;
    IconName WarningIcon;

    // Throws std::out_of_range for an unknown type.
    const IconName& GetIcon(ToastType toastType) const;

    void Read(JsonFields& fields);
};

struct ToastSettings {
    Seconds MovementDuration{1};
    Seconds AutoHideDelay{1};
    corvane::ToastIconSettings ToastIconSettings;

    void Read(JsonFields& fields);
};

struct TriggerGroupSettings {
    std::vector<TriggerGroup> Groups;

    void Read(JsonFields& fields);
};

struct TriggerIconSettings {
    std::vector<IconName> Icons;  // By a trigger's IconIndex.

    void Read(JsonFields& fields);
};

struct LogSettings {
    struct LevelStyle {
        Color BackgroundColor{1, 1, 1, 1};
        IconName Icon;

        void Read(JsonFields& fields);
    };

    int LocalLogFileCount = 10;
    int RemoteLogFileCount = 20;
    LevelStyle Success;
    LevelStyle Info;
    LevelStyle Warning;
    LevelStyle Error;

    // Any other level is black and has no icon.
    Color GetLogLevelBackgroundColor(LogLevel level) const { return Style(level).BackgroundColor; }
    IconName GetLogLevelIcon(LogLevel level) const { return Style(level).Icon; }

    void Read(JsonFields& fields);

private:
    LevelStyle Style(LogLevel level) const;
};

}  // namespace corvane
