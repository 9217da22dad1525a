pragma Singleton
import QtQml

QtObject {
    // The name is not checked: a head without a picture gets a path that shows nothing.
    function getPumpHeadImgSrc(pumpHeadId: string): string {
        return "qrc:/images/" + pumpHeadId + ".png"
    }
}
