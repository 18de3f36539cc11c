import QtQuick
import QtQuick.Layouts

DialogBox {
    id: dialog

    RowLayout {
        Layout.topMargin: Theme.spacing

        ButtonWithResponsiveText { control: dialog.control.decreaseButton; icon: "remove"; implicitHeight: Math.max(80, Theme.touchTarget) }
        Label {
            Layout.fillWidth: true
            control: dialog.control.valueText
            horizontalAlignment: Text.AlignHCenter
            font.family: Theme.displayFontFamily
            font.pixelSize: 64
            font.weight: Font.Light
        }
        ButtonWithResponsiveText { control: dialog.control.increaseButton; icon: "add"; implicitHeight: Math.max(80, Theme.touchTarget) }
    }
}
