import QtQuick

// The base of everything that shows a control model: it takes its name, visibility, opacity and input from it.
Item {
    required property var control

    objectName: control.name
    visible: control.active
    opacity: control.alpha
    enabled: control.interactable && control.receivesInput
}
