import QtQuick

// Shows a Slider or DelayedSlider model.
Element {
    id: slider

    readonly property real ratio: (control.value - control.minValue) / (control.maxValue - control.minValue)

    implicitWidth: 240
    implicitHeight: Theme.controlHeight
    opacity: control.alpha * (control.interactable ? 1 : Theme.disabledAlpha)

    Rectangle {
        id: track

        anchors { verticalCenter: parent.verticalCenter; left: parent.left; right: parent.right; margins: 14 }
        height: 6
        radius: 3
        color: Theme.surfacePressed

        Rectangle {
            width: parent.width * slider.ratio
            height: parent.height
            radius: parent.radius
            color: Theme.selection
        }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            x: parent.width * slider.ratio - width / 2
            width: area.pressed ? 32 : 26
            height: width
            radius: width / 2
            color: Theme.text
        }
    }
    MouseArea {
        id: area

        anchors.fill: parent
        preventStealing: true
        onPressed: mouse => slider.control.send("slide", (mouse.x - track.x) / track.width)
        onPositionChanged: mouse => slider.control.send("slide", (mouse.x - track.x) / track.width)
    }
}
