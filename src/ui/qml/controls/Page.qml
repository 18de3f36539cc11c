import QtQuick

// Loads the QML file that a control names as its layout, and hands it the control.
Loader {
    required property var entry
    property string suffix

    Component.onCompleted: setSource(entry.layout + suffix + ".qml", { control: entry })
}
