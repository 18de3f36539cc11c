import QtQuick
import QtQuick.Layouts
import Corvane.Ui

ViewPage {
    id: page

    readonly property string keys: "Debug/Tabs/General/Debug/"

    // A test run is there to be watched.
    fullHeight: !control.runPerformanceTestToggle.isOn

    ScrollArea {
        anchors { fill: parent; rightMargin: -Theme.spacing }
        contentHeight: sections.height

        ColumnLayout {
            id: sections

            width: parent.width - Theme.spacing
            spacing: 40

            RowLayout {
                spacing: Theme.padding

                Third {
                    key: page.keys + "Tablet"

                    Setting { control: page.control.framerateToggle; key: page.keys + "FrameRateOverlay" }
                    Setting { control: page.control.observerMenuToggle; key: page.keys + "ObserverMenu" }
                    Setting { control: page.control.runPerformanceTestToggle; key: page.keys + "PerformanceTest" }
                    ButtonWithResponsiveText {
                        Layout.fillWidth: true
                        implicitHeight: Theme.rowHeight
                        control: page.control.enableScreensaverButton
                        icon: "slideshow"
                        key: page.keys + "StartScreensaver"
                    }
                }
                Third {
                    key: page.keys + "Headsets"

                    Setting { control: page.control.spaceWarpToggle; key: page.keys + "SpaceWarp" }
                    Setting { control: page.control.meshingEnabledToggle; key: page.keys + "Meshing" }
                    Choice { control: page.control.headsetMeshingModeDropdown; key: page.keys + "MeshingMode" }
                }
                Third {
                    key: page.keys + "VideoStream"

                    Setting { control: page.control.videoStreamToggle; key: page.keys + "VideoStreamEnabled" }
                    Choice { control: page.control.streamFrameRateDropdown; key: page.keys + "StreamFrameRate" }
                    Choice { control: page.control.streamModeDropdown; key: page.keys + "StreamMode" }
                    Column {
                        Layout.fillWidth: true
                        Layout.margins: Theme.spacing
                        Layout.topMargin: Theme.gap
                        spacing: 2

                        Caption { key: page.keys + "StreamName"; color: Theme.textMuted; font.pixelSize: Theme.fontSmall }
                        Label { width: parent.width; control: page.control.deviceNameText; wrapMode: Text.Wrap }
                    }
                }
            }
            Section {
                key: page.keys + "Maintenance"

                GridLayout {
                    columns: 2
                    columnSpacing: Theme.gap
                    rowSpacing: Theme.gap

                    Job { control: page.control.exportLogsBtn; icon: "archive"; key: page.keys + "ExportLogs" }
                    Job { control: page.control.forceClientsAssetResyncBtn; icon: "sync"; key: page.keys + "Resync" }
                    Job { control: page.control.resetSettingsBtn; icon: "restart_alt"; key: page.keys + "ResetSettings" }
                    Job { control: page.control.clearTelemetryBtn; icon: "cloud_off"; key: page.keys + "ClearTelemetry" }
                    Job {
                        control: page.control.clearCachedContentBtn
                        icon: "delete_sweep"
                        tint: Theme.red
                        key: page.keys + "ClearContent"
                    }
                    Job {
                        control: page.control.factoryResetBtn
                        icon: "delete_forever"
                        tint: Theme.red
                        key: page.keys + "FactoryReset"
                    }
                }
            }
        }
    }

    component Third: Section {
        Layout.preferredWidth: 1
    }
    component Setting: ButtonToggleWithResponsiveText {
        Layout.fillWidth: true
        implicitHeight: Theme.rowHeight
    }
    component Choice: StandardDropdown {
        Layout.fillWidth: true
        implicitHeight: Theme.rowHeight
    }
    // These act at once, so each says what it will do.
    component Job: Tile {
        id: job

        property alias icon: symbol.name
        property alias tint: symbol.color
        property string key

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: 104

        Icon { id: symbol; x: Theme.padding; anchors.verticalCenter: parent.verticalCenter; size: 30; color: Theme.accent }
        Column {
            anchors { left: symbol.right; right: parent.right; margins: Theme.padding; verticalCenter: parent.verticalCenter }
            spacing: 4

            Caption { width: parent.width; key: job.key; font.weight: Font.Medium }
            Caption {
                width: parent.width
                key: job.key + "/Hint"
                color: Theme.textMuted
                font.pixelSize: Theme.fontSmall + 1
                wrapMode: Text.Wrap
            }
        }
    }
}
