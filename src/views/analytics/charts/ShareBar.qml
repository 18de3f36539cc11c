import QtQuick
import Corvane.Ui

// A name and a percentage above a track that the bar fills from the left.
Element {
    id: bar

    property color color: Theme.accent
    // Room on the left for children.
    property real indent: 0

    height: 60

    Label {
        anchors { left: track.left; right: value.left; rightMargin: Theme.gap }
        height: value.height
        control: bar.control.nameText ?? bar.control.localizedNameText
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 12
    }

    Label {
        id: value

        anchors.right: parent.right
        height: 32
        control: bar.control.valueText
        defaultColor: Theme.textMuted
        font.weight: Font.Medium
    }

    Rectangle {
        id: track

        anchors { left: parent.left; right: parent.right; top: value.bottom; leftMargin: bar.indent; topMargin: 2 }
        height: Theme.gap
        radius: height / 2
        color: Theme.hairline

        Rectangle {
            visible: bar.control.fill > 0
            width: Math.max(height, bar.control.fill * parent.width)
            height: parent.height
            radius: parent.radius
            color: bar.color
        }
    }
}
