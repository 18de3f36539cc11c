import QtQuick

// What a list or panel says while it has nothing to show.
Column {
    property alias icon: symbol.name
    property alias key: message.key

    width: Math.min(parent.width - 2 * Theme.margin, 640)
    spacing: Theme.spacing

    Icon {
        id: symbol

        anchors.horizontalCenter: parent.horizontalCenter
        size: 48
        color: Theme.surfacePressed
    }
    Caption {
        id: message

        width: parent.width
        color: Theme.textMuted
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
}
