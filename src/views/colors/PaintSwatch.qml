import QtQuick
import QtQuick.Shapes
import "Flakes.js" as Flakes
import Corvane.Ui

// A painted ball under studio light, from the upper left.
Drawing {
    id: swatch

    enum Finish { Matte, Gloss, Metallic }

    property color color
    property int finish
    // What the paint turns to where the light grazes it.
    property color sheen: "white"
    readonly property bool isTwoColored: !Qt.colorEqual(sheen, "white")

    function faded(color, alpha) {
        return Qt.rgba(color.r, color.g, color.b, alpha)
    }

    width: 136
    height: 136

    Disc { fillColor: swatch.color }
    // The highlight, the shade, and the rim.
    Disc {
        fillGradient: Glow {
            centerRadius: 74

            GradientStop { position: 0; color: swatch.faded(swatch.sheen, swatch.finish === PaintSwatch.Gloss ? 0.08 : 0.26) }
            GradientStop { position: 0.5; color: swatch.faded(swatch.sheen, 0.07) }
            GradientStop { position: 1; color: "transparent" }
        }
    }
    Disc {
        fillGradient: Glow {
            centerRadius: 100

            GradientStop { position: 0.35; color: "transparent" }
            GradientStop { position: 0.7; color: Qt.rgba(0, 0, 0, 0.25) }
            GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.68) }
        }
    }
    Disc {
        fillGradient: Glow {
            centerX: 68
            centerY: 68
            centerRadius: 67

            GradientStop { position: swatch.isTwoColored ? 0.45 : 0.86; color: swatch.faded(swatch.sheen, 0) }
            GradientStop { position: 1; color: swatch.faded(swatch.sheen, swatch.isTwoColored ? 0.75 : 0.14) }
        }
    }
    ShapePath {
        strokeWidth: -1
        fillGradient: Glow {
            centerRadius: 80

            GradientStop { position: 0; color: swatch.faded(swatch.sheen, 0.45) }
            GradientStop { position: 1; color: swatch.faded(swatch.sheen, 0) }
        }

        PathSvg { path: swatch.finish === PaintSwatch.Metallic ? Flakes.path : "" }
    }
    // A ceiling light, mirrored in the clear coat.
    ShapePath {
        strokeWidth: -1
        fillGradient: LinearGradient {
            x1: 48
            y1: 8
            x2: 68
            y2: 61

            GradientStop { position: 0; color: Qt.rgba(1, 1, 1, 0.6) }
            GradientStop { position: 1; color: Qt.rgba(1, 1, 1, 0) }
        }

        PathSvg { path: swatch.finish === PaintSwatch.Matte ? "" : "M6.5 64 A61.6 61.6 0 0 1 120 35 C88 36 41 44 6.5 64 Z" }
    }

    component Disc: ShapePath {
        strokeWidth: -1

        PathAngleArc { centerX: 68; centerY: 68; radiusX: 67; radiusY: 67; sweepAngle: 360 }
    }
    component Glow: RadialGradient {
        centerX: 49
        centerY: 46
        focalX: centerX
        focalY: centerY
    }
}
