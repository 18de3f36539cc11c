import QtQuick

// The root of a tab's layout: `primary` beside the rail, under the tab's name, and `secondary` below the viewer.
Element {
    id: page

    property alias primary: primaryContent.data
    property alias secondary: secondaryContent.data
    // Lets the secondary panel grow over the viewer, up to the status bar.
    property bool fullHeight: false
    readonly property real shown: 1 - control.slide

    Rectangle {
        objectName: "secondaryPanel"
        x: page.control.menuWidth * page.shown
        y: page.height - height * page.shown
        width: page.width - page.control.menuWidth
        height: page.fullHeight ? page.height : page.control.panelHeight
        color: Theme.panel

        InputShield {}
        Divider { width: parent.width; visible: !page.fullHeight }
        Item {
            id: secondaryContent

            anchors.fill: parent
            anchors.topMargin: page.fullHeight ? Theme.statusBarHeight + Theme.spacing : 0
        }
    }
    Rectangle {
        objectName: "primaryPanel"
        x: Theme.railWidth - page.control.menuWidth * page.control.slide
        width: page.control.menuWidth - Theme.railWidth
        height: page.height
        color: Theme.panel

        InputShield {}
        Divider { anchors.right: parent.right; height: parent.height }
        Caption {
            anchors { left: parent.left; right: parent.right; margins: Theme.margin }
            height: Theme.headerHeight
            key: page.control.localizedName
            font.family: Theme.displayFontFamily
            font.pixelSize: Theme.fontHero
            font.weight: Font.Medium
        }
        Item {
            id: primaryContent

            anchors { fill: parent; topMargin: Theme.headerHeight; rightMargin: 1 }
        }
    }
}
