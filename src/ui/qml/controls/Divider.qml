import QtQuick

Rectangle {
    implicitWidth: Theme.hairlineWidth
    implicitHeight: Theme.hairlineWidth
    color: Theme.hairline
}
