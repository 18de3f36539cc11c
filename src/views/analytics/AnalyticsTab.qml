import QtQuick
import Corvane.Ui

TabPage {
    id: tab

    fullHeight: true

    primary: ScrollRect {
        anchors.fill: parent
        control: tab.control.scrollView
        contentHeight: groups.height + Theme.padding

        Column {
            id: groups

            x: Theme.spacing
            width: parent.width - 2 * Theme.spacing

            Element {
                control: tab.control.generalAnalyticsGroup
                width: parent.width
                height: Theme.controlHeight + Theme.spacing

                TabGroupItemButton { control: parent.control.generalAnalyticsButton; width: parent.width }

                Divider {
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                    anchors { leftMargin: Theme.spacing; rightMargin: Theme.spacing }
                    visible: parent.control.generalAnalyticsGroupDivider.active
                }
            }

            Repeater {
                model: tab.control.vehicleAnalyticsGroups.entries

                VehicleAnalyticsGroup {
                    required property var entry

                    control: entry
                    width: groups.width
                }
            }
        }
    }

    secondary: [
        Element {
            anchors.fill: parent
            control: tab.control.loadingText

            EmptyState { anchors.centerIn: parent; icon: "insights"; key: "Analytics/Loading" }
        },
        Element {
            anchors.fill: parent
            control: tab.control.bookmarksCanvasGroup

            GeneralAnalyticsBookmark { anchors.fill: parent; control: parent.control.generalAnalyticsBookmark }
            VehicleAnalyticsBookmark { anchors.fill: parent; control: parent.control.vehicleAnalyticsBookmark }
        }
    ]
}
