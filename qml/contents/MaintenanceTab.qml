import QtQuick

// Stand-in until the tab's own page lands.
Item {
}
