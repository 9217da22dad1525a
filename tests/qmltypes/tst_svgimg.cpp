/*
 * Checks SvgImg from three sides: the SVG text it generates from a source and its properties, the
 * signals its setters send, and the pixels it paints. Sources are either files written to a shared
 * temporary directory or drawings under :/data. Each test builds its own item, sets source and
 * properties, then reads generatedSvg() or paints into an image through paintItem(). Since the
 * directory outlives a single test and file names such as a.svg are used again, a test writes the
 * files it relies on before it loads them.
 */
#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVariantMap>
#include <QtTest>

#include <cmath>
#include <limits>

#include "SvgImg.h"

using Pixels = QList<QPair<QPoint, QColor>>;
// Makes the list usable as a test column. The alias is needed because the macro would take the
// comma inside the pair type as the start of a second argument.
Q_DECLARE_METATYPE(Pixels)

namespace {

// samePixel() looks at the alpha alone when this is the expected colour, so the zeros for red,
// green and blue are not compared.
const QColor kTransparent(0, 0, 0, 0);
const QColor kBlack(0, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 255, 0);

// An input that holds one of each thing the rewrite removes: a comment, a processing instruction,
// text content, the defs and switch wrappers, and presentation attributes on shapes and groups.
// The children of defs and switch stay, as kRichBody shows.
const char* const kRich = R"svg(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" version="1.1" id="icon" width="24" height="24" viewBox="0 0 24 24" fill="#123456" stroke="#654321" opacity="0.9" style="color:red">
  <title>Close</title>
  <!-- a comment -->
  <?pi data?>
  <defs><rect id="r" x="1" y="2" width="3" height="4" fill="none"/></defs>
  <g id="group" transform="translate(1 1)" fill-rule="evenodd" stroke-linecap="butt">
    <path d="M0 0L4 4" stroke-width="2" class="p"/>
    <switch><circle cx="5" cy="5" r="2" fill-opacity="0.3"/></switch>
  </g>
  <text x="1" y="2">Label</text>
</svg>
)svg";

// What follows the root's start tag for each row fed with kRich. Properties change the root tag
// alone, so those rows share this text. It begins with the line break after that tag, and the
// four-space indent is part of the comparison.
const char* const kRichBody = R"svg(
    <title/>
    <rect id="r" x="1" y="2"/>
    <g id="group" transform="translate(1 1)">
        <path d="M0 0L4 4" class="p"/>
        <circle cx="5" cy="5" r="2"/>
    </g>
    <text x="1" y="2"/>
</svg>
)svg";

// The root carries six presentation attributes, so a row can show which of them a property
// replaces and which stay. The path's own stroke-width of 9 must vanish in every case.
const char* const kRootStyled = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8" stroke-width="2" fill-opacity="0.5" stroke-opacity="0.7" fill-rule="evenodd" stroke-linecap="square" stroke-miterlimit="3"><path d="M0 0" stroke-width="9"/></svg>)";

// Kept out of the test class: moc reads "//" inside a raw string there as a comment.
const char* const kPrefixed = R"(<s:svg xmlns:s="http://www.w3.org/2000/svg" xmlns:x="http://www.w3.org/1999/xlink" s:viewBox="0 0 4 4"><s:g><s:path s:d="M0 0" x:href="#a" s:fill="red"/></s:g></s:svg>)";

// The trailing line break belongs to the expected text. This is also all that is generated when
// the root element is refused.
const char* const kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// Replaces whatever the path held, so a test can change a file behind the item's back. The file is
// closed, and with that flushed, when the function returns, before the caller loads the path it
// gets back.
QString writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qFatal("cannot write %s", qPrintable(path));
    }
    file.write(content);
    return path;
}

// Sets the properties by name in the map's key order, not in the order a row lists them.
// setProperty() returns false for a name the class doesn't declare, so a misspelt key fails the
// test. That failure leaves this helper only; the calling test runs on.
void setProperties(QObject* object, const QVariantMap& properties)
{
    for (auto it = properties.cbegin(); it != properties.cend(); ++it) {
        QVERIFY2(object->setProperty(it.key().toLatin1().constData(), it.value()), qPrintable(it.key()));
    }
}

// Calls paint() directly, so no window or scene graph is involved. The image starts out
// transparent, which makes a pixel the item leaves alone read as alpha 0.
QImage paintItem(SvgImg& item, int width, int height)
{
    item.setSize(QSizeF(width, height));
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    item.paint(&painter);
    // The painter has to let go of the image before the image is returned.
    painter.end();
    return image;
}

