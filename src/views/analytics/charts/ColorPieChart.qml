import QtQuick
import QtQuick.Shapes
import Corvane.Ui

// A ring of slices, with the legend beside it.
Element {
    id: chart

    Item {
        id: pie

        readonly property real thickness: Math.round(0.17 * width)

        x: Theme.spacing
        y: Math.round((parent.height - height) / 2 - Theme.gap)
        width: Math.round(Math.max(0, Math.min(parent.height - Theme.margin, 0.3 * parent.width)))
        height: width

        Ring { visible: chart.control.emptyBackground.active; border { width: pie.thickness; color: Theme.hairline } }

        Drawing {
            anchors.fill: parent

            Repeater {
                model: chart.control.bars.entries

                Shape {
                    id: slice

                    required property var entry
                    // Parts it from its neighbours, in degrees.
                    readonly property real seam: entry.fill < 1 ? 0.8 : 0

                    visible: 360 * entry.fill > seam

                    ShapePath {
                        strokeColor: slice.entry.color
                        strokeWidth: pie.thickness
                        capStyle: ShapePath.FlatCap
                        fillColor: "transparent"

                        PathAngleArc {
                            centerX: pie.width / 2
                            centerY: centerX
                            radiusX: (pie.width - pie.thickness) / 2
                            radiusY: radiusX
                            startAngle: 360 * slice.entry.offset - 90 + slice.seam / 2
                            sweepAngle: 360 * slice.entry.fill - slice.seam
                        }
                    }
                }
            }
        }

        Element {
            anchors.fill: parent
            control: chart.control.circles

            Ring { anchors.margins: -6 }
            Ring { anchors.margins: pie.thickness + 6 }
            Icon { anchors.centerIn: parent; name: "directions_car"; size: 0.14 * pie.width; color: Theme.textMuted }
        }
    }

    ShareList {
        id: legend

        anchors { left: pie.right; right: parent.right; top: parent.top; bottom: parent.bottom }
        anchors { leftMargin: 56; bottomMargin: Theme.gap }
        model: chart.control.exteriorColorBars.entries
        scrollControl: chart.control.scrollView
        columns: width > 700 ? 2 : 1
        centered: true

        ShareBar {
            required property var entry

            control: entry
            width: legend.cellWidth
            color: entry.color
            indent: 48

            Rectangle {
                y: 9
                width: Theme.margin
                height: width
                radius: width / 2
                color: parent.color
                border.color: Qt.tint(color, "#40ffffff")
            }
        }
    }

    component Ring: Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.color: "#40ffffff"
    }
}
