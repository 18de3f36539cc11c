import QtQuick

// Loads the QML file that a control names as its layout, and hands it the control.
Loader {
    required property var entry

    Component.onCompleted: setSource(entry.layout + ".qml", { control: entry })
}
