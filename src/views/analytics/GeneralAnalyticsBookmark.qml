import QtQuick
import QtQuick.Layouts
import Corvane.Ui

ViewPage {
    id: page

    titleKey: "Analytics/General"

    GridLayout {
        anchors.fill: parent
        columns: 2
        columnSpacing: Theme.spacing
        rowSpacing: Theme.spacing

        ChartCard {
            Layout.preferredWidth: 1
            Layout.fillHeight: false
            Layout.preferredHeight: 144
            icon: "timer"
            key: "Analytics/AverageUsageDuration"

            Label {
                anchors.fill: parent
                control: page.control.usageDurationDisplay
                font.family: Theme.displayFontFamily
                font.pixelSize: 56
                font.weight: Font.Light
            }
        }

        ChartCard {
            Layout.rowSpan: 2
            Layout.preferredWidth: 2
            icon: "date_range"
            key: "Analytics/LastWeek"

            SessionsChart { anchors.fill: parent; control: page.control.sessionsLastWeekChart }
        }

        ChartCard {
            Layout.preferredWidth: 1
            Layout.preferredHeight: 384
            icon: "directions_car"
            key: "Analytics/Vehicles"

            SharesChart { anchors.fill: parent; control: page.control.selectedVehicleChart }
        }

        ChartCard {
            Layout.columnSpan: 2
            Layout.preferredHeight: 336
            icon: "calendar_today"
            key: "Analytics/LastYear"

            SessionsChart { anchors.fill: parent; control: page.control.sessionsLastYearChart }
        }
    }
}
