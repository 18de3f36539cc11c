import QtQuick

// A panel of smoked glass in the viewer's lower right corner, above the row of views. Its children are the content.
Element {
    id: overlay

    default property alias content: body.data
    property alias icon: symbol.name
    property real panelHeight
    // Between the status bar and the row of views.
    readonly property real room: height - frame.anchors.bottomMargin - Theme.statusBarHeight - 2 * Theme.spacing
    readonly property real buttonSize: Math.max(70, Theme.touchTarget)

    Item {
        id: frame

        anchors { right: parent.right; bottom: parent.bottom; rightMargin: Theme.spacing; bottomMargin: Theme.touchTarget + 56 }
        width: 400
        height: Math.min(overlay.panelHeight, overlay.room)
        visible: background.opacity > 0

        Element {
            id: background

            anchors { right: parent.right; bottom: parent.bottom }
            width: frame.width + (overlay.buttonSize - frame.width) * overlay.control.shrinkage
            height: frame.height + (overlay.buttonSize - frame.height) * overlay.control.shrinkage
            control: overlay.control.backgroundCanvasGroup

            Rectangle { anchors.fill: parent; radius: Theme.radiusLarge; color: Theme.darkGlass; border.color: Theme.hairline }
            InputShield {}
        }
        Element {
            anchors.fill: parent
            control: overlay.control.mainCanvasGroup
            visible: opacity > 0

            Item { id: body; anchors.fill: parent }
            Tappable {
                anchors { top: parent.top; right: parent.right; margins: Theme.gap }
                width: Theme.touchTarget
                height: Theme.touchTarget
                control: overlay.control.minimizeButton

                Icon { anchors.centerIn: parent; name: "close_fullscreen"; size: 22; color: Theme.textMuted }
            }
        }
        Tappable {
            anchors { right: parent.right; bottom: parent.bottom }
            width: overlay.buttonSize
            height: overlay.buttonSize
            control: overlay.control.maximizeButton
            visible: opacity > 0

            Icon { id: symbol; anchors.centerIn: parent; size: 30 }
        }
    }
}
