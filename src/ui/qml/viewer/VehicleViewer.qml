import QtQuick

// The 3D picture, cropped to fill its place, with the row of views at its lower edge.
Element {
    id: viewer

    clip: true

    RawImage {
        anchors.centerIn: parent
        width: Math.max(parent.width, parent.height * viewer.control.aspect)
        height: width / viewer.control.aspect
        control: viewer.control.viewImage

        TouchGesturesDetector { anchors.fill: parent; control: viewer.control.viewImage.touchGesturesDetector }
    }
    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: viewer.control.fadeToColor.alpha
    }
    Element {
        anchors { bottom: parent.bottom; bottomMargin: Theme.spacing; horizontalCenter: parent.horizontalCenter }
        width: Math.min(views.width + Theme.gap, parent.width - 2 * Theme.margin)
        height: views.height + Theme.gap
        control: viewer.control.viewModesContainer

        Rectangle { anchors.fill: parent; radius: Theme.radius + Theme.gap / 2; color: Theme.glass }
        InputShield {}
        Flickable {
            anchors { fill: parent; margins: Theme.gap / 2 }
            contentWidth: views.width
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Row {
                id: views

                spacing: Theme.gap / 2

                Repeater {
                    model: viewer.control.viewModesContainer.cameraViewsParent.entries

                    ViewToggle {}
                }
            }
        }
    }

    component ViewToggle: Tile {
        id: toggle

        required property var entry

        control: entry
        width: content.width + 2 * Theme.spacing
        height: 48
        flat: true

        Row {
            id: content

            anchors.centerIn: parent
            spacing: Theme.gap

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: toggle.entry.icon
                size: 22
                color: toggle.mutedInk
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                control: toggle.entry.nameText
                defaultColor: toggle.ink
                font.pixelSize: Theme.fontSmall + 2
            }
        }
    }
}
