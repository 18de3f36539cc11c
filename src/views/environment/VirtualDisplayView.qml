import QtQuick
import QtQuick.Layouts
import Corvane.Ui

ViewPage {
    id: page

    Item {
        anchors { left: parent.left; right: sliders.left; rightMargin: Theme.margin + Theme.spacing }
        height: parent.height

        CardRow {
            id: list

            model: page.control.items.entries

            PictureCard {
                id: card

                required property var entry

                control: entry
                width: Math.max(168, (list.width - 2 * Theme.margin - Theme.spacing) / 2)
                height: list.cardHeight

                Picture { anchors.fill: parent; control: card.control.icon; placeholder: "panorama"; fillMode: Image.PreserveAspectCrop }
            }
        }
    }
    ColumnLayout {
        id: sliders

        anchors { right: compass.left; rightMargin: Theme.margin }
        width: 0.25 * parent.width
        height: list.cardHeight
        spacing: Theme.spacing

        ResettableSlider {
            Layout.fillWidth: true
            Layout.fillHeight: true
            slider: page.control.distanceSlider
            reset: page.control.resetDistanceButton
            key: "Settings/Tabs/Environment/VirtualDisplay/Distance"
            lowIcon: "panorama_horizontal"
            highIcon: "crop_16_9"
        }
        ResettableSlider {
            Layout.fillWidth: true
            Layout.fillHeight: true
            slider: page.control.sizeSlider
            reset: page.control.resetSizeButton
            key: "Settings/Tabs/Environment/VirtualDisplay/Size"
            lowIcon: "photo_size_select_small"
            highIcon: "photo_size_select_actual"
        }
    }
    Compass {
        id: compass

        anchors { right: parent.right; bottom: parent.bottom }
        width: page.height - 2 * Theme.padding
        view: page.control

        VehicleOutline { anchors.centerIn: parent }
    }
}
