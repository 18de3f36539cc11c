import QtQuick
import QtQuick.Layouts
import Corvane.Ui

// The layout of both log views: the filters, the list, and the details of the selected row.
ViewPage {
    id: page

    // Stands before the common tools.
    property alias source: sourceArea.data
    property bool hasSource: false
    property string emptyIcon: "subject"
    property string emptyKey: "Info/Tabs/General/Logs/Empty"
    readonly property var filters: control.logFilters

    fullHeight: true

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        // Not beside the heading, where the toasts of a connecting headset would cover them.
        Row {
            Layout.bottomMargin: Theme.gap
            spacing: Theme.gap

            Row { id: sourceArea; visible: page.hasSource }
            ButtonWithResponsiveText {
                z: 1
                control: page.filters.visibilityToggle
                icon: "filter_list"
                key: "Info/Tabs/General/Logs/Filters"

                ActiveItemsDisplay {
                    anchors { right: parent.right; top: parent.top; rightMargin: -4; topMargin: -12 }
                    control: page.filters.logsAmountDisplay
                }
            }
            ButtonWithResponsiveText {
                control: page.control.collapseToggle
                icon: "unfold_less"
                key: "Info/Tabs/General/Logs/Collapse"
            }
            ButtonWithResponsiveText {
                control: page.control.clearButton
                icon: "delete_outline"
                key: "Info/Tabs/General/Logs/Clear"
            }
        }
        FilterRow { control: page.filters.logTypeFiltersContainer }
        FilterRow { control: page.filters.logScopeFiltersContainer; Layout.bottomMargin: Theme.gap }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            LoopScrollView {
                id: list

                // The indicator runs in the page's margin.
                anchors { fill: parent; rightMargin: -Theme.spacing }
                control: page.control.logsScrollView
                fingertipItems: true
                delegate: LogEntryItem { width: list.width - Theme.spacing }
            }
            EmptyState {
                anchors.centerIn: parent
                visible: list.control.contentSize === 0
                icon: page.emptyIcon
                key: page.emptyKey
            }
        }
        LogStackTraceDisplay {
            Layout.fillWidth: true
            Layout.topMargin: Theme.gap
            control: page.control.logStackTraceDisplay
        }
    }

    component FilterRow: Flow {
        id: row

        required property var control

        Layout.fillWidth: true
        visible: control.active
        spacing: Theme.gap

        Repeater {
            model: row.control.entries

            LogFilterToggle {}
        }
    }
}
