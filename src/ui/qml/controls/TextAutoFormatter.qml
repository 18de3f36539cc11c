import QtQuick
import Corvane

// A short text in a narrow place: it shrinks when it needs too many lines, and words that are cut get a hyphen.
PlainText {
    property string source
    property int initialFontSize: Theme.fontBody
    property int maxTextLineCount: 2
    property int weight: Font.Medium
    readonly property var fitted: Texts.fit(source, Theme.fontFamily, weight, initialFontSize, width,
                                            maxTextLineCount)

    text: fitted.text
    font.pixelSize: fitted.pixelSize
    font.weight: weight
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.Wrap
}
