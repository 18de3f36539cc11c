import QtQuick

// One brand of the vehicle picker. Its model decides the sizes, since the recycling list must know them beforehand.
Element {
    id: group

    CustomToggle {
        width: parent.width
        height: group.control.headerHeight
        control: group.control.visibilityToggle
        text: group.control.nameText.text
    }
    Grid {
        id: grid

        y: group.control.headerHeight
        visible: group.control.vehicleItems.active
        columns: group.control.columns
        spacing: group.control.itemSpacing

        Repeater {
            model: group.control.vehicleItems.entries

            BlockableToggleItem {
                required property var entry

                control: entry
                width: (group.width - (grid.columns - 1) * grid.spacing) / grid.columns
                height: group.control.itemHeight
                placeholder: "directions_car"
            }
        }
    }
    Divider {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        anchors { leftMargin: Theme.spacing; rightMargin: Theme.spacing }
        visible: group.control.dividerShown
    }
}
