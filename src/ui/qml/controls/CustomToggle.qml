import QtQuick
import QtQuick.Layouts

// The header of a collapsible group. Its children stand between the name and the chevron.
Tappable {
    id: header

    default property alias extras: extraRow.data
    property string icon
    property alias text: name.text
    property bool collapsible: true

    implicitHeight: Theme.rowHeight
    opacity: control.alpha

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.spacing; rightMargin: 12 }
        spacing: 12
        opacity: header.pressed ? 0.6 : 1

        Icon { visible: header.icon !== ""; name: header.icon; size: 22; color: Theme.textMuted }
        PlainText {
            id: name

            Layout.fillWidth: true
            color: header.checked ? Theme.text : Theme.textMuted
            font.pixelSize: Theme.fontSmall + 1
            font.weight: Font.DemiBold
            font.capitalization: Font.AllUppercase
            font.letterSpacing: 1.8
        }
        Row { id: extraRow }
        Icon {
            visible: header.collapsible
            name: header.checked ? "expand_less" : "expand_more"
            color: Theme.textMuted
        }
    }
}
