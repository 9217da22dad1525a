import QtQuick
import QtTest
import OVResources.PumpHead

Item {
    id: root
    width: 400
    height: 300

    readonly property var families: [["HA1", "HA2", "HA3", "HA4"], ["HB1", "HB2", "HB3", "HB4"], ["HB5", "HB6"],
                                     ["HC1", "HC2", "HC3", "HC4"], ["HD1"]]

    Component {
        id: imageComponent
        Image {
            width: 100
            height: 100
        }
    }

    TestCase {
        id: testCase
        name: "PumpHeadPictures"
        when: windowShown

        function test_imageSource_data() {
            return [
                { tag: "a model", id: "HB1", source: "qrc:/images/HB1.png" },
                { tag: "a model without a picture", id: "HE1", source: "qrc:/images/HE1.png" },
                { tag: "the empty name", id: "", source: "qrc:/images/.png" },
                { tag: "the filler", id: "filler-pump-image", source: "qrc:/images/filler-pump-image.png" }
            ]
        }

        function test_imageSource(data) {
            compare(OVPumpHead.getPumpHeadImgSrc(data.id), data.source)
        }

        function load(name) {
            const image = createTemporaryObject(imageComponent, root,
                                                { source: OVPumpHead.getPumpHeadImgSrc(name) })
            verify(image)
            tryVerify(() => image.status !== Image.Loading, 5000)
            return image
        }

        function test_pictureExists_data() {
            let rows = []
            for (const family of root.families) {
                for (const name of family)
                    rows.push({ tag: name })
            }
            for (const name of ["filler-pump-image", "pump-image"])
                rows.push({ tag: name })
            return rows
        }

        // Every head the selector can list has its 100 x 100 picture, and so do the generic pictures.
        function test_pictureExists(data) {
            const image = load(data.tag)
            compare(image.status, Image.Ready)
            compare(image.implicitWidth, 100)
            compare(image.implicitHeight, 100)
        }

        function test_missingPictureShowsNothing() {
            ignoreWarning(/Cannot open: qrc:\/images\/HE1\.png/)
            compare(load("HE1").status, Image.Error)
        }

        // A picture drawn by itself: the corners show what lies below, so the one before goes.
        function grabAlone(name) {
            const picture = load(name)
            waitForRendering(picture)
            const image = grabImage(picture)
            picture.visible = false
            return image
        }

        // The members of a family share one drawing; the five families and the generic picture differ.
        function test_familiesShareOnePicture() {
            let firsts = []
            for (const family of root.families) {
                const firstImage = grabAlone(family[0])
                for (let i = 1; i < family.length; ++i)
                    verify(grabAlone(family[i]).equals(firstImage), family[i] + " differs from " + family[0])
                firsts.push(firstImage)
            }
            firsts.push(grabAlone("pump-image"))
            for (let i = 0; i < firsts.length; ++i) {
                for (let j = i + 1; j < firsts.length; ++j)
                    verify(!firsts[i].equals(firsts[j]), "pictures " + i + " and " + j + " are the same")
            }
        }

        // Every picture carries its rounded corners (by three pixels), drawn by any scene graph.
        function test_picturesHaveRoundedCorners_data() {
            return test_pictureExists_data()
        }

        function test_picturesHaveRoundedCorners(data) {
            const picture = load(data.tag)
            const background = createTemporaryObject(backgroundComponent, root)
            picture.parent = background
            waitForRendering(background)
            const image = grabImage(background)
            // How much of the magenta backdrop shows.
            function backdrop(x, y) {
                const c = image.pixel(x, y)
                return Math.min(c.r, c.b) - c.g
            }
            for (const [x, y] of [[0, 0], [99, 0], [0, 99], [99, 99]])
                verify(backdrop(x, y) > 0.7, "corner " + x + ", " + y + " is covered")
            for (const [x, y] of [[3, 50], [50, 3], [96, 50], [50, 96], [4, 4], [95, 95], [0, 50], [50, 0], [99, 50]])
                verify(backdrop(x, y) < 0.3, "point " + x + ", " + y + " is not covered")
        }
    }

    Component {
        id: backgroundComponent
        Rectangle {
            width: 100
            height: 100
            color: "#FF00FF"
        }
    }
}
