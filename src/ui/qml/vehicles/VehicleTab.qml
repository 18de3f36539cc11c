import QtQuick

// The vehicle picker: brands beside the rail, the chosen vehicle's variants below the viewer.
TabPage {
    id: tab

    primary: [
        LoopScrollView {
            fingertipItems: true
            anchors.fill: parent
            control: tab.control.vehicleScrollView
            delegate: VehiclesGroupCollapsable {
                required property var entry

                control: entry
                x: Theme.spacing
                y: entry.offset
                width: parent ? parent.width - 2 * Theme.spacing : 0
                height: entry.extent
            }
        },
        EmptyState {
            anchors.centerIn: parent
            visible: tab.control.isEmpty
            icon: "directions_car"
            key: "Main/Tabs/Vehicles/NoVehicles"
        }
    ]
    secondary: [
        Picture {
            anchors.centerIn: parent
            width: 420
            height: 120
            control: tab.control.logo
            opacity: 0.5
        },
        Item {
            anchors.fill: parent
            visible: !tab.control.logo.active

            Caption {
                x: Theme.margin
                y: Theme.gap
                height: 80
                key: "Main/Tabs/Vehicles/ModelVariants"
                font.family: Theme.displayFontFamily
                font.pixelSize: Theme.fontTitle
                font.weight: Font.Medium
            }
            ScrollArea {
                anchors { fill: parent; topMargin: 88; bottomMargin: Theme.gap }
                horizontal: true
                contentWidth: variants.width

                Row {
                    id: variants

                    spacing: Theme.spacing
                    leftPadding: Theme.margin
                    rightPadding: Theme.margin

                    Repeater {
                        model: tab.control.modelVariants.entries

                        BlockableToggleItem {
                            required property var entry

                            control: entry
                            width: 328
                            height: 248
                            placeholder: "directions_car"
                        }
                    }
                }
            }
        }
    ]
}
