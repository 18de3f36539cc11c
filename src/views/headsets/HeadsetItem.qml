import QtQuick
import QtQuick.Layouts
import Corvane.Ui

// A headset's card: name and battery, badge, status line, and the operator's three commands.
Element {
    id: item

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusLarge
        color: Theme.backdrop
    }
    ColumnLayout {
        anchors { fill: parent; margins: Theme.spacing; topMargin: Theme.spacing + 4 }
        spacing: Theme.gap

        RowLayout {
            Layout.leftMargin: Theme.gap
            Layout.rightMargin: Theme.gap

            Label {
                Layout.fillWidth: true
                control: item.control.headsetNameText
                font.family: Theme.displayFontFamily
                font.pixelSize: Theme.fontTitle - 4
                font.weight: Font.Medium
            }
            BatteryDisplay { control: item.control.batteryDisplay }
        }
        RowLayout {
            Layout.leftMargin: Theme.gap
            Layout.minimumHeight: Theme.touchTarget

            Rectangle {
                implicitWidth: badge.implicitWidth + Theme.padding
                implicitHeight: 30
                radius: height / 2
                color: item.control.connectionStatusBackground
                border.color: badge.color

                Label {
                    id: badge

                    anchors.centerIn: parent
                    control: item.control.connectionStatusText
                    font.pixelSize: Theme.fontSmall
                    font.weight: Font.Medium
                }
            }
            Item { Layout.fillWidth: true }
            ButtonWithResponsiveText {
                control: item.control.updateFirmwareButton
                implicitHeight: Theme.touchTarget
                icon: "system_update_alt"
                key: "Settings/Tabs/General/Headsets/UpdateFirmware"
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Label {
                anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
                control: item.control.headsetStatusText
                font.pixelSize: Theme.fontSmall + 2
                fontSizeMode: Text.Fit
                minimumPixelSize: Theme.fontSmall - 1
                verticalAlignment: Text.AlignTop
                wrapMode: Text.Wrap
            }
        }
        RowLayout {
            spacing: Theme.gap

            Command {
                control: item.control.autoConnectButton
                selected: !control.isFlagged
                icon: control.isFlagged ? "link_off" : "link"
                key: control.isFlagged ? "Settings/Tabs/General/Headsets/Remove" : "Settings/Tabs/General/Headsets/Connect"
            }
            Command { control: item.control.calibrationGroup; icon: "my_location"; key: "Settings/Tabs/General/Headsets/Calibrate" }
            Command { control: item.control.videoStreamToggle; icon: "cast"; key: "Settings/Tabs/General/Headsets/Stream" }
        }
    }

    component Command: Tile {
        id: command

        property alias icon: symbol.name
        property alias key: caption.key

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: Math.max(72, Theme.touchTarget)

        Icon { id: symbol; anchors.horizontalCenter: parent.horizontalCenter; y: 12; size: 24; color: command.ink }
        Caption {
            id: caption

            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 4; bottomMargin: 11 }
            color: command.ink
            font.pixelSize: Theme.fontSmall
            font.weight: Font.Medium
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
