import QtQuick

ViewsTab {
    id: tab

    footer: Label {
        width: parent.width
        padding: Theme.spacing
        topPadding: Theme.padding
        control: tab.control.applicationVersion
        defaultColor: Theme.textMuted
        font.pixelSize: Theme.fontSmall
        lineHeight: 1.25
        wrapMode: Text.Wrap
    }
}
