import QtQuick

// Covers the operator screen until the content is ready.
Element {
    id: screen

    Element {
        anchors.fill: parent
        control: screen.control.loadingScreen

        Rectangle { anchors.fill: parent; color: "#0c0c0d" }
        InputShield {}
        Picture {
            id: logo

            anchors { centerIn: parent; verticalCenterOffset: -72 }
            width: 616
            height: 176
            control: screen.control.logo
        }
        Element {
            id: glow

            anchors { top: logo.bottom; topMargin: Theme.padding; horizontalCenter: parent.horizontalCenter }
            width: 880
            height: 2
            control: screen.control.glowAnimation

            Rectangle {
                anchors.fill: parent
                gradient: Gradient {
                    orientation: Gradient.Horizontal

                    GradientStop { position: 0; color: Qt.alpha(Theme.accent, 0) }
                    GradientStop { position: 0.5; color: Theme.accent }
                    GradientStop { position: 1; color: Qt.alpha(Theme.accent, 0) }
                }
            }
        }
        Label {
            id: status

            anchors { top: glow.bottom; topMargin: 56; horizontalCenter: parent.horizontalCenter }
            control: screen.control.loadingTextfield
            defaultColor: Theme.selection
            font.pixelSize: Theme.fontBody + 4
            font.weight: Font.Light
        }
        ButtonWithResponsiveText {
            anchors { top: status.bottom; topMargin: 56; horizontalCenter: parent.horizontalCenter }
            control: screen.control.quitButton
            icon: "power_settings_new"
            key: "LoadingScreen/Quit"
        }
        Label {
            anchors { bottom: parent.bottom; bottomMargin: 48; horizontalCenter: parent.horizontalCenter }
            control: screen.control.domainNameField
            defaultColor: Theme.textMuted
            font.pixelSize: Theme.fontSmall
            font.letterSpacing: 1
        }
    }
    Element {
        anchors.fill: parent
        control: screen.control.blackOverlay

        Rectangle { anchors.fill: parent; color: "black" }
        InputShield {}
    }
}
