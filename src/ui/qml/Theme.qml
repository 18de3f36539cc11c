pragma Singleton
import QtQuick

// Every colour, size and duration of the operator screen. Sizes are canvas units (1920 x 1080 at the default zoom)
// on a grid of 8.
QtObject {
    readonly property color backdrop: "#121212"
    readonly property color panel: "#1d1d1d"
    readonly property color surface: "#292929"
    readonly property color surfacePressed: "#3a3a3a"
    readonly property color selection: "#dddddd"
    readonly property color selectionPressed: "#b8b8b8"
    readonly property color hairline: "#1affffff"
    readonly property color glass: "#cc1d1d1d"
    readonly property color darkGlass: "#eb1d1d1d"  // Under running text.
    readonly property color scrim: "#b8000000"
    readonly property color accent: "#cdb182"

    readonly property color text: "#ffffff"
    readonly property color textMuted: "#a3a3a3"
    readonly property color textOnSelection: "#1d1d1d"
    readonly property color textMutedOnSelection: "#555555"

    readonly property color green: "#56ba57"
    readonly property color yellow: "#fed606"
    readonly property color red: "#f04940"

    readonly property real disabledAlpha: 0.25

    readonly property string fontFamily: "Inter"
    readonly property string displayFontFamily: "Inter Display"
    readonly property string iconFontFamily: "Material Icons"
    readonly property int fontSmall: 15
    readonly property int fontBody: 19
    readonly property int fontTitle: 28
    readonly property int fontHero: 36

    // Canvas units in one pixel of the window; the window keeps it so.
    property real pixel: 1
    readonly property real hairlineWidth: pixel
    // Whatever takes a finger is this large or larger, and never under 48 pixels of the window, at any zoom.
    readonly property int touchTarget: Math.max(48, Math.ceil(48 * pixel))
    readonly property int gap: 8
    readonly property int spacing: 16
    readonly property int padding: 24
    readonly property int margin: 32
    readonly property int controlHeight: Math.max(56, touchTarget)
    readonly property int rowHeight: Math.max(64, touchTarget)  // Three of them and a heading fill a view.
    readonly property int iconSize: 26
    readonly property int radius: 10
    readonly property int radiusLarge: 18

    readonly property int railWidth: 106
    readonly property int headerHeight: 96
    readonly property int statusBarHeight: touchTarget

    readonly property int quick: 120
    readonly property int calm: 260

    function fill(selected, pressed) {
        if (selected)
            return pressed ? selectionPressed : selection
        return pressed ? surfacePressed : surface
    }
}
