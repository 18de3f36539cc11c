import QtQuick
import QtQuick.Shapes
import Corvane.Ui

// A car seen from above, with its nose at the top: the right half, and its mirror image.
Item {
    implicitWidth: 76
    implicitHeight: 148

    Half { x: parent.width / 2 - 1 }
    Half { x: parent.width / 2 + 1; transform: Scale { xScale: -1 } }

    component Part: ShapePath {
        property alias outline: svg.path

        strokeWidth: -1

        PathSvg { id: svg }
    }
    component Half: Drawing {
        width: 38
        height: 148

        // Body and wing mirror; windscreen, side window, rear window and headlamp; tail lamp.
        Part { fillColor: Theme.selection; outline: "M0 1 C16 1 27 5 29 18 C31 28 31 36 30 46 L30 98 C32 110 32 122 30 132 C28 144 16 147 0 147 Z" }
        Part { fillColor: Theme.selection; outline: "M29 52 L36 54 C38 55 38 58 36 58 L29 57 Z" }
        Part { fillColor: Theme.surface; outline: "M0 40 C10 40 20 42 25 47 L20 66 C14 64 7 63 0 63 Z" }
        Part { fillColor: Theme.surface; outline: "M27 53 L27 104 L23 112 C22 98 22 82 23 68 Z" }
        Part { fillColor: Theme.surface; outline: "M0 108 C7 108 13 107 18 106 L21 122 C16 127 8 128 0 128 Z" }
        Part { fillColor: Theme.surface; outline: "M13 5 C20 6 25 10 26 17 C22 13 18 10 13 8 Z" }
        Part { fillColor: Theme.red; outline: "M0 143 C12 143 22 141 27 135 L26 139 C21 144 11 145 0 145 Z" }
    }
}
