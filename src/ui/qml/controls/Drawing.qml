import QtQuick
import QtQuick.Shapes

// Vector artwork made of ShapePaths. It is drawn larger and scaled down, which smooths its edges on any graphics
// driver. Do not use Canvas: it leaks its picture when it is destroyed.
Shape {
    layer.enabled: true
    layer.smooth: true
    layer.mipmap: true
    layer.textureSize: Qt.size(4 * width, 4 * height)
}
