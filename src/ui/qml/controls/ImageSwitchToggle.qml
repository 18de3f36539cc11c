import QtQuick

// A toggle whose icon follows its value.
ButtonWithResponsiveText {
    property string isOnSprite
    property string isOffSprite

    icon: checked ? isOnSprite : isOffSprite
}
