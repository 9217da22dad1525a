import QtQuick
import QtTest
import OVConstants

TestCase {
    id: testCase
    name: "Fonts"

    // Lightest to heaviest.
    readonly property var uprightFaces: ["Thin", "ExtraLight", "Light", "Regular", "Medium", "SemiBold", "Bold",
                                          "ExtraBold", "Black"]
    readonly property var weights: [Font.Thin, Font.ExtraLight, Font.Light, Font.Normal, Font.Medium,
                                    Font.DemiBold, Font.Bold, Font.ExtraBold, Font.Black]

    function faceName(weightName, italic) {
        if (italic)
            return "notoSans" + (weightName === "Regular" ? "" : weightName) + "Italic"
        return "notoSans" + weightName
    }

    function fileName(weightName, italic) {
        if (italic)
            return "NotoSans-" + (weightName === "Regular" ? "" : weightName) + "Italic.ttf"
        return "NotoSans-" + weightName + ".ttf"
    }

    Component {
        id: metricsComponent
        TextMetrics {
            text: "Orvane Link 1.18.0 Pumpenkopf"
        }
    }

    function loaders() {
        let found = []
        for (let i = 0; i < OVFonts.resources.length; ++i) {
            const object = OVFonts.resources[i]
            if (object.source !== undefined && object.status !== undefined)
                found.push(object)
        }
        return found
    }

    function test_everyFaceLoadsFromTheResources() {
        const all = loaders()
        compare(all.length, 18)
        let expected = []
        for (const italic of [false, true]) {
            for (const w of uprightFaces)
                expected.push("qrc:Noto_Sans/" + fileName(w, italic))
        }
        const sources = all.map(loader => String(loader.source)).sort()
        compare(sources, expected.sort())
        for (const loader of all)
            tryCompare(loader, "status", FontLoader.Ready, 5000, String(loader.source))
    }

    function test_faces_data() {
        let rows = []
        for (const italic of [false, true]) {
            for (let i = 0; i < uprightFaces.length; ++i)
                rows.push({ tag: faceName(uprightFaces[i], italic), weight: weights[i], italic: italic })
        }
        return rows
    }

    function test_faces(data) {
        const face = OVFonts[data.tag]
        compare(face.family, "Noto Sans")
        compare(face.weight, data.weight)
        compare(face.styleName.indexOf("Italic") >= 0, data.italic, face.styleName)
    }

    // Each heavier face sets the same text wider: the faces are really different files.
    function test_heavierFacesSetWider_data() {
        return [{ tag: "upright", italic: false }, { tag: "italic", italic: true }]
    }

    function test_heavierFacesSetWider(data) {
        let previous = 0
        let previousName = ""
        for (const w of uprightFaces) {
            const face = OVFonts[faceName(w, data.italic)]
            const metrics = createTemporaryObject(metricsComponent, testCase, {
                "font.family": face.family,
                "font.weight": face.weight,
                "font.styleName": face.styleName,
                "font.pixelSize": OVFonts.fontHeadingPointSize
            })
            verify(metrics.advanceWidth > previous,
                   faceName(w, data.italic) + " " + metrics.advanceWidth + " not wider than " + previousName + " "
                   + previous)
            previous = metrics.advanceWidth
            previousName = faceName(w, data.italic)
        }
    }
}
