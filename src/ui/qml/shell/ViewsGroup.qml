import QtQuick

// One category of a ViewsTab: its header and its view buttons.
Element {
    id: group

    height: content.height
    onYChanged: control.send("place", y)

    Column {
        id: content

        width: parent.width

        CustomToggle {
            width: parent.width
            control: group.control.visibilityToggle
            icon: group.control.icon
            text: group.control.localizedNameText.text
            collapsible: control.interactable

            ActiveItemsDisplay { control: group.control.badge }
        }
        Column {
            width: parent.width
            visible: group.control.buttons.active
            spacing: Theme.gap
            bottomPadding: Theme.spacing

            Repeater {
                model: group.control.buttons.entries

                TabGroupItemButton {
                    required property var entry

                    control: entry
                    width: content.width
                }
            }
        }
        Divider { x: Theme.spacing; width: parent.width - 2 * x; visible: group.control.dividerShown }
    }
}
