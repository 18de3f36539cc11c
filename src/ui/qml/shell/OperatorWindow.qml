import QtQuick
import QtQuick.Window

// The tablet's window: one zoomed canvas with the screen's layers, lowest first.
Window {
    id: window

    required property var control
    readonly property alias dropdownList: dropdownList

    title: control.title
    color: Theme.backdrop
    minimumWidth: 640
    minimumHeight: 400

    onWidthChanged: control.canvasScaler.send("resize", { width: width, height: height })
    onHeightChanged: control.canvasScaler.send("resize", { width: width, height: height })
    Component.onCompleted: control.canvasScaler.send("resize", { width: width, height: height })

    Binding { target: Theme; property: "pixel"; value: 1 / window.control.canvasScaler.scaleFactor }
    Item {
        objectName: "canvas"
        width: window.width / scale
        height: window.height / scale
        scale: window.control.canvasScaler.scaleFactor
        transformOrigin: Item.TopLeft

        Item {
            id: centre

            objectName: "centerContainer"
            anchors.fill: parent
            anchors.leftMargin: window.control.shell.offsetMinX
            anchors.bottomMargin: window.control.shell.offsetMinY
            clip: true

            Rectangle {
                anchors.fill: parent
                gradient: Gradient {
                    GradientStop { position: 0; color: "#0c0c0d" }
                    GradientStop { position: 0.62; color: "#232325" }
                    GradientStop { position: 1; color: "#141415" }
                }
            }
            ControlLayer { anchors.fill: parent; control: window.control.viewerLayer }
            ControlLayer { anchors.fill: parent; control: window.control.infoTextLayer }
        }
        Shell { anchors.fill: parent; control: window.control.shell }
        StatusBar {
            id: statusBar

            anchors { left: centre.left; right: parent.right; top: parent.top; margins: Theme.spacing }
            control: window.control.statusBar
        }
        ControlLayer { anchors.fill: parent; control: window.control.overlayLayer }
        ToastList {
            anchors { right: parent.right; top: statusBar.bottom; topMargin: Theme.spacing }
            control: window.control.toastController
        }
        DropdownList { id: dropdownList; anchors.fill: parent }
        ControlLayer { anchors.fill: parent; control: window.control.dialogLayer }
        ControlLayer { anchors.fill: parent; control: window.control.loadingLayer }
    }
}
