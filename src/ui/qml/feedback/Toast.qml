import QtQuick

Element {
    id: toast

    height: card.height

    Rectangle {
        id: card

        x: toast.control.slide * toast.width
        width: toast.width - Theme.spacing
        height: texts.height + 2 * Theme.spacing
        radius: Theme.radius + 4
        color: Theme.surface
        border.color: Theme.hairline

        InputShield {}
        Picture {
            anchors { left: parent.left; leftMargin: 20; verticalCenter: parent.verticalCenter }
            width: 30
            height: 30
            control: toast.control.icon
        }
        Column {
            id: texts

            x: 68
            y: Theme.spacing
            width: parent.width - x - 64
            spacing: 2

            Label { width: parent.width; control: toast.control.titleText; font.weight: Font.DemiBold }
            Label {
                width: parent.width
                control: toast.control.contentText
                defaultColor: Theme.textMuted
                font.pixelSize: Theme.fontSmall + 2
                wrapMode: Text.Wrap
                maximumLineCount: 6
            }
        }
        ButtonWithResponsiveText {
            anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            height: Theme.touchTarget
            width: Theme.touchTarget
            control: toast.control.closeButton
            icon: "close"
            flat: true
        }
    }
}
