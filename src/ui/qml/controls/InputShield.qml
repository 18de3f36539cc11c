import QtQuick

// Keeps every touch, click and wheel turn from what lies beneath its parent.
MouseArea {
    anchors.fill: parent
    acceptedButtons: Qt.AllButtons
    onWheel: wheel => wheel.accepted = true
}
