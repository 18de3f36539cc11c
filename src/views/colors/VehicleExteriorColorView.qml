import QtQuick
import Corvane.Ui

ViewPage {
    id: page

    tools: ScrollArea {
        width: Math.min(contentWidth, page.width - 400)
        height: tabs.height
        horizontal: true
        contentWidth: tabs.width

        Row {
            id: tabs

            Repeater {
                model: page.control.tabs.entries

                TabToggle {
                    required property var entry

                    control: entry
                    onCheckedChanged: if (checked) list.contentX = 0
                }
            }
        }
    }

    CardRow {
        id: list

        model: page.control.colors.entries

        VehicleExteriorColorItem {
            required property var entry

            control: entry
            width: 200
            height: list.cardHeight
        }
    }
}
