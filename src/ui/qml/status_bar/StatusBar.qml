import QtQuick

// Floats over the top of the viewer: the tablet's own state at the right, the connected headsets beside it.
Element {
    id: bar

    height: tablet.height

    // One row however many headsets there are, so that the picture stays free; it scrolls when they do not fit.
    ScrollArea {
        id: headsets

        anchors { left: parent.left; right: tablet.left; rightMargin: Theme.gap }
        objectName: bar.control.clientStatusDisplay.name
        visible: bar.control.clientStatusDisplay.active
        height: tablet.height
        horizontal: true
        contentWidth: pills.width
        interactive: contentWidth > width

        Row {
            id: pills

            spacing: Theme.gap

            Repeater {
                model: bar.control.clientStatusDisplay.clients.entries

                ClientStatus {
                    required property var entry

                    control: entry
                }
            }
        }
    }
    StatusPill {
        id: tablet

        anchors.right: parent.right
        spacing: 20
        rightPadding: 0

        StatusIcon { control: bar.control.networkStatusDisplay.hotspotImage }
        StatusIcon { control: bar.control.networkStatusDisplay.internetImage }
        StatusIcon { control: bar.control.audioVolumeDisplay }
        BatteryDisplay { anchors.verticalCenter: parent.verticalCenter; control: bar.control.systemBatteryStatusDisplay }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            control: bar.control.clockDisplay
            font.pixelSize: Theme.fontSmall + 2
            font.weight: Font.Medium
        }
        StandardDropdown {
            width: 116
            height: parent.height
            listWidth: 132
            control: bar.control.languageDisplay.languageDropdown
            icon: "language"
            flat: true

            Divider { anchors.verticalCenter: parent.verticalCenter; height: Theme.padding }
        }
    }

    component StatusIcon: Picture {
        anchors.verticalCenter: parent.verticalCenter
        width: 22
        height: 22
    }
}
