import QtQuick
import Corvane

// The standard button, for a Button or a Toggle model: an icon, a text or both. `selected: true` makes it the primary
// one. Without a text it is square.
Tile {
    id: button

    property string icon
    property string key
    property string text: Texts.revision >= 0 ? Texts.resolve(key) : ""

    implicitWidth: text ? Math.ceil(caption.implicitWidth) + iconSpace + 2 * Theme.padding : implicitHeight
    readonly property real iconSpace: icon ? Theme.iconSize + content.spacing : 0

    Row {
        id: content

        anchors.centerIn: parent
        spacing: 12

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            visible: button.icon !== ""
            name: button.icon
            color: button.ink
        }
        PlainText {
            id: caption

            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(Math.ceil(implicitWidth), button.width - button.iconSpace - 2 * Theme.gap)
            visible: button.text !== ""
            text: button.text
            color: button.ink
            font.weight: Font.Medium
        }
    }
}
