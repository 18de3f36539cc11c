import QtQuick
import Corvane.Ui

// A card with a ball in the paint, above the paint's name and type.
Element {
    id: item

    Tile {
        id: tile

        anchors.fill: parent
        control: item.control.colorToggle
        radius: Theme.radiusLarge

        PaintSwatch {
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.padding
            color: item.control.colorImage.color
            finish: item.control.metallicOverlayImage.active ? PaintSwatch.Metallic
                  : item.control.basicOverlayImage.active ? PaintSwatch.Gloss : PaintSwatch.Matte
            sheen: item.control.matteOverlayImage.active ? item.control.matteOverlayImage.color
                                                         : item.control.metallicOverlayImage.color
        }
        Column {
            anchors { verticalCenter: parent.bottom; verticalCenterOffset: -48; left: parent.left; right: parent.right; margins: 12 }
            spacing: 2

            TextAutoFormatter {
                width: parent.width
                source: item.control.colorNameText.text
                color: tile.ink
            }
            Label {
                width: parent.width
                control: item.control.colorTypeText
                defaultColor: tile.mutedInk
                font.pixelSize: Theme.fontSmall
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
