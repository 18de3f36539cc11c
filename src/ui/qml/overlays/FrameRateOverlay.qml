import QtQuick
import QtQuick.Layouts

// A card in the lower left corner, where the tabs have room to spare. Touches pass through it.
Element {
    id: overlay

    Rectangle {
        anchors { left: parent.left; bottom: parent.bottom; leftMargin: Theme.railWidth + Theme.spacing }
        anchors.bottomMargin: Theme.spacing
        width: 432
        height: 88
        radius: Theme.radiusLarge
        color: Theme.backdrop
        border.color: Theme.hairline

        RowLayout {
            anchors { fill: parent; leftMargin: Theme.padding; rightMargin: Theme.gap }
            spacing: 0

            Row {
                // The first frames, read against empty slots, give rates of four digits.
                Layout.preferredWidth: Math.max(124, implicitWidth)
                visible: overlay.control.avgFPSText.active
                spacing: Theme.gap

                Label {
                    id: average

                    control: overlay.control.avgFPSText
                    defaultColor: Theme.accent
                    font.family: Theme.displayFontFamily
                    font.pixelSize: Theme.fontHero + 8
                    font.weight: Font.Medium
                }
                Overline { anchors.baseline: average.baseline; key: "Overlay/FrameRate/Unit" }
            }
            Extreme { control: overlay.control.minFPSText }
            Extreme { control: overlay.control.maxFPSText }
            Figure { control: overlay.control.onePercentLowFPSText; heading: "1%" }
            Figure { control: overlay.control.pointOnePercentLowFPSText; heading: "0.1%" }
        }
    }

    component Figure: Element {
        id: figure

        property string heading
        property string value: control.text

        Layout.fillWidth: true
        Layout.fillHeight: true

        Column {
            anchors.centerIn: parent
            spacing: 2

            PlainText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: figure.heading
                color: Theme.textMuted
                font.pixelSize: Theme.fontSmall
            }
            PlainText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: figure.value
                font.pixelSize: Theme.fontBody + 3
                font.weight: Font.Medium
            }
        }
    }
    // Its text brings its own heading, on a line above the value.
    component Extreme: Figure {
        heading: control.text.split("\n")[0]
        value: control.text.split("\n")[1] ?? ""
    }
}
