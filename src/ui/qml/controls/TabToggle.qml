import QtQuick

// A TabToggle model as a chip, for a row of tabs inside a view.
Tile {
    id: toggle

    implicitWidth: label.implicitWidth + 2 * Theme.padding
    implicitHeight: Theme.touchTarget
    radius: height / 2
    flat: true

    Label {
        id: label

        anchors.centerIn: parent
        control: toggle.control.label
        defaultColor: toggle.checked ? toggle.ink : toggle.mutedInk
        font.weight: Font.Medium
    }
    Divider {
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        height: Theme.spacing
        visible: toggle.control.dividerShown
    }
}
