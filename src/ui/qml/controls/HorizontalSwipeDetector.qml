import QtQuick

// Feeds a HorizontalSwipeDetector model. It only watches the pointer, so scroll areas and buttons inside it keep
// working and their drags still count as swipes.
Element {
    id: detector

    Item {
        anchors.fill: parent
        z: 1

        PointHandler {
            property point last

            function forward(command) {
                if (active)
                    last = point.scenePosition
                detector.control.send(command, { id: 0, x: last.x, y: detector.Window.height - last.y, u: 0, v: 0 })
            }

            onActiveChanged: forward(active ? "press" : "release")
            onPointChanged: if (active && point.pressedButtons + point.pressure > 0) forward("move")
        }
    }
}
