import QtQuick

// The tabs' panels and the rail of tab toggles at the left edge.
Element {
    id: shell

    readonly property string foldIcon: control.hideUiToggle.isOn ? "last_page" : "first_page"

    Tile {
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        // Never narrower than a finger, even where the zoom makes the strip beside the viewer narrower.
        width: Math.max(shell.control.hiddenOffsetMinX, Theme.touchTarget)
        control: shell.control.maximizeButton
        flat: true
        radius: 0

        Icon {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 31 }
            name: shell.foldIcon
            color: Theme.textMuted
        }
    }
    Element {
        anchors.fill: parent
        control: shell.control.menuContainer

        ControlLayer { anchors.fill: parent; control: shell.control.menuContainer.tabsParent }
        Rectangle {
            x: shell.control.menuX
            width: Theme.railWidth
            height: parent.height
            color: Theme.backdrop

            InputShield {}
            BrandMark {
                anchors.centerIn: secret
                width: 44
            }
            Tappable {
                id: secret

                width: parent.width
                height: Theme.headerHeight
                control: shell.control.toggleHiddenTabsButton
            }
            Column {
                anchors { top: secret.bottom; horizontalCenter: parent.horizontalCenter }

                Repeater {
                    model: shell.control.menuContainer.tabTogglesParent.entries

                    RailToggle {
                        required property var entry

                        control: entry
                    }
                }
            }
            Column {
                anchors { bottom: parent.bottom; bottomMargin: Theme.spacing; horizontalCenter: parent.horizontalCenter }
                spacing: Theme.gap

                RailButton { control: shell.control.quitButton; icon: "power_settings_new" }
                RailButton { control: shell.control.minimizeButton; icon: shell.foldIcon }
            }
        }
    }

    component RailButton: Tile {
        property alias icon: symbol.name

        width: Theme.railWidth - Theme.spacing
        flat: true

        Icon { id: symbol; anchors.centerIn: parent; color: Theme.textMuted }
    }
}
