import QtQuick

// A painted ball under studio light. It is drawn with the centre at (0, 0) and a radius of 1.
Drawing {
    id: swatch

    enum Finish { Matte, Gloss, Metallic }

    property color color
    property int finish
    // What the paint turns to where the light grazes it.
    property color sheen: "white"

    function faded(color, alpha) {
        return Qt.rgba(color.r, color.g, color.b, alpha)
    }

    function fillDisc(context, style, radius) {
        context.fillStyle = style
        context.beginPath()
        context.arc(0, 0, radius, 0, 2 * Math.PI)
        context.fill()
    }

    // Lays a round gradient of one colour over the ball. Each stop is [position, opacity].
    function glow(context, x, y, radius, color, stops) {
        const gradient = context.createRadialGradient(x, y, 0, x, y, radius)
        for (const [position, alpha] of stops)
            gradient.addColorStop(position, faded(color, alpha))
        fillDisc(context, gradient, 1)
    }

    function drawFlakes(context) {
        // A sunflower's spiral spreads them evenly, and the same on every swatch.
        const count = 1400
        for (let i = 0; i < count; ++i) {
            const distance = 0.97 * Math.sqrt(i / count)
            const angle = 2.39996 * i + 0.3 * Math.sin(i * i)
            const x = distance * Math.cos(angle)
            const y = distance * Math.sin(angle)
            const light = Math.max(0, 1 - Math.hypot(x + 0.3, y + 0.35))
            context.fillStyle = faded(sheen, 0.45 * light * Math.abs(Math.sin(7.1 * i * i)))
            context.fillRect(x, y, 0.014, 0.014)
        }
    }

    // A ceiling light, mirrored in the clear coat.
    function drawReflection(context) {
        const gradient = context.createLinearGradient(-0.3, -0.9, 0, -0.1)
        gradient.addColorStop(0, Qt.rgba(1, 1, 1, 0.6))
        gradient.addColorStop(1, Qt.rgba(1, 1, 1, 0))
        context.fillStyle = gradient
        context.beginPath()
        context.arc(0, 0, 0.92, 1.02 * Math.PI, 1.82 * Math.PI)
        context.bezierCurveTo(0.3, -0.48, -0.4, -0.36, -0.918, -0.058)
        context.fill()
    }

    implicitWidth: 136
    implicitHeight: 136

    onColorChanged: redraw()
    onFinishChanged: redraw()
    onSheenChanged: redraw()
    onDraw: context => {
        const isTwoColored = !Qt.colorEqual(sheen, "white")
        context.translate(width / 2, height / 2)
        context.scale(width / 2 - 1, height / 2 - 1)

        fillDisc(context, color, 1)
        glow(context, -0.3, -0.35, 1.1, sheen, [[0, finish === PaintSwatch.Gloss ? 0.08 : 0.26], [0.5, 0.07], [1, 0]])
        glow(context, -0.25, -0.3, 1.45, Qt.rgba(0, 0, 0, 1), [[0.35, 0], [0.7, 0.25], [1, 0.68]])
        glow(context, 0, 0, 1, sheen, isTwoColored ? [[0.45, 0], [1, 0.75]] : [[0.86, 0], [1, 0.14]])
        if (finish === PaintSwatch.Metallic)
            drawFlakes(context)
        if (finish !== PaintSwatch.Matte)
            drawReflection(context)
    }
}
