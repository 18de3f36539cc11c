import QtQuick
import Corvane.Ui

// One row of a log. It shows the start of the message; the details show the rest.
Element {
    id: row

    required property var entry

    control: entry
    y: entry.offset
    height: entry.extent

    Tile {
        id: tile

        anchors.fill: parent
        control: row.entry.toggle
        radius: 6

        Rectangle {
            anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: Theme.gap }
            width: 4
            radius: 2
            color: row.entry.colorband
        }
        Picture {
            x: Theme.padding
            width: 22
            height: parent.height
            control: row.entry.logIcon
            defaultColor: tile.selected ? tile.ink : row.entry.colorband
        }
        Label {
            x: 60
            height: parent.height
            control: row.entry.logTimeText
            defaultColor: tile.mutedInk
            font.pixelSize: Theme.fontSmall + 1
        }
        Label {
            x: 148
            height: parent.height
            control: row.entry.logScopeText
            defaultColor: tile.mutedInk
            font.pixelSize: Theme.fontSmall + 1
        }
        PlainText {
            id: message

            objectName: row.entry.logMessageText.name
            x: 284
            height: parent.height
            text: excerpt.elidedText
            color: tile.ink
            font.pixelSize: Theme.fontBody - 2
        }
        TextMetrics {
            id: excerpt

            text: row.entry.logMessageText.text.replace(/\s+/g, " ")
            font: message.font
            elide: Text.ElideRight
            elideWidth: (count.visible ? count.x : row.width) - message.x - Theme.spacing
        }
        ActiveItemsDisplay {
            id: count

            anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
            control: row.entry.countText
        }
    }
}
