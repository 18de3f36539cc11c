import QtQuick

// A count badge.
Element {
    id: badge

    implicitWidth: Math.max(implicitHeight, number.implicitWidth + Theme.spacing)
    implicitHeight: 28

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.accent
    }
    PlainText {
        id: number

        anchors.centerIn: parent
        text: badge.control.text
        color: Theme.textOnSelection
        font.pixelSize: Theme.fontSmall
        font.weight: Font.DemiBold
    }
}