// Allows a difference of 3 in each channel for rounding in the renderer: an expected alpha of 128
// accepts 125 to 131.
bool near(const QColor& actual, const QColor& expected)
{
    const auto close = [](int a, int b) { return std::abs(a - b) <= 3; };
    return close(actual.red(), expected.red()) && close(actual.green(), expected.green()) &&
           close(actual.blue(), expected.blue()) && close(actual.alpha(), expected.alpha());
}

// A transparent pixel carries no colour: compare only its alpha.
bool samePixel(const QColor& actual, const QColor& expected)
{
    if (expected.alpha() == 0) {
        return actual.alpha() <= 3;
    }
    return near(actual, expected);
}

} // namespace

// Notes what the item had generated when a notify signal arrived.
class Recorder : public QObject
{
    Q_OBJECT

public:
    // The item is borrowed and must outlive the recorder; the test declares the recorder after the
    // item, so it is destroyed first.
    explicit Recorder(const SvgImg* item) : m_item(item) {}
    QList<QByteArray> seen;

public slots:
    // Copies the text at the moment of the signal. Reading it after the setter has returned could
    // not tell whether the rewrite came before or after the notification.
    void record() { seen.append(m_item->generatedSvg()); }

private:
    const SvgImg* m_item;
};

class TstSvgImg : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test row; if the directory could not be created, the row fails here and
    // its test function is skipped.
    void init()
    {
        QVERIFY(m_dir.isValid());
    }

    void rewrite_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QVariantMap>("properties");
        QTest::addColumn<QString>("expected");

        const QString rich = QString::fromLatin1(kRichBody);
        QTest::newRow("defaults keep the root's viewBox and presentation, shapes lose theirs")
            << QByteArray(kRich) << QVariantMap{}
            << QString::fromLatin1(kDeclaration) +
                   R"(<svg viewBox="0 0 24 24" fill="#123456" stroke="#654321" opacity="0.9">)" + rich;
        // The root's fill is not edited in place: the old attribute goes and the new one is
        // appended, which is why fill now stands after opacity.
        QTest::newRow("fill colour replaces the root's fill")
            << QByteArray(kRich) << QVariantMap{{"iconFillColor", QColor("#004893")}}
            << QString::fromLatin1(kDeclaration) +
                   R"(<svg viewBox="0 0 24 24" stroke="#654321" opacity="0.9" fill="#004893">)" + rich;
        QTest::newRow("fill colour is written without its alpha")
            << QByteArray(kRich) << QVariantMap{{"iconFillColor", QColor(0x00, 0x48, 0x93, 0x80)}}
            << QString::fromLatin1(kDeclaration) +
                   R"(<svg viewBox="0 0 24 24" stroke="#654321" opacity="0.9" fill="#004893">)" + rich;
        // 0.56 has no exact float, yet it must be written with the digits it was given, not with
        // the longer tail it shows as a double.
        QTest::newRow("svg opacity replaces the root's opacity")
            << QByteArray(kRich) << QVariantMap{{"svgOpacity", 0.56F}}
            << QString::fromLatin1(kDeclaration) +
                   R"(<svg viewBox="0 0 24 24" fill="#123456" stroke="#654321" opacity="0.56">)" + rich;
        // The order of the attributes is the item's own. setProperties() goes through the map by
        // key, so fillOpacity is set before iconFillColor, yet fill comes first in the output.
        // Colours come out in lower case.
        QTest::newRow("all nine set, appended in their order")
            << QByteArray(kRich)
            << QVariantMap{{"iconFillColor", QColor("#ff0000")}, {"strokeColor", QColor("#00FF00")},
                           {"strokeWidth", 3}, {"svgOpacity", 0.5F}, {"fillOpacity", 0.25F},
                           {"strokeOpacity", 0.125F}, {"fillRule", int(SvgImg::EvenOdd)},
                           {"strokeLinecap", "round"}, {"strokeMitrelimit", 4.0F}}
            << QString::fromLatin1(kDeclaration) +
                   R"(<svg viewBox="0 0 24 24" fill="#ff0000" stroke="#00ff00" stroke-width="3" opacity="0.5" fill-opacity="0.25" stroke-opacity="0.125" fill-rule="evenodd" stroke-linecap="round" stroke-miterlimit="4">)" +
                   rich;
        // Each of these values counts as not set: a colour with alpha 0, a width of -2, an opacity
        // of 1 or more, a miter limit of -1. NonZero belongs here too, so it leaves the root's
        // evenodd as it is.
        QTest::newRow("values on the unset side keep the root's own")
            << QByteArray(kRootStyled)
            << QVariantMap{{"iconFillColor", QColor(0, 0, 0, 0)}, {"strokeWidth", -2}, {"svgOpacity", 1.0F},
                           {"fillOpacity", 1.5F}, {"strokeOpacity", 1.0F}, {"fillRule", int(SvgImg::NonZero)},
                           {"strokeLinecap", ""}, {"strokeMitrelimit", -1.0F}}
            << QString::fromLatin1(kDeclaration) +
                   R"(<svg viewBox="0 0 8 8" stroke-width="2" fill-opacity="0.5" stroke-opacity="0.7" fill-rule="evenodd" stroke-linecap="square" stroke-miterlimit="3">
    <path d="M0 0"/>
