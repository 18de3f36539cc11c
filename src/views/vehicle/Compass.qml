import QtQuick
import Corvane.Ui

// A turntable seen from above, with a view's eight rotate…Button controls around it.
Item {
    id: compass

    required property var view
    // For buttons, which unlike toggles have no state of their own.
    property real markedAngle: NaN
    readonly property real orbit: (width - Theme.controlHeight) / 2

    height: width

    Rectangle {
        anchors.centerIn: parent
        width: 2 * compass.orbit
        height: width
        radius: width / 2
        color: "transparent"
        border.color: Theme.hairline
    }
    Rectangle {
        anchors.centerIn: parent
        width: 2 * compass.orbit - Theme.controlHeight - Theme.padding
        height: width
        radius: width / 2
        color: Theme.backdrop
    }
    Repeater {
        // Clockwise from the top.
        model: ["TopCenter", "TopRight", "CenterRight", "BottomRight", "BottomCenter", "BottomLeft", "CenterLeft", "TopLeft"]

        Tile {
            id: target

            required property int index
            required property string modelData
            readonly property int angle: 45 * index

            control: compass.view["rotate" + modelData + "Button"]
            x: compass.orbit * (1 + Math.sin(angle * Math.PI / 180))
            y: compass.orbit * (1 - Math.cos(angle * Math.PI / 180))
            width: height
            radius: height / 2
            selected: checked || compass.markedAngle === angle

            PlainText {
                anchors.centerIn: parent
                text: target.angle + "°"
                color: target.ink
                font.pixelSize: Theme.fontSmall
                font.weight: Font.Medium
            }
        }
    }
}
