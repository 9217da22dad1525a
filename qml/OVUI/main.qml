import QtQuick
import contents

App {
}
