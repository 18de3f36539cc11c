import QtQuick
import Corvane.Ui

ViewPage {
    id: page

    Element {
        anchors { fill: parent; bottomMargin: Theme.margin }
        control: page.control.background
        visible: opacity > 0

        EmptyState {
            anchors.centerIn: parent
            icon: "wifi_tethering"
            key: "Settings/Tabs/General/Headsets/Empty"
        }
    }
    CardRow {
        id: list

        model: page.control.headsetItems.entries

        HeadsetItem {
            required property var entry

            control: entry
            width: 408
            height: list.cardHeight
        }
    }
}
