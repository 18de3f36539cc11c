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
            width: 320
            height: list.cardHeight

            Picture { anchors.fill: parent; control: card.control.icon; placeholder: "layers"; fillMode: Image.PreserveAspectCrop }
        }
    }
}
