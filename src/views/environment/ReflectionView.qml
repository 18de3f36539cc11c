import QtQuick
import Corvane.Ui

ViewPage {
    id: page

    CardRow {
        id: list

        model: page.control.items.entries

        PictureCard {
            id: card

            required property var entry

            control: entry
            width: 232
            height: list.cardHeight

            Element {
                anchors.fill: parent
                control: card.control.placeholderImage

                Rectangle { anchors.fill: parent; color: card.control.isLight ? Theme.selectionPressed : Theme.backdrop }
                Icon { anchors.centerIn: parent; name: "blur_on"; size: 48; color: Theme.textMutedOnSelection }
            }
            Picture { anchors.fill: parent; control: card.control.idleImage; fillMode: Image.PreserveAspectCrop }
            RawImage {
                anchors.centerIn: parent
                width: parent.width
                height: width * 1004 / 880
                control: card.control.capturedImage
                // Scaled down in two steps, so that no pixel is skipped.
                layer { enabled: true; smooth: true; textureSize: Qt.size(440, 502) }
            }
        }
    }
}
