import QtQuick

// A card of a selection list: a picture above a name.
Element {
    id: item

    property alias placeholder: picture.placeholder
    property alias fillMode: picture.fillMode

    Tile {
        id: tile

        anchors.fill: parent
        control: item.control.toggle

        Picture {
            id: picture

            anchors { fill: parent; margins: 12; bottomMargin: 56 }
            control: item.control.icon
            defaultColor: tile.selected ? Theme.textMutedOnSelection : Theme.surfacePressed
        }
        TextAutoFormatter {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }
            height: 48
            source: item.control.label.text
            color: tile.ink
        }
    }
}
