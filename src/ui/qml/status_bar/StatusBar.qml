import QtQuick

// Floats over the top of the viewer: the tablet's own state at the right, the connected headsets beside it.
Element {
    id: bar

    height: tablet.height

    // One row however many headsets there are, so that the picture stays free, with one entry for each connected
    // headset in the list's order. When they do not fit, every entry takes the widest one's width and the row shows
    // whole entries only; arrows at its ends show that there are more and take a page at a time, as in the row of
    // views.
    Item {
        id: headsets

        readonly property int count: repeater.count
        readonly property real spacing: Theme.gap
        readonly property real arrowWidth: tablet.height
        readonly property bool fits: pills.naturalWidth <= width
        readonly property real stride: pills.widest + spacing
        readonly property int perPage: fits ? count
                                            : Math.max(1, Math.floor((width - 2 * (arrowWidth + spacing) + spacing) / stride))
        readonly property int first: fits ? 0 : Math.round(row.contentX / stride)

        anchors { left: parent.left; right: tablet.left; rightMargin: Theme.gap }
        objectName: bar.control.clientStatusDisplay.name
        visible: bar.control.clientStatusDisplay.active
        height: tablet.height

        function show(firstShown) {
            glide.to = Math.max(0, Math.min(firstShown, count - perPage)) * stride
            glide.restart()
        }

        onPerPageChanged: if (!fits) show(first)
        // Headsets that leave may take the page that is shown, or all the paging: what remains then shows in whole.
        onCountChanged: if (!fits) show(first)
        onFitsChanged: if (fits) { glide.stop(); row.contentX = 0 }

        StatusArrow {
            objectName: "previousHeadsetsButton"
            anchors.left: parent.left
            icon: "chevron_left"
            shown: headsets.first > 0
            onTapped: headsets.show(headsets.first - headsets.perPage)
        }
        Flickable {
            id: row

            x: headsets.fits ? 0 : headsets.arrowWidth + headsets.spacing
            width: headsets.fits ? pills.width : headsets.perPage * headsets.stride - headsets.spacing
            height: parent.height
            contentWidth: pills.width
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            interactive: !headsets.fits
            clip: true
            onMovementEnded: headsets.show(Math.round(contentX / headsets.stride))

            WheelHandler {
                target: null
                enabled: !headsets.fits
                onWheel: event => {
                    const delta = event.angleDelta.x !== 0 ? event.angleDelta.x : event.angleDelta.y
                    headsets.show(headsets.first + (delta > 0 ? -1 : 1))
                }
            }
            NumberAnimation {
                id: glide

                target: row
                property: "contentX"
                duration: Theme.calm
                easing.type: Easing.OutQuad
            }
            Row {
                id: pills

                property real naturalWidth: 0
                property real widest: 0

                spacing: headsets.spacing

                function measure() {
                    let total = 0
                    let most = 0
                    for (let i = 0; i < repeater.count; ++i) {
                        const item = repeater.itemAt(i)
                        if (!item)
                            continue
                        total += item.naturalWidth + (i > 0 ? spacing : 0)
                        most = Math.max(most, item.naturalWidth)
                    }
                    naturalWidth = total
                    widest = most
                }

                Repeater {
                    id: repeater

                    model: bar.control.clientStatusDisplay.clients.entries
                    onItemAdded: pills.measure()
                    onItemRemoved: pills.measure()

                    ClientStatus {
                        required property var entry

                        control: entry
                        cell: headsets.fits ? 0 : pills.widest
                        onNaturalWidthChanged: pills.measure()
                    }
                }
            }
        }
        StatusArrow {
            objectName: "nextHeadsetsButton"
            x: row.x + row.width + headsets.spacing
            icon: "chevron_right"
            shown: headsets.first + headsets.perPage < headsets.count
            onTapped: headsets.show(headsets.first + headsets.perPage)
        }
    }
    StatusPill {
        id: tablet

        anchors.right: parent.right
        spacing: 20
        rightPadding: 0

        StatusIcon { control: bar.control.networkStatusDisplay.hotspotImage }
        StatusIcon { control: bar.control.networkStatusDisplay.internetImage }
        StatusIcon { control: bar.control.audioVolumeDisplay }
        BatteryDisplay { anchors.verticalCenter: parent.verticalCenter; control: bar.control.systemBatteryStatusDisplay }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            control: bar.control.clockDisplay
            font.pixelSize: Theme.fontSmall + 2
            font.weight: Font.Medium
        }
        StandardDropdown {
            width: 116
            height: parent.height
            listWidth: 132
            control: bar.control.languageDisplay.languageDropdown
            icon: "language"
            flat: true

            Divider { anchors.verticalCenter: parent.verticalCenter; height: Theme.padding }
        }
    }

    component StatusArrow: Rectangle {
        id: arrow

        property alias icon: symbol.name
        property bool shown
        signal tapped

        width: headsets.arrowWidth
        height: headsets.height
        radius: height / 2
        color: Theme.glass
        border.color: Theme.hairline
        visible: !headsets.fits
        enabled: shown

        Icon {
            id: symbol

            anchors.centerIn: parent
            color: Theme.text
            opacity: arrow.shown ? 1 : Theme.disabledAlpha
        }
        MouseArea { anchors.fill: parent; onClicked: arrow.tapped() }
    }

    component StatusIcon: Picture {
        anchors.verticalCenter: parent.verticalCenter
        width: 22
        height: 22
    }
}
