import QtQuick
import Corvane.Ui

ViewPage {
    id: page

    tools: Label {
        width: Math.min(Math.ceil(implicitWidth), page.width / 2)
        control: page.control.heroTitle
        defaultColor: Theme.textMuted
    }

    CardRow {
        id: list

        model: page.control.vehicleTriggerGroup.entries

        VehicleTriggerItem {
            required property var entry

            control: entry
            width: 200
            height: list.cardHeight
        }
    }
}
