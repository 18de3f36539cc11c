import QtQuick

// A tappable surface that turns light while selected. Its children take their colours from `ink` and `mutedInk`.
Tappable {
    id: tile

    property bool selected: checked
    // A flat tile has no surface until it is pressed or selected.
    property bool flat: false
    property alias radius: surface.radius
    readonly property alias color: surface.color
    readonly property color ink: selected ? Theme.textOnSelection : Theme.text
    readonly property color mutedInk: selected ? Theme.textMutedOnSelection : Theme.textMuted

    implicitHeight: Theme.controlHeight

    Rectangle {
        id: surface

        anchors.fill: parent
        radius: Theme.radius
        color: Theme.fill(tile.selected, tile.pressed)
        opacity: tile.flat && !tile.selected && !tile.pressed ? 0 : 1

        Behavior on color {
            enabled: tile.visible
            ColorAnimation { duration: Theme.quick }
        }
    }
}
