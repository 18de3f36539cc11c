import QtQuick

// A row of status items on a dark capsule, readable over any picture.
Rectangle {
    default property alias content: row.data
    property alias spacing: row.spacing
    property alias rightPadding: row.rightPadding

    width: row.width
    height: Theme.statusBarHeight
    radius: height / 2
    color: Theme.glass
    border.color: Theme.hairline

    Row {
        id: row

        height: parent.height
        leftPadding: 20
        rightPadding: 20
        spacing: 12
    }
}
