import QtQuick
import QtQuick.Layouts

// The standard on/off setting: its name and a switch.
Tile {
    id: toggle

    property alias key: caption.key
    property string icon

    selected: false
    implicitWidth: content.implicitWidth + 2 * Theme.spacing

    RowLayout {
        id: content

        anchors { fill: parent; leftMargin: Theme.spacing; rightMargin: Theme.spacing }
        spacing: 12

        Icon {
            visible: toggle.icon !== ""
            name: toggle.icon
            color: Theme.textMuted
        }
        Caption {
            id: caption

            Layout.fillWidth: true
            Layout.fillHeight: true
            wrapMode: Text.Wrap
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.fontSmall
        }
        Rectangle {
            implicitWidth: 52
            implicitHeight: 30
            radius: height / 2
            color: toggle.checked ? Theme.selection : Theme.backdrop

            Rectangle {
                x: toggle.checked ? 26 : 4
                y: 4
                width: 22
                height: 22
                radius: 11
                color: toggle.checked ? Theme.panel : Theme.textMuted

                Behavior on x {
                    enabled: toggle.visible
                    NumberAnimation { duration: Theme.quick }
                }
            }
        }
    }
}
