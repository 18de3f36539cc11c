import QtQuick
import QtQuick.Layouts
import Corvane.Ui

ViewPage {
    id: page

    tools: Element {
        width: 440
        height: Theme.controlHeight
        control: page.control.backgroundMusicContainer

        StandardDropdown {
            anchors.fill: parent
            control: page.control.backgroundMusicContainer.backgroundMusicDropdown
            icon: "library_music"
            key: "Settings/Tabs/General/Audio/Music"
        }
    }

    GridLayout {
        width: parent.width
        columns: 2
        columnSpacing: Theme.spacing
        rowSpacing: Theme.gap

        Volume { control: page.control.masterVolume }
        Volume {
            control: page.control.musicSliderContainer.musicVolume
            visible: page.control.musicSliderContainer.active
        }
        Volume { control: page.control.vehicleVolume }
        Volume { control: page.control.userInteractionVolume }
        Volume { control: page.control.voiceLinesVolume }
        Volume { control: page.control.videoVolume }
    }

    component Volume: Element {
        id: volume

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.preferredHeight: Theme.rowHeight

        Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.surface }
        RowLayout {
            anchors { fill: parent; leftMargin: Theme.spacing; rightMargin: Theme.gap }
            spacing: Theme.gap

            Label { Layout.preferredWidth: 152; control: volume.control.headerText }
            DelayedSlider { Layout.fillWidth: true; control: volume.control.slider }
            Label {
                Layout.preferredWidth: 56
                control: volume.control.valueText
                defaultColor: Theme.textMuted
                horizontalAlignment: Text.AlignRight
            }
            ImageSwitchToggle {
                Layout.preferredWidth: Theme.controlHeight
                Layout.preferredHeight: Theme.touchTarget
                control: volume.control.muteToggle
                isOnSprite: "volume_off"
                isOffSprite: "volume_up"
            }
        }
    }
}
