import QtQuick

// One connected headset: whether it is tracked, its number and its battery.
Element {
    id: status

    // The width of the entries of a row that pages; 0 for the entry's own.
    property real cell: 0
    readonly property real naturalWidth: pill.width

    width: Math.max(pill.width, cell)
    height: pill.height

    StatusPill {
        id: pill

        anchors.horizontalCenter: parent.horizontalCenter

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
