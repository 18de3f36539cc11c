import QtQuick
import QtQuick.Layouts
import Corvane.Ui

ViewPage {
    id: page

    readonly property bool autoRotates: control.autoRotateToggle.isOn

    ColumnLayout {
        id: options

        width: 400
        spacing: Theme.gap

        Caption {
            Layout.fillWidth: true
            Layout.preferredHeight: 96
            key: "Main/Tabs/Vehicles/VehiclePerspective/Hint"
            color: Theme.textMuted
            verticalAlignment: Text.AlignTop
            lineHeight: 1.2
            wrapMode: Text.Wrap
        }
        ButtonToggleWithResponsiveText {
            Layout.fillWidth: true
            implicitHeight: Theme.rowHeight
            control: page.control.autoRotateToggle
            icon: "360"
            key: "Main/Tabs/Vehicles/VehiclePerspective/AutoRotate"
        }
        ButtonWithResponsiveText {
            Layout.fillWidth: true
            implicitHeight: Theme.rowHeight
            control: page.control.resetAutoRotationButton
            icon: "restart_alt"
            key: "Main/Tabs/Vehicles/VehiclePerspective/Reset"
        }
    }

    // It takes the panel's whole height, also beside the heading.
    Compass {
        anchors.bottom: parent.bottom
        x: (options.width + parent.width - width) / 2
        width: page.height - 2 * Theme.padding
        view: page.control
        markedAngle: page.autoRotates ? NaN : page.control.targetAngle

        VehicleOutline {
            anchors.centerIn: parent
            rotation: page.control.targetAngle
            opacity: page.autoRotates || !page.control.resetAutoRotationButton.interactable ? Theme.disabledAlpha : 1

            Behavior on rotation {
                enabled: page.visible
                RotationAnimation { direction: RotationAnimation.Shortest; duration: 2 * Theme.calm; easing.type: Easing.OutCubic }
            }
        }
    }
}
