import QtQuick
import QtQuick.Layouts
import Corvane.Ui

ViewPage {
    id: page

    RowLayout {
        width: parent.width
        spacing: page.width < 1200 ? Theme.padding : 40

        Third {
            key: "Settings/Tabs/General/Controls/Tablet"

            StandardDropdown {
                Layout.fillWidth: true
                implicitHeight: Theme.rowHeight
                control: page.control.languageDropdown
                key: "Settings/Tabs/General/Controls/Language"
            }
            Stepper {
                Layout.fillWidth: true
                implicitHeight: Theme.rowHeight
                decrease: page.control.decreaseUISizeButton
                increase: page.control.increaseUISizeButton
                key: "Settings/Tabs/General/Controls/InterfaceSize"
            }
            ButtonWithResponsiveText {
                Layout.fillWidth: true
                implicitHeight: Theme.rowHeight
                control: page.control.deleteAnalyticsButton
                icon: "delete_outline"
                key: "Settings/Tabs/General/Controls/DeleteAnalytics"
            }
        }
        Third {
            key: "Settings/Tabs/General/Controls/RoomTracking"

            StandardDropdown {
                Layout.fillWidth: true
                implicitHeight: Theme.rowHeight
                control: page.control.headsetTrackingModeDropdown
                key: "Settings/Tabs/General/Controls/TrackingMode"
            }
            Hint { key: "Settings/Tabs/General/Controls/TrackingMode/Hint" }
        }
        Third {
            key: "Settings/Tabs/General/Controls/Hands"

            Setting { control: page.control.handTrackingToggle; key: "Settings/Tabs/General/Controls/HandTracking" }
            Setting { control: page.control.gesturesToggle; key: "Settings/Tabs/General/Controls/Gestures" }
            Setting { control: page.control.interactiveTriggersToggle; key: "Settings/Tabs/General/Controls/InteractiveTriggers" }
            Hint { visible: !page.control.gesturesToggle.active; key: "Settings/Tabs/General/Controls/HandTracking/Hint" }
        }
    }

    component Third: Section {
        Layout.preferredWidth: 1
    }
    component Setting: ButtonToggleWithResponsiveText {
        Layout.fillWidth: true
        implicitHeight: Theme.rowHeight
    }
    component Hint: Caption {
        Layout.fillWidth: true
        Layout.margins: Theme.spacing
        Layout.topMargin: Theme.gap
        color: Theme.textMuted
        font.pixelSize: Theme.fontSmall + 1
        lineHeight: 1.2
        wrapMode: Text.Wrap
    }
}
