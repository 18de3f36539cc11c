import QtQuick
import QtQuick.Layouts
import QtQuick.Window

// Takes every touch, dims the menu and covers the lower panel. The viewer stays in plain sight.
Element {
    id: overlay

    readonly property var shell: Window.window ? Window.window.control.shell : null

    InputShield {}
    Rectangle {
        id: menuScrim

        width: overlay.shell ? overlay.shell.offsetMinX : 0
        height: parent.height
        color: Theme.scrim
    }
    Rectangle {
        anchors { left: menuScrim.right; right: parent.right; bottom: parent.bottom }
        height: Math.max(overlay.shell ? overlay.shell.offsetMinY : 0, content.height + 2 * Theme.margin)
        color: Theme.panel

        ColumnLayout {
            id: content

            anchors.centerIn: parent
            width: Math.min(parent.width - 2 * Theme.margin, 800)
            spacing: Theme.spacing

            Icon { Layout.alignment: Qt.AlignHCenter; name: "speed"; size: 48; color: Theme.accent }
            Label {
                Layout.fillWidth: true
                control: overlay.control.localizedHeaderText
                horizontalAlignment: Text.AlignHCenter
                font.family: Theme.displayFontFamily
                font.pixelSize: Theme.fontHero - 4
                font.weight: Font.Medium
            }
            Caption {
                Layout.fillWidth: true
                key: "Overlay/Description/PerformanceTesting"
                color: Theme.textMuted
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
            ButtonWithResponsiveText {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Theme.gap
                control: overlay.control.cancelButton
                icon: "close"
                key: "Overlay/Buttons/Cancel"
                selected: true
            }
        }
    }
}
