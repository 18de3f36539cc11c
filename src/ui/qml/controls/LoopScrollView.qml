import QtQuick

// Shows a LoopScrollView model. The delegate has `required property var entry` and places itself by `entry.offset`
// and `entry.extent`.
ScrollRect {
    id: list

    property alias delegate: pool.delegate
    // Rows that are touch targets stay a fingertip tall at any zoom.
    property bool fingertipItems: false
    readonly property real minimumItemSize: fingertipItems ? Theme.touchTarget : 0

    onMinimumItemSizeChanged: control.send("minimumItemSize", minimumItemSize)
    Component.onCompleted: control.send("minimumItemSize", minimumItemSize)

    contentWidth: horizontal ? control.contentSize : width
    contentHeight: horizontal ? height : control.contentSize

    Repeater {
        id: pool

        model: list.control.items.entries
    }
}
