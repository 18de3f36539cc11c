import QtQuick

// The row of views under the picture. When the views do not fit, they take one width and the row moves a whole view at
// a time, so that no name is ever cut; arrows at its ends show that there are more and take a page at a time.
Element {
    id: bar

    // The widest the bar may be.
    required property real room
    readonly property var entries: control.cameraViewsParent.entries
    readonly property real spacing: Theme.gap / 2
    readonly property real inset: Theme.gap / 2
    // The width that each view would take by itself; the widest when the row has to move.
    readonly property real widest: views.widest
    readonly property bool fits: views.naturalWidth + 2 * inset <= room
    readonly property real cell: fits ? 0 : Math.min(widest, room - 2 * (arrowWidth + inset))
    readonly property real arrowWidth: Theme.touchTarget
    readonly property real stride: cell + spacing
    readonly property int perPage: fits ? views.shownCount
                                        : Math.max(1, Math.floor((room - 2 * (arrowWidth + inset) + spacing) / stride))
    readonly property int first: fits ? 0 : Math.round(row.contentX / stride)

    width: fits ? views.naturalWidth + 2 * inset : perPage * stride - spacing + 2 * (arrowWidth + inset)
    height: Theme.touchTarget + 2 * inset

    function show(firstShown) {
        glide.to = Math.max(0, Math.min(firstShown, views.shownCount - perPage)) * stride
        glide.restart()
    }

    Rectangle { anchors.fill: parent; radius: Theme.radius + bar.inset; color: Theme.glass }
    InputShield {}
    ScrollArrow {
        objectName: "previousViewsButton"
        anchors.left: parent.left
        icon: "chevron_left"
        shown: bar.first > 0
        onTapped: bar.show(bar.first - bar.perPage)
    }
    Flickable {
        id: row

        x: bar.fits ? bar.inset : bar.inset + bar.arrowWidth
        y: bar.inset
        width: bar.fits ? views.naturalWidth : bar.perPage * bar.stride - bar.spacing
        height: Theme.touchTarget
        contentWidth: views.width
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        interactive: !bar.fits
        clip: true
        onMovementEnded: bar.show(Math.round(contentX / bar.stride))
        onWidthChanged: if (!glide.running) contentX = Math.min(contentX, Math.max(0, contentWidth - width))

        // A notch of the wheel moves one view, sideways or up and down alike.
        WheelStep { orientation: Qt.Horizontal }
        WheelStep { orientation: Qt.Vertical }
        NumberAnimation {
            id: glide

            target: row
            property: "contentX"
            duration: Theme.calm
            easing.type: Easing.OutQuad
        }
        Row {
            id: views

            property real naturalWidth: 0
            property real widest: 0
            property int shownCount: 0

            spacing: bar.spacing

            function measure() {
                let total = 0
                let most = 0
                let shown = 0
                for (let i = 0; i < repeater.count; ++i) {
                    const item = repeater.itemAt(i)
                    if (!item || !item.visible)
                        continue
                    total += item.naturalWidth + (total > 0 ? spacing : 0)
                    most = Math.max(most, item.naturalWidth)
                    ++shown
                }
                naturalWidth = total
                widest = most
                shownCount = shown
            }

            Repeater {
                id: repeater

                model: bar.entries
                onItemAdded: views.measure()
                onItemRemoved: views.measure()

                ViewToggle {
                    onNaturalWidthChanged: views.measure()
                    onVisibleChanged: views.measure()
                    onCheckedChanged: if (checked && !bar.fits) bar.revealCurrent(x)
                }
            }
        }
    }
    ScrollArrow {
        objectName: "nextViewsButton"
        anchors.right: parent.right
        icon: "chevron_right"
        shown: bar.first + bar.perPage < views.shownCount
        onTapped: bar.show(bar.first + bar.perPage)
    }

    // Brings a chosen view that lies off the row into it.
    function revealCurrent(x) {
        const index = Math.round(x / stride)
        if (index < first || index >= first + perPage)
            show(index - perPage + 1 > first ? index - perPage + 1 : index)
    }

    component ViewToggle: Tile {
        id: toggle

        required property var entry
        readonly property real naturalWidth:
            Math.max(Theme.touchTarget, symbol.width + content.spacing + Math.ceil(name.implicitWidth) + 2 * Theme.spacing)

        control: entry
        width: bar.fits ? naturalWidth : bar.cell
        height: Theme.touchTarget
        flat: true

        Row {
            id: content

            anchors.centerIn: parent
            spacing: Theme.gap

            Icon {
                id: symbol

                anchors.verticalCenter: parent.verticalCenter
                name: toggle.entry.icon
                size: 22
                color: toggle.mutedInk
            }
            Label {
                id: name

                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(Math.ceil(implicitWidth), toggle.width - 2 * Theme.spacing - symbol.width - content.spacing)
                control: toggle.entry.nameText
                defaultColor: toggle.ink
                font.pixelSize: Theme.fontSmall + 2
            }
        }
    }

    component WheelStep: WheelHandler {
        target: null
        enabled: !bar.fits
        onWheel: event => {
            const delta = event.angleDelta.x !== 0 ? event.angleDelta.x : event.angleDelta.y
            bar.show(bar.first + (delta > 0 ? -1 : 1))
        }
    }

    component ScrollArrow: Item {
        id: arrow

        property alias icon: symbol.name
        property bool shown
        signal tapped

        y: bar.inset
        width: bar.fits ? 0 : bar.arrowWidth
        height: Theme.touchTarget
        visible: !bar.fits
        enabled: shown

        Icon {
            id: symbol

            anchors.centerIn: parent
            color: Theme.text
            opacity: arrow.shown ? 1 : Theme.disabledAlpha
        }
        MouseArea { anchors.fill: parent; onClicked: arrow.tapped() }
    }
}
