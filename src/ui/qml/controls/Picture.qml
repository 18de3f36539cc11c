import QtQuick

// Shows a Picture model: a Material icon or an image file, fitted to this item.
Element {
    id: picture

    property color defaultColor: Theme.text
    property alias fillMode: image.fillMode
    // Stands in for a picture that the content does not bring.
    property string placeholder

    implicitWidth: Theme.iconSize
    implicitHeight: Theme.iconSize

    Icon {
        anchors.centerIn: parent
        visible: !picture.control.url
        name: picture.control.icon || picture.placeholder
        size: Math.max(1, Math.min(picture.width, picture.height))
        color: picture.control.color || picture.defaultColor
    }
    Image {
        id: image

        anchors.fill: parent
        source: picture.control.url
        fillMode: Image.PreserveAspectFit
        mipmap: true
        asynchronous: true
    }
}
