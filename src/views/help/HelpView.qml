import QtQuick
import QtQuick.Layouts
import Corvane.Ui

ViewPage {
    id: page

    fullHeight: true

    ScrollArea {
        anchors.fill: parent
        contentHeight: cards.height

        GridLayout {
            id: cards

            width: parent.width - Theme.spacing
            columns: 2
            columnSpacing: Theme.spacing
            rowSpacing: Theme.spacing

            Repeater {
                model: page.control.sections

                Rectangle {
                    id: card

                    required property string modelData

                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1
                    implicitHeight: words.height + 2 * Theme.margin
                    radius: Theme.radius
                    color: Theme.surface

                    Column {
                        id: words

                        x: Theme.margin
                        y: Theme.margin
                        width: (cards.width - Theme.spacing) / 2 - 2 * Theme.margin
                        spacing: Theme.spacing

                        Caption {
                            width: parent.width
                            key: card.modelData + "/Title"
                            color: Theme.accent
                            font.pixelSize: Theme.fontBody + 3
                            font.weight: Font.Medium
                            wrapMode: Text.Wrap
                        }
                        Caption {
                            width: parent.width
                            key: card.modelData + "/Text"
                            lineHeight: 1.3
                            wrapMode: Text.Wrap
                        }
                    }
                }
            }
        }
    }
}
