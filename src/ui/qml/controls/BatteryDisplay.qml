import QtQuick

// A battery that fills with its level, and the level in percent.
Element {
    id: battery

    readonly property color tint: control.color

    implicitWidth: content.width
    implicitHeight: Theme.iconSize

    Row {
        id: content

        height: parent.height
        spacing: Theme.gap

        Item {
            anchors.verticalCenter: parent.verticalCenter
            width: 31
            height: 16

            Rectangle {
                width: 28
                height: 16
                radius: 4
                color: "transparent"
                border { color: battery.tint; width: 1.5 }
                opacity: 0.6
            }
            Rectangle { x: 29; y: 5; width: 2; height: 6; radius: 1; color: battery.tint; opacity: 0.6 }
            Rectangle { x: 3; y: 3; width: 2 + 20 * battery.control.fill; height: 10; radius: 2; color: battery.tint }
            Icon { x: 6; visible: battery.control.charging; name: "bolt"; size: 16 }
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            control: battery.control.levelText
            font.pixelSize: Theme.fontSmall + 2
            font.weight: Font.Medium
        }
    }
}
