import QtQuick

// A car seen from above, with its nose at the top.
Drawing {
    implicitWidth: 76
    implicitHeight: 148

    // Fills a shape given by its right half, and its mirror image.
    function fillMirrored(context, color, path) {
        context.fillStyle = color
        context.strokeStyle = color
        context.lineWidth = 0.5
        for (const side of [1, -1]) {
            context.save()
            context.translate(width / 2, 0)
            context.scale(side, 1)
            context.path = path
            context.fill()
            context.stroke()
            context.restore()
        }
    }

    onDraw: context => {
        const body = "M0 1 C16 1 27 5 29 18 C31 28 31 36 30 46 L30 98 C32 110 32 122 30 132 C28 144 16 147 0 147 Z"
        const mirror = "M29 52 L36 54 C38 55 38 58 36 58 L29 57 Z"
        const windscreen = "M0 40 C10 40 20 42 25 47 L20 66 C14 64 7 63 0 63 Z"
        const sideWindow = "M27 53 L27 104 L23 112 C22 98 22 82 23 68 Z"
        const rearWindow = "M0 108 C7 108 13 107 18 106 L21 122 C16 127 8 128 0 128 Z"
        const headlamp = "M13 5 C20 6 25 10 26 17 C22 13 18 10 13 8 Z"
        const tailLamp = "M0 143 C12 143 22 141 27 135 L26 139 C21 144 11 145 0 145 Z"

        for (const part of [body, mirror])
            fillMirrored(context, Theme.selection, part)
        for (const part of [windscreen, sideWindow, rearWindow, headlamp])
            fillMirrored(context, Theme.surface, part)
        fillMirrored(context, Theme.red, tailLamp)
    }
}
