import QtQuick

// A ScrollArea whose position a ScrollRect model reads and sets.
ScrollArea {
    id: area

    required property var control
    readonly property real wantedOffset: control.offset
    readonly property real shownOffset: horizontal ? contentX : contentY
    readonly property real viewportExtent: horizontal ? width : height
    readonly property real contentExtent: horizontal ? contentWidth : contentHeight

    function follow() {
        if (Math.abs(shownOffset - control.offset) < 0.01)
            return
        cancelFlick()
        if (horizontal)
            contentX = control.offset
        else
            contentY = control.offset
    }

    objectName: control.name
    visible: control.active
    opacity: control.alpha
    horizontal: control.horizontal

    onWantedOffsetChanged: Qt.callLater(follow)
    onShownOffsetChanged: if (moving) control.send("scroll", shownOffset)
    onMovementEnded: control.send("scroll", shownOffset)
    onViewportExtentChanged: control.send("measureViewport", viewportExtent)
    onContentExtentChanged: {
        control.send("measureContent", contentExtent)
        Qt.callLater(follow)
    }
    Component.onCompleted: {
        control.send("measureViewport", viewportExtent)
        control.send("measureContent", contentExtent)
    }
}
