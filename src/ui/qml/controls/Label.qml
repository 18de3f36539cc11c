import QtQuick

// Shows a Label or LocalizedTextReference model. The model's markup holds only tags that the model itself wrote.
PlainText {
    required property var control
    property color defaultColor: Theme.text

    objectName: control.name
    visible: control.active
    opacity: control.alpha
    color: control.color || defaultColor
    textFormat: control.markup ? Text.StyledText : Text.PlainText
    text: control.markup || control.text
}
