import QtQuick
import Corvane.Ui

// Scrolling columns of ShareBars, or a notice if there are none. Its delegate takes `cellWidth`.
Item {
    id: list

    default property alias delegate: bars.delegate
    property alias model: bars.model
    property alias scrollControl: view.control
    property int columns: 1
    readonly property real cellWidth: (width - (columns - 1) * grid.columnSpacing) / columns
    // Puts a list that is shorter than its room in the middle.
    property bool centered: false

    ScrollRect {
        id: view

        // The indicator runs in the card's margin.
        anchors { fill: parent; rightMargin: -Theme.spacing }
        contentHeight: grid.height

        Grid {
            id: grid

            y: list.centered ? Math.max(0, Math.round((list.height - height) / 2)) : 0
            columns: list.columns
            columnSpacing: 40

            Repeater { id: bars }
        }
    }

    EmptyState { anchors.centerIn: parent; visible: bars.count === 0; icon: "bar_chart"; key: "Analytics/NoChoices" }
}
