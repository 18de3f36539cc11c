import QtQuick
import Corvane.Ui

ViewPage {
    id: page

    fullHeight: true

    LoopScrollView {
        id: list

        width: 320
        height: parent.height
        control: page.control.licensesScrollView
        fingertipItems: true

        delegate: Element {
            id: row

            required property var entry

            control: entry
            y: entry.offset
            width: list.width - Theme.spacing
            height: entry.extent

            Tile {
                id: tile

                anchors.fill: parent
                control: row.entry.toggle
                flat: true

                Label {
                    anchors { fill: parent; leftMargin: Theme.spacing; rightMargin: Theme.spacing }
                    control: row.entry.nameText
                    defaultColor: tile.ink
                }
            }
        }
    }
    Rectangle {
        anchors { fill: parent; leftMargin: list.width + Theme.gap }
        radius: Theme.radius
        color: Theme.backdrop

        // A new model starts at the top.
        ListView {
            id: license

            objectName: "licenseText"
            anchors { fill: parent; margins: Theme.padding }
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: page.control.licenseDisplay.blocks

            delegate: PlainText {
                required property string modelData

                width: license.width
                text: modelData
                color: Theme.textMuted
                font.pixelSize: Theme.fontSmall + 1
                wrapMode: Text.Wrap
                elide: Text.ElideNone
            }
        }
        EmptyState {
            anchors.centerIn: parent
            visible: license.count === 0
            icon: "description"
            key: "Info/Tabs/General/Licenses/Empty"
        }
    }
}
