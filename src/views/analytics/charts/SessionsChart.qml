import QtQuick
import Corvane.Ui

// Upright bars on a base line, each with its duration above and its day or month below.
Element {
    id: chart

    readonly property real labelHeight: 40
    readonly property real valueHeight: 32
    readonly property real baseLine: height - labelHeight

    Divider { y: chart.baseLine; width: parent.width }

    Repeater {
        id: bars

        model: chart.control.bars.entries

        Element {
            id: bar

            required property var entry
            required property int index
            readonly property bool highlighted: Qt.colorEqual(control.color, "white")

            control: entry
            x: index * width
            width: chart.width / Math.max(1, bars.count)
            height: chart.height

            // Cuts off the lower corners, so that the bar stands square on the line.
            Item {
                id: column

                x: Math.round((bar.width - width) / 2)
                y: chart.baseLine - height
                width: Math.round(Math.min(56, 0.56 * bar.width))
                height: bar.control.fill > 0 ? Math.max(2, Math.round(bar.control.fill * (chart.baseLine - chart.valueHeight))) : 0
                clip: true

                Rectangle { width: parent.width; height: parent.height + 2 * radius; radius: 6; color: bar.control.color }
            }

            BarText { anchors.bottom: column.top; height: chart.valueHeight; control: bar.control.valueText }
            BarText { y: chart.baseLine; height: chart.labelHeight; control: bar.control.labelText }
        }
    }

    component BarText: Label {
        x: 2
        width: parent.width - 2 * x
        defaultColor: parent.highlighted ? Theme.text : Theme.textMuted
        font.pixelSize: Theme.fontSmall
        font.weight: parent.highlighted ? Font.DemiBold : Font.Normal
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 10
        horizontalAlignment: Text.AlignHCenter
    }
}
