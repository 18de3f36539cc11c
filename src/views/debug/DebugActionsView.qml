import QtQuick
import Corvane.Ui

ViewPage {
    id: page

    ScrollArea {
        anchors.fill: parent
        contentHeight: flow.height

        Flow {
            id: flow

            width: parent.width
            spacing: Theme.gap

            Repeater {
                id: buttons

                model: page.control.buttons.entries

                ButtonWithResponsiveText {
                    required property var entry

                    control: entry
                    text: entry.caption.text
                }
            }
        }
    }
    EmptyState {
        anchors.centerIn: parent
        visible: buttons.count === 0
        icon: "code"
        key: "Debug/Tabs/General/DebugActions/Empty"
    }
}
