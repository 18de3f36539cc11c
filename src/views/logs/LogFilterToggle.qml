import QtQuick
import Corvane.Ui

// A chip that is filled while its entries are shown, and only outlined while they are not.
Tappable {
    id: chip

    required property var entry

    control: entry
    implicitWidth: content.width + 2 * 20
    implicitHeight: Theme.touchTarget

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: chip.checked || chip.pressed ? Theme.surfacePressed : "transparent"
        border.color: Theme.surfacePressed
    }
    Row {
        id: content

        anchors.centerIn: parent
        spacing: 10
        opacity: chip.checked ? 1 : 0.45

        Picture { anchors.verticalCenter: parent.verticalCenter; width: 22; height: 22; control: chip.entry.icon }
        Label { id: name; control: chip.entry.label; font.pixelSize: Theme.fontBody - 2; font.weight: Font.Medium }
        Label { control: chip.entry.amountDisplay; defaultColor: Theme.textMuted; font: name.font }
    }
}
