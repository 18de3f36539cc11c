import QtQuick
import QtQuick.Layouts
import Corvane.Ui

ViewPage {
    id: page

    GridLayout {
        width: parent.width
        columns: 2
        rowSpacing: Theme.spacing
        columnSpacing: Theme.spacing

        StandardDropdown {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            implicitHeight: Theme.rowHeight
            control: page.control.environmentIlluminationDropDown
            icon: "brightness_4"
            key: "Settings/Tabs/Environment/Lighting/Illumination"
        }
        Caption {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            leftPadding: Theme.spacing
            key: "Settings/Tabs/Environment/Lighting/Hint"
            color: Theme.textMuted
            wrapMode: Text.Wrap
        }
        ResettableSlider {
            Layout.fillWidth: true
            slider: page.control.exposureSlider
            reset: page.control.resetExposureButton
            key: "Settings/Tabs/Environment/Lighting/Exposure"
            valueText: page.control.exposureValueText.text
            lowIcon: "brightness_low"
            highIcon: "brightness_high"
        }
        ResettableSlider {
            Layout.fillWidth: true
            slider: page.control.colorTemperatureSlider
            reset: page.control.resetColorTemperatureButton
            key: "Settings/Tabs/Environment/Lighting/ColorTemperature"
            valueText: page.control.colorTemperatureValueText.text
            lowIcon: "ac_unit"
            highIcon: "local_fire_department"
        }
    }
}
