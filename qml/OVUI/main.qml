import QtQuick

App {
}
