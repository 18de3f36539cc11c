import QtQuick

// Vector artwork, painted in `onDraw` in canvas units. It is kept at twice its size, so it stays sharp when zoomed.
Item {
    id: drawing

    signal draw(var context)

    function redraw() {
        canvas.requestPaint()
    }

    Canvas {
        id: canvas

        width: 2 * drawing.width
        height: 2 * drawing.height
        scale: 0.5
        transformOrigin: Item.TopLeft
        onPaint: {
            const context = getContext("2d")
            context.reset()
            context.scale(2, 2)
            drawing.draw(context)
        }
    }
}
