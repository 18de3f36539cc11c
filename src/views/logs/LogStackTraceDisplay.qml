import QtQuick
import Corvane.Ui

Element {
    id: details

    implicitHeight: control.height

    Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.backdrop }
    Caption {
        anchors { fill: parent; leftMargin: Theme.padding; rightMargin: 80 }
        visible: details.control.stackTraceText.text === ""
        key: "Info/Tabs/General/Logs/DetailsHint"
        color: Theme.textMuted
        font.pixelSize: Theme.fontBody - 2
    }
    ScrollRect {
        anchors { fill: parent; margins: 11; leftMargin: Theme.padding; rightMargin: 72 }
        control: details.control.scrollView
        contentHeight: trace.height

        Label {
            id: trace

            width: parent.width - Theme.spacing
            control: details.control.stackTraceText
            text: control.text.trim()
            font.pixelSize: Theme.fontBody - 2
            lineHeightMode: Text.FixedHeight
            lineHeight: 24
            elide: Text.ElideNone
            wrapMode: Text.Wrap
        }
    }
    ResizeButton { control: details.control.maximizeButton; icon: "expand_less" }
    ResizeButton { control: details.control.minimizeButton; icon: "expand_more" }

    component ResizeButton: ButtonWithResponsiveText {
        anchors { right: parent.right; top: parent.top; margins: 7 }
        flat: true
    }
}
