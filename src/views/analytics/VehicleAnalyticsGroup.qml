import QtQuick
import Corvane.Ui

// A brand's header and the buttons of its vehicles.
Element {
    id: group

    height: content.height
    onYChanged: control.send("place", y)

    Column {
        id: content

        width: parent.width

        CustomToggle { width: parent.width; control: group.control.visibilityToggle; text: group.control.nameText.text }

        Column {
            visible: group.control.vehicleAnalyticsButtons.active
            spacing: Theme.gap
            bottomPadding: Theme.spacing

            Repeater {
                model: group.control.vehicleAnalyticsButtons.entries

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
