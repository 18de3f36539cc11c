import QtQuick

// One connected headset: whether it is tracked, its number and its battery.
Element {
    id: status

    width: pill.width
    height: pill.height

    StatusPill {
        id: pill

        Picture {
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            control: status.control.calibrationStatusIcon
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            control: status.control.clientNameText
            font.pixelSize: Theme.fontSmall + 2
            font.weight: Font.DemiBold
        }
        BatteryDisplay { anchors.verticalCenter: parent.verticalCenter; control: status.control.clientBatteryDisplay }
    }
}
