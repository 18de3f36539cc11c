import QtQuick
import Corvane.Ui

LogsPage {
    id: page

    hasSource: control.clientDropdown.active
    emptyIcon: hasSource ? "subject" : "visibility_off"
    emptyKey: hasSource ? "Info/Tabs/General/Logs/Empty" : "Info/Tabs/General/ClientLogs/NoHeadset"
    source: StandardDropdown { control: page.control.clientDropdown; icon: "visibility" }
}
