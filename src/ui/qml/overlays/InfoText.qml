import QtQuick

// A paragraph of a text overlay, which scrolls if it is too long.
ScrollArea {
    id: area

    required property var control

    contentHeight: paragraph.height

    Label {
        id: paragraph

        x: Theme.padding
        width: area.width - 2 * x
        control: area.control
        defaultColor: Theme.selection
        font.pixelSize: Theme.fontBody - 1
        lineHeight: 1.2
        wrapMode: Text.Wrap
        onTextChanged: area.contentY = 0
    }
}
