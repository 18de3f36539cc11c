import QtQuick

// A tab of grouped view buttons, with the selected view in the secondary panel.
TabPage {
    id: tab

    // Shown below the last group.
    property alias footer: footerArea.data

    fullHeight: pages.children.length > 0 && Array.from(pages.children).some(page => page.wantsFullHeight === true)

    primary: ScrollRect {
        anchors.fill: parent
        control: tab.control.scrollView
        contentHeight: groups.height + Theme.padding

        Column {
            id: groups

            x: Theme.spacing
            width: parent.width - 2 * Theme.spacing

            Repeater {
                model: tab.control.groups.entries

                ViewsGroup {
                    required property var entry

                    control: entry
                    width: groups.width
                }
            }
            Item {
                id: footerArea

                width: parent.width
                height: childrenRect.height
            }
        }
    }
    secondary: Item {
        id: pages

        anchors.fill: parent

        Repeater {
            model: tab.control.views.entries

            Page {
                readonly property bool wantsFullHeight: entry.active && item !== null && item.fullHeight === true

                anchors.fill: parent
            }
        }
    }
}
