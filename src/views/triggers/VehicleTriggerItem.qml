import QtQuick
import Corvane.Ui

// A card with the trigger's icon in a medallion, its name and, while a timed effect runs, its progress.
Element {
    id: item

    Tile {
        id: tile

        anchors.fill: parent
        control: item.control.toggle
        radius: Theme.radiusLarge

        Rectangle {
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: -36 }
            width: 104
            height: width
            radius: width / 2
            color: Theme.panel

            Picture {
                anchors.centerIn: parent
                width: 48
                height: width
                control: item.control.iconImage
                defaultColor: tile.selected ? Theme.accent : Theme.text
            }
        }
        TextAutoFormatter {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 12; bottomMargin: Theme.margin }
            height: 56
            source: item.control.localizedLabel.text
            color: tile.ink
        }
        Element {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.padding; bottomMargin: Theme.spacing }
            height: 6
            control: item.control.durationBar

            Rectangle { anchors.fill: parent; radius: 3; color: Theme.selectionPressed }
            Rectangle { width: parent.width * parent.control.fill; height: parent.height; radius: 3; color: Theme.panel }
        }
    }
}
