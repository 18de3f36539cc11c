import QtQuick

// The open list of a StandardDropdown: as high as its options, below the dropdown where there is room, else above.
// Its rows are named "option0", "option1" and so on.
Item {
    id: popup

    property StandardDropdown dropdown: null
    property point origin
    readonly property var options: dropdown ? dropdown.control.options : []
    readonly property bool usable: dropdown !== null && dropdown.visible && dropdown.enabled

    function open(source) {
        origin = mapFromItem(source, 0, 0)
        dropdown = source
    }

    function close() {
        dropdown = null
    }

    function choose(index) {
        const control = dropdown.control
        close()
        control.send("choose", index)
    }

    visible: usable && options.length > 0
    onUsableChanged: if (!usable) Qt.callLater(close)
    onWidthChanged: close()

    InputShield { onClicked: popup.close() }
    Rectangle {
        readonly property real anchorWidth: popup.dropdown ? popup.dropdown.width : 0
        readonly property real below: popup.origin.y + (popup.dropdown ? popup.dropdown.height : 0) + Theme.gap

        x: Math.max(Theme.gap, popup.origin.x + anchorWidth - width)
        y: below + height <= popup.height - Theme.gap ? below : Math.max(Theme.gap, popup.origin.y - Theme.gap - height)
        width: popup.dropdown ? popup.dropdown.listWidth : 0
        height: Math.min(list.contentHeight + 2 * Theme.gap, popup.height - 2 * Theme.gap)
        radius: Theme.radius + Theme.gap / 2
        color: Theme.surface
        border.color: Theme.hairline

        Flickable {
            id: list

            anchors { fill: parent; margins: Theme.gap }
            contentHeight: popup.options.length * Theme.controlHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Repeater {
                model: popup.options

                Rectangle {
                    required property int index
                    required property string modelData
                    readonly property bool selected: popup.dropdown !== null && popup.dropdown.control.value === index

                    objectName: "option" + index
                    y: index * height
                    width: list.width
                    height: Theme.controlHeight
                    radius: Theme.radius
                    color: Theme.fill(selected, row.containsPress)

                    PlainText {
                        anchors { fill: parent; leftMargin: Theme.spacing; rightMargin: Theme.spacing }
                        text: parent.modelData
                        color: parent.selected ? Theme.textOnSelection : Theme.text
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: Theme.fontSmall
                    }
                    MouseArea {
                        id: row

                        anchors.fill: parent
                        onClicked: popup.choose(parent.index)
                    }
                }
            }
        }
    }
}