</svg>
)";
        // The other side of the same limits: 0.999999 is below 1 and -0.5 is above -1, so both are
        // written. The three replaced attributes move to the end, while those left alone keep
        // their order.
        QTest::newRow("values just past the unset side replace them")
            << QByteArray(kRootStyled)
            << QVariantMap{{"strokeWidth", 1}, {"fillOpacity", 0.999999F}, {"strokeMitrelimit", -0.5F}}
            << QString::fromLatin1(kDeclaration) +
                   R"(<svg viewBox="0 0 8 8" stroke-opacity="0.7" fill-rule="evenodd" stroke-linecap="square" stroke-width="1" fill-opacity="0.999999" stroke-miterlimit="-0.5">
    <path d="M0 0"/>
</svg>
)";
        // XML names are case-sensitive, so viewbox is not viewBox and isn't kept. The circle must
        // also be closed before the path starts, or the path would end up inside it.
        QTest::newRow("lower-case viewbox is dropped; shapes stay siblings")
            << QByteArray(R"(<svg viewbox="0 0 4 4"><circle r="1"/><path d="M0 0"/></svg>)") << QVariantMap{}
            << QString::fromLatin1(kDeclaration) + R"(<svg>
    <circle r="1"/>
    <path d="M0 0"/>
</svg>
)";
        // The prefix is cut before the names are judged: s:viewBox is kept as viewBox, s:fill is
        // dropped like any shape's fill, and x:href stays as href. The namespace declarations are
        // not written.
        QTest::newRow("prefixed names are written by their local names")
            << QByteArray(kPrefixed)
            << QVariantMap{}
            << QString::fromLatin1(kDeclaration) + R"(<svg viewBox="0 0 4 4">
    <g>
        <path d="M0 0" href="#a"/>
    </g>
