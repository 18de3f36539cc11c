import QtQuick

// The 3D picture, cropped to fill its place, with the row of views at its lower edge.
Element {
    id: viewer

    clip: true

    RawImage {
        anchors.centerIn: parent
        width: Math.max(parent.width, parent.height * viewer.control.aspect)
        height: width / viewer.control.aspect
        control: viewer.control.viewImage

        TouchGesturesDetector { anchors.fill: parent; control: viewer.control.viewImage.touchGesturesDetector }
    }
    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: viewer.control.fadeToColor.alpha
    }
    ViewModeBar {
        anchors { bottom: parent.bottom; bottomMargin: Theme.spacing; horizontalCenter: parent.horizontalCenter }
        room: parent.width - 2 * Theme.margin
        control: viewer.control.viewModesContainer
    }
}
