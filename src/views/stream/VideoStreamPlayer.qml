import QtQuick
import Corvane.Ui

// A headset's picture, whole and undistorted, or else the reason why there is none.
Element {
    id: player

    Rectangle { anchors.fill: parent; color: "black" }
    InputShield {}
    RawImage {
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height * player.control.aspect)
        height: width / player.control.aspect
        control: player.control.streamImage
    }
    Column {
        anchors.centerIn: parent
        visible: !player.control.streamImage.active
        spacing: Theme.spacing

        Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "cast"; size: 48; color: Theme.textMuted }
        Label { control: player.control.streamStatusText; defaultColor: Theme.textMuted }
    }
}
