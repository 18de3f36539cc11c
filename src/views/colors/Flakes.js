.pragma library

// The metallic flakes of a paint swatch: a sunflower's spiral spreads them evenly, and the same on every swatch. Built
// once, since a swatch that turns metallic would otherwise spend milliseconds on it.
const path = (function() {
    const count = 600
    let result = ""
    for (let i = 0; i < count; ++i) {
        const distance = 65 * Math.sqrt(i / count)
        const angle = 2.39996 * i + 0.3 * Math.sin(i * i)
        const size = 0.4 + 0.4 * Math.abs(Math.sin(7.1 * i * i))
        result += `M${68 + distance * Math.cos(angle)} ${68 + distance * Math.sin(angle)} h${size} v${size} h${-size} Z`
    }
    return result
})()
