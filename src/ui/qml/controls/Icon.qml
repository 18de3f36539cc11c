import QtQuick

// A Material icon by its name, such as "directions_car".
Text {
    property string name
    property int size: Theme.iconSize

    width: size
    height: size
    text: name
    textFormat: Text.PlainText
    color: Theme.text
    font.family: Theme.iconFontFamily
    font.pixelSize: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
