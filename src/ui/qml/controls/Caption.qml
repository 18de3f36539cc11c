import QtQuick
import Corvane

// A fixed text of the generic store, in the active language. It needs no control model.
PlainText {
    property string key

    text: Texts.revision >= 0 ? Texts.resolve(key) : ""
}
