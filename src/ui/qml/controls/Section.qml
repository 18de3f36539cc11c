import QtQuick
import QtQuick.Layouts

// A column of controls under a small heading.
ColumnLayout {
    property alias key: heading.key

    Layout.alignment: Qt.AlignTop
    Layout.fillHeight: false
    spacing: Theme.gap

    Overline {
        id: heading

        Layout.fillWidth: true
        Layout.preferredHeight: Theme.padding
    }
}