</svg>
)";
    }

    void rewrite()
    {
        QFETCH(QByteArray, input);
        QFETCH(QVariantMap, properties);
        QFETCH(QString, expected);

        SvgImg item;
        // The properties go in while there is no source, so the one load below must pick up all of
        // them. paints() uses the opposite order.
        setProperties(&item, properties);
        item.setSource(writeFile(m_dir.filePath(QStringLiteral("in.svg")), input));
        // Compares the whole document, so attribute order, indentation and the last line break all
        // count.
        QCOMPARE(QString::fromUtf8(item.generatedSvg()), expected);
    }

    // Each writer stores, rewrites and notifies only on a change, and notifies after the rewrite.
    void writersRewriteOnlyOnChange_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("first");
        QTest::addColumn<QVariant>("second");

        // These are only paths; the test function writes both files at the start of each row.
        const QString a = m_dir.filePath(QStringLiteral("a.svg"));
        const QString b = m_dir.filePath(QStringLiteral("b.svg"));
        QTest::newRow("source") << QByteArray("source") << QVariant(a) << QVariant(b);
        QTest::newRow("iconFillColor") << QByteArray("iconFillColor") << QVariant(QColor("#010203"))
                                       << QVariant(QColor("#040506"));
        // The two colours differ by a single step of blue, which must still count as a change.
        QTest::newRow("strokeColor") << QByteArray("strokeColor") << QVariant(QColor("#010203"))
                                     << QVariant(QColor("#010204"));
        QTest::newRow("strokeWidth") << QByteArray("strokeWidth") << QVariant(2) << QVariant(3);
        QTest::newRow("fillOpacity") << QByteArray("fillOpacity") << QVariant(0.5F) << QVariant(0.75F);
        QTest::newRow("strokeOpacity") << QByteArray("strokeOpacity") << QVariant(0.5F) << QVariant(0.75F);
        QTest::newRow("svgOpacity") << QByteArray("svgOpacity") << QVariant(0.5F) << QVariant(0.75F);
        // The first value has to differ from what a new item holds, or the first write would send
        // no signal. That is why EvenOdd comes before NonZero here.
        QTest::newRow("fillRule") << QByteArray("fillRule") << QVariant(int(SvgImg::EvenOdd))
                                  << QVariant(int(SvgImg::NonZero));
        QTest::newRow("strokeLinecap") << QByteArray("strokeLinecap") << QVariant("round") << QVariant("square");
        QTest::newRow("strokeMitrelimit") << QByteArray("strokeMitrelimit") << QVariant(2.0F) << QVariant(3.0F);
    }

    void writersRewriteOnlyOnChange()
    {
        QFETCH(QByteArray, property);
        QFETCH(QVariant, first);
        QFETCH(QVariant, second);

        const QByteArray before(R"(<svg viewBox="0 0 1 1"><path id="before"/></svg>)");
        const QByteArray after(R"(<svg viewBox="0 0 1 1"><path id="after"/></svg>)");
        const QString a = writeFile(m_dir.filePath(QStringLiteral("a.svg")), before);
        writeFile(m_dir.filePath(QStringLiteral("b.svg")), before);

        SvgImg item;
        // In the source row the first write is itself the load of a.svg. Loading it here already
        // would turn that write into a repeat without a signal.
        if (property != "source") {
            item.setSource(a);
        }
        // Looking up the property and its signal by name lets one function serve all ten rows.
        const QMetaProperty meta = item.metaObject()->property(item.metaObject()->indexOfProperty(property));
        QVERIFY(meta.hasNotifySignal());
        QSignalSpy spy(&item, meta.notifySignal());
        Recorder recorder(&item);
        // Both ends are given as meta-methods, since the signal is known only at run time. Sender
        // and receiver live in the same thread, so record() runs inside the emit.
        connect(&item, meta.notifySignal(), &recorder,
                recorder.metaObject()->method(recorder.metaObject()->indexOfSlot("record()")));

        QVERIFY(item.setProperty(property, first));
        QCOMPARE(spy.count(), 1);
        QVERIFY(item.generatedSvg().contains("before"));

        // Same value again: no re-read (the changed files stay unseen) and no signal.
        writeFile(m_dir.filePath(QStringLiteral("a.svg")), after);
        // Both files change because the second value reads a different one: b.svg in the source
        // row, a.svg again in the others.
        writeFile(m_dir.filePath(QStringLiteral("b.svg")), after);
        QVERIFY(item.setProperty(property, first));
        QCOMPARE(spy.count(), 1);
        QVERIFY(item.generatedSvg().contains("before"));

        // Now the value differs, so the item must read its file again and find the new content.
        QVERIFY(item.setProperty(property, second));
        QCOMPARE(spy.count(), 2);
        QVariant stored = item.property(property);
        // The property may hand back another type than the row holds, such as an enum for an int,
        // so it is converted before the two are compared.
        QVERIFY(stored.convert(second.metaType()));
        QCOMPARE(stored, second);
        QCOMPARE(recorder.seen.size(), 2);
        // Entry 1 belongs to the second change. If the signal came before the rewrite, the text
        // recorded there would still hold the old id.
        QVERIFY2(recorder.seen.at(1).contains("after"), "notified before the rewrite");
    }

    // NaN is unequal even to itself, so the check for a change passes each time, and setting it
    // twice gives two signals.
    void nanCountsAsAChange()
    {
        const QString a = writeFile(m_dir.filePath(QStringLiteral("a.svg")), R"(<svg viewBox="0 0 1 1"/>)");
        SvgImg item;
        item.setSource(a);
        QSignalSpy spy(&item, &SvgImg::svgOpacityChanged);
        const float nan = std::numeric_limits<float>::quiet_NaN();
        item.setSvgOpacity(nan);
        item.setSvgOpacity(nan);
        QCOMPARE(spy.count(), 2);
        QVERIFY(std::isnan(item.svgOpacity()));
        // Not below 1, so the property stays unset.
        QVERIFY(!item.generatedSvg().contains("opacity"));
    }

    // The file is swapped after loading, so any rewrite would show up as a viewBox of 0 0 2 2. The
    // generated text must stay the one from the first load.
    void aspectRatioModeGoesToTheRendererWithoutRewrite()
    {
        const QString a = writeFile(m_dir.filePath(QStringLiteral("a.svg")), R"(<svg viewBox="0 0 1 1" id="x"/>)");
        SvgImg item;
        QCOMPARE(item.aspectRatioMode(), Qt::IgnoreAspectRatio);
        item.setSource(a);
        const QByteArray generated = item.generatedSvg();
        writeFile(a, R"(<svg viewBox="0 0 2 2"/>)");

        QSignalSpy spy(&item, &SvgImg::aspectRatioModeChanged);
        item.setAspectRatioMode(Qt::KeepAspectRatio);
        item.setAspectRatioMode(Qt::KeepAspectRatio);
        // Unlike the writers tested above, this setter signals on each call, also when the mode is
        // the one already set.
        QCOMPARE(spy.count(), 2);
        QCOMPARE(item.aspectRatioMode(), Qt::KeepAspectRatio);
        QCOMPARE(item.generatedSvg(), generated);
    }

    // Each row names a few points and the colour expected there. They lie away from the edges of
    // the shapes, so smoothing along an edge can't change the result.
    void paints_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QVariantMap>("properties");
        QTest::addColumn<Pixels>("pixels");

        const QSize square(20, 20);
        const QSize wide(40, 20);
        QTest::newRow("root's own fill, the shape's dropped")
            << ":/data/left-half.svg" << square << QVariantMap{}
            << Pixels{{{5, 10}, kBlue}, {{15, 10}, kTransparent}};
        QTest::newRow("fill colour recolours")
            << ":/data/left-half.svg" << square << QVariantMap{{"iconFillColor", kGreen}}
            << Pixels{{{5, 10}, kGreen}, {{15, 10}, kTransparent}};
        // An alpha of 40 would leave the pixel almost clear; it has to be fully opaque green.
        QTest::newRow("fill colour's alpha has no effect")
            << ":/data/left-half.svg" << square << QVariantMap{{"iconFillColor", QColor(0, 255, 0, 40)}}
            << Pixels{{{5, 10}, kGreen}};
        // Half of 255 is 127.5, hence the alpha of 128; the tolerance in near() covers either way
        // of rounding.
        QTest::newRow("svg opacity dims") << ":/data/left-half.svg" << square << QVariantMap{{"svgOpacity", 0.5F}}
                                          << Pixels{{{5, 10}, QColor(0, 0, 255, 128)}};
        // Stretched to 40 by 20, the filled left half covers x from 0 up to 20: 2 and 18 are blue
        // and 22 is clear.
        QTest::newRow("stretched by default") << ":/data/left-half.svg" << wide << QVariantMap{}
                                              << Pixels{{{2, 10}, kBlue}, {{18, 10}, kBlue}, {{22, 10}, kTransparent}};
        // The drawing stays 20 by 20 and is centred in the width of 40, so it covers x from 10 up
        // to 30 with its filled half ending at 20. So 5 is beside the drawing, 12 and 18 are in
        // the filled half, and 22 is in the empty one.
        QTest::newRow("kept aspect ratio is centred")
            << ":/data/left-half.svg" << wide << QVariantMap{{"aspectRatioMode", int(Qt::KeepAspectRatio)}}
            << Pixels{{{5, 10}, kTransparent}, {{12, 10}, kBlue}, {{18, 10}, kBlue}, {{22, 10}, kTransparent}};
        // The map applies the mode first; the recolouring reloads the drawing after it.
        QTest::newRow("kept aspect ratio survives a recolouring")
            << ":/data/left-half.svg" << wide
            << QVariantMap{{"aspectRatioMode", int(Qt::KeepAspectRatio)}, {"iconFillColor", kGreen}}
            << Pixels{{{5, 10}, kTransparent}, {{12, 10}, kGreen}, {{22, 10}, kTransparent}};
        QTest::newRow("non-zero fills the hole") << ":/data/hole.svg" << square << QVariantMap{}
                                                 << Pixels{{{1, 1}, kBlack}, {{10, 10}, kBlack}};
        QTest::newRow("even-odd empties the hole")
            << ":/data/hole.svg" << square << QVariantMap{{"fillRule", int(SvgImg::EvenOdd)}}
            << Pixels{{{1, 1}, kBlack}, {{10, 10}, kTransparent}};
        QTest::newRow("the view box is moved to the origin")
            << ":/data/offset.svg" << square << QVariantMap{}
            << Pixels{{{5, 10}, kTransparent}, {{15, 10}, kBlack}};
        QTest::newRow("a shape's own stroke is dropped")
            << ":/data/line.svg" << square << QVariantMap{} << Pixels{{{10, 10}, kTransparent}};
        // The line needs both a colour and a width from the properties. The second point lies off
        // the line and shows that the stroke doesn't spread over the picture.
        QTest::newRow("stroke colour and width draw it")
            << ":/data/line.svg" << square << QVariantMap{{"strokeColor", QColor("#ff00ff")}, {"strokeWidth", 2}}
            << Pixels{{{10, 10}, QColor("#ff00ff")}, {{10, 2}, kTransparent}};
    }

    void paints()
    {
        QFETCH(QString, source);
        QFETCH(QSize, size);
        QFETCH(QVariantMap, properties);
        QFETCH(Pixels, pixels);

        SvgImg item;
        item.setSource(source);
        // The source is loaded already, so each property must take effect on a drawing that is in
        // place.
        setProperties(&item, properties);
        const QImage image = paintItem(item, size.width(), size.height());
        for (const auto& [point, expected] : pixels) {
            const QColor actual = image.pixelColor(point);
            // The message gives the point and both colours with their alpha, as a failed row would
            // otherwise not tell which pixel was wrong.
            QVERIFY2(samePixel(actual, expected),
                     qPrintable(QStringLiteral("at (%1, %2): %3, expected %4")
                                    .arg(point.x())
                                    .arg(point.y())
                                    .arg(actual.name(QColor::HexArgb), expected.name(QColor::HexArgb))));
        }
    }

    // Clearing the source counts as a change and is signalled once, but the drawing loaded before
    // is still painted.
    void emptySourceReadsNothingAndKeepsThePicture()
    {
        SvgImg item;
        item.setSource(QStringLiteral(":/data/left-half.svg"));
        QSignalSpy spy(&item, &SvgImg::sourceChanged);
        item.setSource(QString());
        QCOMPARE(spy.count(), 1);
        QVERIFY(samePixel(paintItem(item, 20, 20).pixelColor(5, 10), kBlue));
    }

    // Different ways to fail with one expected outcome: a path that doesn't exist, one that is a
    // directory, and a document that can be opened but ends too early.
    void unreadableSourceLogsAndKeepsThePicture_data()
    {
        QTest::addColumn<QString>("source");
        QTest::newRow("missing resource") << ":/data/missing.svg";
        QTest::newRow("missing file") << m_dir.filePath(QStringLiteral("missing.svg"));
        QTest::newRow("directory") << m_dir.path();
        QTest::newRow("truncated document") << ":/data/broken.svg";
    }

    void unreadableSourceLogsAndKeepsThePicture()
    {
        QFETCH(QString, source);
        SvgImg item;
        item.setSource(QStringLiteral(":/data/left-half.svg"));
        const QByteArray generated = item.generatedSvg();

        // Has to be announced before the load. The test also fails if the message does not come.
        // Only its start is matched, so the rest may differ from row to row.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Cannot read file")));
        QSignalSpy spy(&item, &SvgImg::sourceChanged);
        item.setSource(source);
        QCOMPARE(spy.count(), 1);
        // The property takes the new path even though nothing could be read from it, while the
        // generated text and the picture remain those of the last good load.
        QCOMPARE(item.source(), source);
        QCOMPARE(item.generatedSvg(), generated);
        QVERIFY(samePixel(paintItem(item, 20, 20).pixelColor(5, 10), kBlue));
    }

    void rootThatIsNotSvgIsRejected()
    {
        SvgImg item;
        const QString source = QStringLiteral(":/data/not-svg.xml");
        QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("Failed to load svg data for source ") + source));
        // The second message is the generated text itself, which here is nothing but the
        // declaration. It must match in full, line break included.
        QTest::ignoreMessage(QtDebugMsg, kDeclaration);
        item.setSource(source);
        // An unreadable source leaves the earlier text in place, but a document that parses and
        // has the wrong root leaves the declaration alone.
        QCOMPARE(item.generatedSvg(), QByteArray(kDeclaration));
        // Painting whatever the renderer kept must be safe.
        paintItem(item, 20, 20);
    }

private:
    // Shared by all tests of this class and deleted with its contents when the test object goes.
    QTemporaryDir m_dir;
};

// The tests create a Qt Quick item and paint with it, so this main sets up a GUI application
// rather than a core one.
QTEST_MAIN(TstSvgImg)
#include "tst_svgimg.moc"
