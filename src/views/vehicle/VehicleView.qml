import QtQuick
import QtQuick.Layouts
import Corvane.Ui

ViewPage {
    id: page

    tools: ButtonWithResponsiveText {
        control: page.control.resetPositionButton2
        implicitHeight: Theme.touchTarget
        icon: "restart_alt"
        key: "Settings/Tabs/General/Vehicle/ResetPosition"
    }

    RowLayout {
        width: parent.width
        spacing: page.width < 1200 ? Theme.padding : 40

        Section {
            Layout.fillWidth: false
            key: "Settings/Tabs/General/Vehicle/Position"

            // As seen by someone who faces the vehicle: forward is towards them.
            GridLayout {
                rowSpacing: Theme.gap
                columnSpacing: Theme.gap

                PadButton { Layout.row: 0; Layout.column: 1; control: page.control.backwardOffsetButton; icon: "arrow_upward" }
                PadButton { Layout.row: 1; Layout.column: 0; control: page.control.leftOffsetButton; icon: "arrow_back" }
                PadButton { Layout.row: 1; Layout.column: 1; control: page.control.resetPositionButton; icon: "my_location"; flat: true }
                PadButton { Layout.row: 1; Layout.column: 2; control: page.control.rightOffsetButton; icon: "arrow_forward" }
                PadButton { Layout.row: 2; Layout.column: 1; control: page.control.forwardOffsetButton; icon: "arrow_downward" }
            }
        }
        Section {
            Layout.fillWidth: false
            key: "Settings/Tabs/General/Vehicle/Height"

            LiftButton { control: page.control.upOffsetButton; icon: "vertical_align_top" }
            LiftButton { control: page.control.downOffsetButton; icon: "vertical_align_bottom" }
        }
        ColumnLayout {
            Layout.fillWidth: false
            spacing: 48

            Section {
                key: "Settings/Tabs/General/Vehicle/Rotation"

                Stepper {
                    implicitHeight: Theme.rowHeight
                    decrease: page.control.rotationNegOffsetButton
                    increase: page.control.rotationPosOffsetButton
                    decreaseIcon: "rotate_left"
                    increaseIcon: "rotate_right"
                    text: page.control.rotationText.text
                }
            }
            Section {
                key: "Settings/Tabs/General/Vehicle/Scale"

                Stepper {
                    objectName: page.control.scaleText.name
                    implicitHeight: Theme.rowHeight
                    decrease: page.control.decreaseScaleButton
                    increase: page.control.increaseScaleButton
                    text: page.control.scaleText.text
                }
            }
        }
        Section {
            key: "Settings/Tabs/General/Vehicle/Presentation"

            StandardDropdown {
                Layout.fillWidth: true
                implicitHeight: Theme.rowHeight
                control: page.control.spawnAnimationDropdown
                key: "Settings/Tabs/General/Vehicle/SpawnAnimation"
            }
            ButtonToggleWithResponsiveText {
                Layout.fillWidth: true
                implicitHeight: Theme.rowHeight
                control: page.control.showInfoBoxesToggle
                key: "Settings/Tabs/General/Vehicle/InfoBoxes"
            }
            StandardDropdown {
                Layout.fillWidth: true
                implicitHeight: Theme.rowHeight
                control: page.control.tabletInfoCanvasTypeDropdown
                key: "Settings/Tabs/General/Vehicle/InfoCanvasType"
            }
        }
    }

    component PadButton: ButtonWithResponsiveText {
        implicitHeight: Theme.rowHeight
    }
    component LiftButton: ButtonWithResponsiveText {
        implicitWidth: 88
        implicitHeight: (3 * Theme.rowHeight + Theme.gap) / 2
    }
}
