import QtQuick
import Corvane.Ui

Element {
    id: chart

    ShareList {
        id: list

        anchors.fill: parent
        model: chart.control.bars.entries
        scrollControl: chart.control.scrollView

        ShareBar {
            required property var entry

            control: entry
            width: list.cellWidth
        }
    }
}
