import QtQuick

// The toasts, newest first. Each slides in from beyond the right edge.
Column {
    id: list

    required property var control

    objectName: control.name
    width: 480
    spacing: Theme.gap

    move: Transition {
        NumberAnimation { property: "y"; duration: Theme.calm; easing.type: Easing.OutCubic }
    }

    Repeater {
        model: list.control.toasts.entries

        Toast {
            required property var entry

            control: entry
            width: list.width
        }
    }
}
