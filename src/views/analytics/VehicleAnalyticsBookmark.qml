import QtQuick
import QtQuick.Layouts
import Corvane.Ui

ViewPage {
    id: page

    titleKey: "Tabs/Analytics"
    title: control.vehicleNameText.text

    tools: ScrollArea {
        width: Math.min(contentWidth, page.width - 400)
        height: variants.height
        horizontal: true
        contentWidth: variants.width

        Row {
            id: variants

            Repeater {
                model: page.control.modelVariantToggles.entries

                TabToggle {
                    required property var entry

                    control: entry
                }
            }
        }
    }

    GridLayout {
        anchors.fill: parent
        columns: 3
        columnSpacing: Theme.spacing
        rowSpacing: Theme.spacing

        ChartCard {
            Layout.columnSpan: 3
            Layout.preferredHeight: 604
            icon: "palette"
            key: "Analytics/ExteriorColors"

            ColorPieChart { anchors.fill: parent; control: page.control.exteriorColorsChart }
        }

        Repeater {
            model: [
                {chart: "rimsChart", icon: "motion_photos_on", key: "Analytics/Rims"},
                {chart: "interiorConfigurationsChart", icon: "airline_seat_recline_extra", key: "Analytics/InteriorConfigurations"},
                {chart: "interiorModificationsChart", icon: "auto_awesome", key: "Analytics/InteriorModifications"}
            ]

            ChartCard {
                required property var modelData

                Layout.preferredWidth: 1
                Layout.preferredHeight: 280
                icon: modelData.icon
                key: modelData.key

                SharesChart { anchors.fill: parent; control: page.control[modelData.chart] }
            }
        }
    }
}
