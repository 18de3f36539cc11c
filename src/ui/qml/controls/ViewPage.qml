import QtQuick

// The root of a view's layout: a heading with room for tools beside it, and the view's content below.
Element {
    id: page

    default property alias content: body.data
    property alias tools: toolRow.data
    property alias title: heading.text
    property string titleKey: control.localizedName ?? ""
    // A view that needs more than the lower panel, such as a long list, grows over the viewer.
    property bool fullHeight: false

    Caption {
        id: heading

        anchors { left: parent.left; right: toolRow.left; leftMargin: Theme.margin; rightMargin: Theme.spacing }
        y: Theme.gap
        height: 80
        key: page.titleKey
        font.family: Theme.displayFontFamily
        font.pixelSize: Theme.fontTitle
        font.weight: Font.Medium
    }
    Row {
        id: toolRow

        anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: heading.verticalCenter }
        spacing: Theme.gap
    }
    Item {
        id: body

        anchors { fill: parent; topMargin: 88; leftMargin: Theme.margin; rightMargin: Theme.margin }
        anchors.bottomMargin: Theme.padding
    }
}
