import QtQuick
import QtQuick.Window

// Shows a Dropdown model. The list opens in the canvas's popup layer, so that it is zoomed like everything else and
// no panel clips it.
Element {
    id: dropdown

    property string icon
    // With a key, the setting's name stands at the left and the chosen option at the right.
    property alias key: caption.key
    property bool flat: false
    property real listWidth: width

    implicitWidth: 280
    implicitHeight: Theme.controlHeight
    opacity: control.alpha * (control.interactable ? 1 : Theme.disabledAlpha)

    Rectangle {
        anchors.fill: parent
        visible: !dropdown.flat
        radius: Theme.radius
        color: Theme.fill(false, area.containsPress)
    }
    Icon {
        id: leading

        anchors { left: parent.left; leftMargin: Theme.spacing; verticalCenter: parent.verticalCenter }
        visible: dropdown.icon !== ""
        name: dropdown.icon
        size: 22
        color: Theme.textMuted
    }
    Caption {
        id: caption

        x: leading.visible ? 46 : Theme.spacing
        width: Math.min(Math.ceil(unwrapped.advanceWidth) + 1, 0.55 * dropdown.width)
        height: parent.height
        wrapMode: Text.Wrap

        // The implicit width of a wrapping text depends on its width.
        TextMetrics { id: unwrapped; text: caption.text; font: caption.font }
    }
    PlainText {
        anchors { fill: parent; leftMargin: caption.x + (caption.key ? caption.width + Theme.gap : 0); rightMargin: 40 }
        horizontalAlignment: caption.key ? Text.AlignRight : Text.AlignLeft
        color: caption.key ? Theme.textMuted : Theme.text
        text: dropdown.control.options[dropdown.control.value] ?? ""
        font.pixelSize: dropdown.flat ? Theme.fontSmall + 2 : Theme.fontBody
        font.weight: Font.Medium
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.fontSmall
    }
    Icon {
        anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
        name: "expand_more"
        size: 24
        color: Theme.textMuted
    }
    MouseArea {
        id: area

        anchors.fill: parent
        onClicked: dropdown.Window.window.dropdownList.open(dropdown)
    }
}
