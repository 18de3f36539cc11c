import QtQuick
import QtQuick.Window

InfoTextOverlay {
    id: overlay

    readonly property var space: ({ height: room, scale: Window.window?.control.canvasScaler.scaleFactor ?? 1 })

    icon: "subject"
    panelHeight: control.preferredHeight
    onSpaceChanged: control.send("room", space)

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.gap
        width: 40
        height: 4
        radius: 2
        color: Theme.textMutedOnSelection
    }
    Overline {
        x: Theme.padding
        y: Theme.gap
        height: 48
        key: "Overlays/AboutVehicle"
        color: Theme.accent
    }
    TouchGesturesDetector {
        width: parent.width
        height: 56
        control: overlay.control.touchGesturesDetector
    }
    InfoText {
        anchors { fill: parent; topMargin: 56; bottomMargin: Theme.spacing }
        control: overlay.control.localizedContentText
    }
}
