import QtQuick

// Feeds a TouchGesturesDetector model. The mouse counts as a finger and its wheel as a pinch.
Element {
    id: detector

    function forward(command, points) {
        for (const point of points) {
            const onScreen = mapToItem(null, point.x, point.y)
            control.send(command, {
                id: point.pointId,
                x: onScreen.x,
                y: Window.height - onScreen.y,
                u: point.x / width,
                v: 1 - point.y / height
            })
        }
    }

    MultiPointTouchArea {
        anchors.fill: parent
        // Qt leaks the point that it would otherwise make for the mouse.
        touchPoints: [TouchPoint {}, TouchPoint {}]
        onPressed: points => detector.forward("press", points)
        onUpdated: points => detector.forward("move", points)
        onReleased: points => detector.forward("release", points)
        onCanceled: points => detector.forward("release", points)
        onGestureStarted: gesture => gesture.grab()
    }
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        onWheel: wheel => detector.control.send("wheel", wheel.angleDelta.y / 120)
    }
}
