import QtQuick

InfoTextOverlay {
    id: overlay

    readonly property var box: control.textBox
    readonly property real pagerHeight: box.markerParent.active ? Theme.controlHeight : Theme.spacing

    icon: "info_outline"
    panelHeight: 56 + Math.min(paragraph.contentHeight, 160) + pagerHeight

    Behavior on panelHeight { NumberAnimation { duration: Theme.calm; easing.type: Easing.OutCubic } }

    Element {
        anchors.fill: parent
        control: overlay.box

        HorizontalSwipeDetector {
            anchors { fill: parent; bottomMargin: overlay.pagerHeight }
            control: overlay.box.horizontalSwipeDetector

            Item {
                anchors.fill: parent
                opacity: overlay.box.swipedPage.alpha * overlay.box.page.alpha

                Label {
                    x: Theme.padding
                    y: Theme.gap
                    width: parent.width - x - Theme.controlHeight
                    height: 48
                    control: overlay.box.titleText
                    font { pixelSize: Theme.fontBody + 2; weight: Font.DemiBold }
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Theme.fontSmall
                }
                InfoText {
                    id: paragraph

                    anchors { fill: parent; topMargin: 56 }
                    control: overlay.box.contentText
                }
            }
        }
        Item {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: Theme.gap; rightMargin: Theme.gap }
            height: Theme.controlHeight

            PageButton { control: overlay.box.previousButton; icon: "chevron_left"; iconScale: overlay.box.previousScale }
            Row {
                anchors.centerIn: parent
                visible: overlay.box.markerParent.active
                spacing: Math.min(Theme.gap, 272 / Math.max(1, overlay.box.pageCount) - 8)

                Repeater {
                    model: overlay.box.pageCount

                    Rectangle {
                        required property int index

                        width: 8
                        height: 8
                        radius: 4
                        color: index === overlay.box.markedPage ? Theme.accent : Theme.textMutedOnSelection
                    }
                }
            }
            PageButton { anchors.right: parent.right; control: overlay.box.nextButton; icon: "chevron_right"; iconScale: overlay.box.nextScale }
        }
    }

    component PageButton: Tappable {
        property alias icon: arrow.name
        property alias iconScale: arrow.scale

        width: Theme.touchTarget
        height: parent.height

        Icon { id: arrow; anchors.centerIn: parent }
    }
}
