import QtQuick
import QtQuick.Layouts
import Corvane.Ui

ViewPage {
    id: page

    RowLayout {
        width: parent.width
        spacing: 40

        Section {
            Layout.preferredWidth: 1
            key: "Settings/Tabs/General/Screensaver/Start"

            StandardDropdown {
                Layout.fillWidth: true
                implicitHeight: Theme.rowHeight
                control: page.control.delayOptionsDropdown
                key: "Settings/Tabs/General/Screensaver/DelayMode"
            }
            Caption {
                Layout.fillWidth: true
                Layout.margins: Theme.spacing
                Layout.topMargin: Theme.gap
                key: "Settings/Tabs/General/Screensaver/Hint"
                color: Theme.textMuted
                font.pixelSize: Theme.fontSmall + 1
                lineHeight: 1.2
                wrapMode: Text.Wrap
            }
        }
        Section {
            Layout.preferredWidth: 1
            key: "Settings/Tabs/General/Screensaver/Programme"

            StandardDropdown {
                Layout.fillWidth: true
                implicitHeight: Theme.rowHeight
                control: page.control.colorSwitchOptionsDropdown
                key: "Settings/Tabs/General/Screensaver/ColorSwitchMode"
            }
            ButtonToggleWithResponsiveText {
                Layout.fillWidth: true
                implicitHeight: Theme.rowHeight
                control: page.control.vehicleSwitchingToggle
                key: "Settings/Tabs/General/Screensaver/VehicleSwitching"
            }
        }
    }
}
