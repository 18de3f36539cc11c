import QtQuick
import QtQuick.Layouts
import Corvane.Ui

// A slider on a surface: its name and value above it, an icon at either end, and a button that resets it.
Rectangle {
    id: setting

    required property var slider
    required property var reset
    property alias key: caption.key
    property alias valueText: value.text
    property alias lowIcon: low.name
    property alias highIcon: high.name

    implicitHeight: 112
    radius: Theme.radius
    color: Theme.surface

    Caption {
        id: caption

        anchors { left: parent.left; right: value.left; leftMargin: Theme.spacing; verticalCenter: resetButton.verticalCenter }
    }
    PlainText {
        id: value

        anchors { right: resetButton.left; rightMargin: Theme.gap; verticalCenter: resetButton.verticalCenter }
        color: Theme.textMuted
        font.weight: Font.Medium
    }
    ButtonWithResponsiveText {
        id: resetButton

        anchors { top: parent.top; right: parent.right; margins: Theme.gap / 2 }
        implicitHeight: Theme.touchTarget
        control: setting.reset
        icon: "restart_alt"
        flat: true
    }
    RowLayout {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.spacing; bottomMargin: Theme.gap / 2 }
        spacing: Theme.gap / 2

        Icon { id: low; color: Theme.textMuted }
        DelayedSlider { Layout.fillWidth: true; implicitWidth: 96; control: setting.slider }
        Icon { id: high; color: Theme.textMuted }
    }
}
