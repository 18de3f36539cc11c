import QtQuick
import QtQuick.Layouts

// The button of one view, with its new-item mark and its count badge.
Tile {
    id: button

    selected: control.selected

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.spacing; rightMargin: Theme.spacing }
        spacing: Theme.spacing

        Icon { visible: name !== ""; name: button.control.icon; size: 24; color: button.mutedInk }
        Label {
            Layout.fillWidth: true
            control: button.control.label
            defaultColor: button.ink
            font.weight: Font.Medium
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.fontSmall
        }
        Overline { visible: button.control.isNew; key: "Global/New"; color: Theme.accent }
        ActiveItemsDisplay { control: button.control.badge }
    }
}
