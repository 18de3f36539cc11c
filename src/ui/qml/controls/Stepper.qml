import QtQuick
import QtQuick.Layouts

// Two Button models that step a value, with the value or its name between them.
Rectangle {
    id: stepper

    required property var decrease
    required property var increase
    property string decreaseIcon: "remove"
    property string increaseIcon: "add"
    property alias text: caption.text
    property alias key: caption.key

    implicitWidth: 240
    implicitHeight: Theme.controlHeight
    radius: Theme.radius
    color: Theme.backdrop

    RowLayout {
        anchors.fill: parent
        spacing: Theme.gap

        ButtonWithResponsiveText { control: stepper.decrease; icon: stepper.decreaseIcon; implicitHeight: stepper.height }
        Caption {
            id: caption

            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            font.weight: Font.Medium
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.fontSmall
        }
        ButtonWithResponsiveText { control: stepper.increase; icon: stepper.increaseIcon; implicitHeight: stepper.height }
    }
}
