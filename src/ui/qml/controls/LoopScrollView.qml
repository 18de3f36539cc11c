import QtQuick

// Shows a LoopScrollView model. The delegate has `required property var entry` and places itself by `entry.offset`
// and `entry.extent`.
ScrollRect {
    id: list

    property alias delegate: pool.delegate

    contentWidth: horizontal ? control.contentSize : width
    contentHeight: horizontal ? height : control.contentSize

    Repeater {
        id: pool

        model: list.control.items.entries
    }
}
