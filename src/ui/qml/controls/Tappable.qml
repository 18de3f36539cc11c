import QtQuick

// A Button or Toggle model without a look: taps on this item reach the model.
Element {
    id: tappable

    readonly property alias pressed: area.containsPress
    readonly property bool checked: control.isOn === true

    opacity: control.alpha * (control.interactable || checked ? 1 : Theme.disabledAlpha)

    MouseArea {
        id: area

        anchors.fill: parent
        onClicked: tappable.control.send("click")
    }
}
