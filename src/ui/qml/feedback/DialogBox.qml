import QtQuick
import QtQuick.Layouts

// A question in the middle of the dimmed screen. Its children stand between the description and the buttons.
Element {
    id: dialog

    default property alias extras: extraArea.data

    Rectangle { anchors.fill: parent; color: Theme.scrim }
    InputShield {}
    Tappable { anchors.fill: parent; control: dialog.control.backgroundButton }
    Rectangle {
        anchors.centerIn: parent
        width: 680
        height: content.implicitHeight + 2 * content.y
        radius: Theme.radiusLarge
        color: Theme.panel
        border.color: Theme.hairline

        InputShield {}
        ColumnLayout {
            id: content

            x: 48
            y: 48
            width: parent.width - 2 * x
            spacing: Theme.spacing

            Label {
                Layout.fillWidth: true
                control: dialog.control.localizedHeaderText
                font.family: Theme.displayFontFamily
                font.pixelSize: Theme.fontHero - 4
                font.weight: Font.Medium
                wrapMode: Text.Wrap
            }
            Label {
                Layout.fillWidth: true
                control: dialog.control.localizedDescriptionText
                defaultColor: Theme.textMuted
                font.pixelSize: Theme.fontBody + 1
                lineHeight: 1.25
                wrapMode: Text.Wrap
            }
            ColumnLayout { id: extraArea; visible: children.length > 0 }
            RowLayout {
                Layout.topMargin: Theme.padding
                spacing: Theme.spacing

                DialogButton {
                    control: dialog.control.denyButton
                    text: dialog.control.localizedDenyButtonText.text
                    selected: !dialog.control.acceptButton.active
                }
                DialogButton {
                    control: dialog.control.acceptButton
                    text: dialog.control.localizedAcceptButtonText.text
                    selected: true
                }
            }
        }
    }

    component DialogButton: ButtonWithResponsiveText {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.preferredHeight: Theme.rowHeight
    }
}
