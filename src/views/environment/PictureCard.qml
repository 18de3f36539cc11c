import QtQuick
import Corvane.Ui

// A card of a selection list. Its children fill a window with rounded corners above the item's name.
Element {
    id: card

    default property alias pictures: window.data

    Tile {
        id: tile

        anchors.fill: parent
        control: card.control.toggle
        radius: Theme.radiusLarge

        Rectangle {
            id: window

            anchors { fill: parent; margins: Theme.gap; bottomMargin: 56 }
            color: Theme.backdrop
            clip: true
        }
        // A frame in the card's colour covers the window's corners.
        Rectangle {
            anchors { fill: window; margins: -border.width + 0.5 }
            radius: Theme.radius + border.width
            color: "transparent"
            border { width: 6; color: tile.color }
        }
        TextAutoFormatter {
            anchors { left: parent.left; right: parent.right; top: window.bottom; bottom: parent.bottom; leftMargin: 12; rightMargin: 12 }
            source: card.control.label.text
            color: tile.ink
        }
    }
}
