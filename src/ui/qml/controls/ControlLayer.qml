import QtQuick

// Stacks the controls of a ControlLayer model, each with its own layout and as large as this item.
Item {
    id: stack

    required property var control

    objectName: control.name

    Repeater {
        model: stack.control.entries

        Page { anchors.fill: parent }
    }
}
