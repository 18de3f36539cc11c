import QtQuick
import QtQuick.Layouts
import Corvane.Ui

// The surface that a chart stands on, with its heading.
Rectangle {
    default property alias content: body.data
    property alias icon: symbol.name
    property alias key: heading.key

    Layout.fillWidth: true
    Layout.fillHeight: true
    radius: Theme.radiusLarge
    color: Theme.surface

    Icon { id: symbol; x: Theme.padding; y: Theme.padding; size: 20; color: Theme.textMuted }

    Overline {
        id: heading

        anchors { left: symbol.right; right: parent.right; verticalCenter: symbol.verticalCenter }
        anchors { leftMargin: 12; rightMargin: Theme.spacing }
        wrapMode: Text.Wrap
    }

    Item {
        id: body

        anchors { fill: parent; topMargin: 64; bottomMargin: Theme.spacing }
        anchors { leftMargin: Theme.padding; rightMargin: Theme.padding }
    }
}
