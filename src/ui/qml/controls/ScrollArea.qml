import QtQuick

// A clipped scrolling area with a thin indicator, for content that needs no control model. Set contentHeight, or
// `horizontal` and contentWidth.
Flickable {
    id: area

    property bool horizontal: false

    clip: true
    flickableDirection: horizontal ? Flickable.HorizontalFlick : Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds

    Rectangle {
        readonly property real share: area.horizontal ? area.visibleArea.widthRatio : area.visibleArea.heightRatio

        parent: area
        x: area.horizontal ? area.visibleArea.xPosition * (area.width - width) / (1 - Math.min(share, 0.999))
                           : area.width - 8
        y: area.horizontal ? area.height - 8
                           : area.visibleArea.yPosition * (area.height - height) / (1 - Math.min(share, 0.999))
        width: area.horizontal ? Math.max(Theme.margin, share * area.width) : 4
        height: area.horizontal ? 4 : Math.max(Theme.margin, share * area.height)
        radius: 2
        color: Theme.text
        opacity: area.moving ? 0.5 : 0.16
        visible: share > 0 && share < 0.999
    }
}
