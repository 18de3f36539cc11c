import QtQuick

// The small capitals above a group of controls.
Caption {
    color: Theme.textMuted
    font.pixelSize: Theme.fontSmall - 1
    font.weight: Font.DemiBold
    font.capitalization: Font.AllUppercase
    font.letterSpacing: 1.6
}
