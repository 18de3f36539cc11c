import QtQuick
import Corvane.Window

// Shows a RawImage model, stretched over this item.
Element {
    id: image

    // Keeps the texture as large as this item is on the screen, and paused while it is hidden.
    property alias drivesTexture: view.drivesTexture

    RenderTextureView {
        id: view

        anchors.fill: parent
        texture: image.control.texture
    }
}
