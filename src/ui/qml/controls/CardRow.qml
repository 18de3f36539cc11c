import QtQuick

// Fills a ViewPage with a row of cards that scrolls out to the panel's edges. Its one child is the delegate.
ScrollArea {
    default property alias delegate: cards.delegate
    property alias model: cards.model
    readonly property real cardHeight: height - Theme.spacing

    anchors { fill: parent; leftMargin: -Theme.margin; rightMargin: -Theme.margin; bottomMargin: -Theme.spacing }
    horizontal: true
    contentWidth: row.width + 2 * Theme.margin

    Row {
        id: row

        x: Theme.margin
        spacing: Theme.spacing

        Repeater { id: cards }
    }
}
