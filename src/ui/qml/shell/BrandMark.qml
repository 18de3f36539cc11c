import QtQuick
import QtQuick.Shapes

// The product's mark: an open ring and its vane. Give it a width.
Item {
    id: mark

    property color color: Theme.text

    height: width
    layer.enabled: true
    layer.smooth: true
    layer.mipmap: true
    layer.textureSize: Qt.size(4 * width, 4 * width)

    Shape {
        anchors.fill: parent

        ShapePath {
            strokeColor: mark.color
            strokeWidth: mark.width / 11
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap

            PathAngleArc {
                centerX: mark.width / 2
                centerY: mark.width / 2
                radiusX: mark.width * 0.42
                radiusY: radiusX
                startAngle: 42
                sweepAngle: 276
            }
        }
    }
    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        x: mark.width * 0.44
        width: mark.width * 0.54
        height: mark.width / 11
        radius: height / 2
        color: Theme.accent
    }
}
