import QtQuick

// Loads the QML file that a control names as its layout, and hands it the control. A layout is a file of this module,
// or "Module/File" for a file of another library's module: "Views/VehicleView" is VehicleView.qml of Corvane.Views.
Loader {
    required property var entry

    Component.onCompleted: {
        const module = entry.layout.includes("/") ? "qrc:/qml/Corvane/" : ""
        setSource(module + entry.layout + ".qml", { control: entry })
    }
}
