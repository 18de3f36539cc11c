import QtQuick
import QtQuick.Layouts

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

    // A turntable seen from above. It takes the panel's whole height, also beside the heading.
    Item {
        id: compass

        readonly property real orbit: (width - Theme.controlHeight) / 2

        anchors.bottom: parent.bottom
        x: (options.width + parent.width - width) / 2
        width: page.height - 2 * Theme.padding
        height: width

        Rectangle {
            anchors.centerIn: parent
            width: 2 * compass.orbit
            height: width
            radius: width / 2
            color: "transparent"
            border.color: Theme.hairline
        }
        Rectangle {
            anchors.centerIn: parent
            width: 2 * compass.orbit - Theme.controlHeight - Theme.padding
            height: width
            radius: width / 2
            color: Theme.backdrop
        }
        VehicleOutline {
            anchors.centerIn: parent
            rotation: page.control.targetAngle
            opacity: page.autoRotates || !page.control.resetAutoRotationButton.interactable ? Theme.disabledAlpha : 1

            Behavior on rotation {
                enabled: page.visible
                RotationAnimation { direction: RotationAnimation.Shortest; duration: 2 * Theme.calm; easing.type: Easing.OutCubic }
            }
        }
        Repeater {
            // Clockwise from the top.
            model: ["TopCenter", "TopRight", "CenterRight", "BottomRight", "BottomCenter", "BottomLeft", "CenterLeft", "TopLeft"]

            Tile {
                id: target

                required property int index
                required property string modelData
                readonly property int angle: 45 * index

                control: page.control["rotate" + modelData + "Button"]
                x: compass.orbit * (1 + Math.sin(angle * Math.PI / 180))
                y: compass.orbit * (1 - Math.cos(angle * Math.PI / 180))
                width: height
                radius: height / 2
                selected: !page.autoRotates && page.control.targetAngle === angle

                PlainText {
                    anchors.centerIn: parent
                    text: target.angle + "°"
                    color: target.ink
                    font.pixelSize: Theme.fontSmall
                    font.weight: Font.Medium
                }
            }
        }
    }
}
