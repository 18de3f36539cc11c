import QtQuick

// One tab's TabToggle in the rail.
Tappable {
    id: toggle

    width: Theme.railWidth
    height: 88

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.gap
        width: 66
        height: 44
        radius: 14
        color: Theme.fill(toggle.checked, toggle.pressed)
        visible: toggle.checked || toggle.pressed
    }
    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.gap + 9
        control: toggle.control.image
        defaultColor: toggle.checked ? Theme.textOnSelection : Theme.textMuted
    }
    Label {
        x: 4
        y: 56
        width: parent.width - 8
        control: toggle.control.label
        defaultColor: toggle.checked ? Theme.text : Theme.textMuted
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.fontSmall - 1
        font.weight: Font.Medium
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 11
    }
    Divider {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: Theme.padding
        visible: toggle.control.dividerShown
        opacity: 0.6
    }
}
