// The test of the scene graphs' comparison: copies of real pictures of both runs, one of them
// altered the way a renderer fault would alter it, must fail orvane-shot-compare; the untouched
// copies must pass. The item lists stay as the flows wrote them: the fault is in the picture only.
//
// Reads the pictures of flows that ran before (their tests are this test's fixtures) from
// E2E_SHOTS_DIR; ORVANE_SHOT_COMPARE is the tool.

#include <QtTest>

#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <optional>

#include "ShotListing.h"

namespace {

struct Listed
{
    QString path;
    QRect place;
    QString text;
    bool changing = false;
};

QList<Listed> readListing(const QString& file)
{
    QList<Listed> items;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return items;
    }
    QTextStream stream(&in);
    while (!stream.atEnd()) {
        if (const std::optional<shotlisting::Item> item = shotlisting::parse(stream.readLine())) {
            items.append({item->path, item->place, item->text, item->changing});
        }
    }
    return items;
}

// What both runs list alike and steady: the comparison leaves out what differs between them
// (live values) and what was changing, so altering that proves nothing.
QList<Listed> listedAlike(const QString& file, const QString& otherFile)
{
    const QList<Listed> other = readListing(otherFile);
    QList<Listed> alike;
    for (const Listed& item : readListing(file)) {
        const bool same = std::any_of(other.cbegin(), other.cend(), [&item](const Listed& o) {
            return o.path == item.path && o.place == item.place && o.text == item.text && !o.changing;
        });
        if (same && !item.changing) {
            alike.append(item);
        }
    }
    return alike;
}

// The first listed item whose path ends in /<name>, or has /<name>/ and ends in <suffix>.
std::optional<Listed> find(const QList<Listed>& items, const QString& name, const QString& suffix = {})
{
    for (const Listed& item : items) {
        const QString key = item.path.section(QLatin1Char('#'), 0, -2);
        const bool named = key.endsWith(QLatin1Char('/') + name)
                           || (!suffix.isEmpty() && key.contains(QLatin1Char('/') + name + QLatin1Char('/'))
                               && key.endsWith(suffix));
        if (named && item.place.width() > 0 && item.place.height() > 0) {
            return item;
        }
    }
    return std::nullopt;
}

std::optional<Listed> findText(const QList<Listed>& items, const QString& text)
{
    for (const Listed& item : items) {
        if (item.text == text && item.place.width() > 0) {
            return item;
        }
    }
    return std::nullopt;
}

// The colour most pixels have on the ring just outside `place`: what is behind the item.
QRgb around(const QImage& image, const QRect& place)
{
    QHash<QRgb, int> counts;
    const QRect ring = place.adjusted(-2, -2, 2, 2);
    for (int x = ring.left(); x <= ring.right(); ++x) {
        for (const int y : {ring.top(), ring.bottom()}) {
            if (image.rect().contains(x, y)) {
                ++counts[image.pixel(x, y)];
            }
        }
    }
    for (int y = ring.top(); y <= ring.bottom(); ++y) {
        for (const int x : {ring.left(), ring.right()}) {
            if (image.rect().contains(x, y)) {
                ++counts[image.pixel(x, y)];
            }
        }
    }
    QRgb best = qRgb(255, 255, 255);
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    }
    return best;
}

// A rounded top-left corner of `box` drawn square: the top side's pixels carried to the corner
// above the diagonal, the left side's below it.
void squareCorner(QImage& image, const QRect& box, int radius)
{
    const int size = radius + 2;
    const QImage original = image.copy();
    for (int dy = 0; dy < size; ++dy) {
        for (int dx = 0; dx < size; ++dx) {
            const int x = box.left() + dx;
            const int y = box.top() + dy;
            image.setPixel(x, y, dy < dx ? original.pixel(box.left() + size, y) : original.pixel(x, box.top() + size));
        }
    }
}

// The value boxes' corner radius.
constexpr int kValueBoxRadius = 3;

struct Picture
{
    QString run;  // <flow>/<case>/<locale>
    QString name; // <width>x<height>/<NN>-<name>
};

QString shots()
{
    return QStringLiteral(E2E_SHOTS_DIR);
}

// Copies one picture of both runs (and its lists) to <dir>/{software,opengl}/.
bool copyPicture(const Picture& picture, const QString& dir)
{
    for (const QString& graph : {QStringLiteral("software"), QStringLiteral("opengl")}) {
        const QString from = shots() + QLatin1Char('/') + graph + QLatin1Char('/') + picture.run + QLatin1Char('/');
        const QString to = dir + QLatin1Char('/') + graph + QLatin1Char('/');
        if (!QDir().mkpath(QFileInfo(to + picture.name).path())) {
            return false;
        }
        for (const QString& suffix : {QStringLiteral(".png"), QStringLiteral(".txt")}) {
            QFile::remove(to + picture.name + suffix);
            if (!QFile::copy(from + picture.name + suffix, to + picture.name + suffix)) {
                qWarning("cannot copy %s", qPrintable(from + picture.name + suffix));
                return false;
            }
        }
    }
    return true;
}

// The one place the tool writes its reports under.
QString reports()
{
    return shots() + QStringLiteral("/compare");
}

// Runs the comparison of <dir>/software with <dir>/opengl, reporting to `report`; its output in
// `output`.
int compare(const QString& dir, const QString& report, QString& output)
{
    QProcess tool;
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(qEnvironmentVariable("ORVANE_SHOT_COMPARE"),
               {dir + QStringLiteral("/software"), dir + QStringLiteral("/opengl"), report});
    if (!tool.waitForFinished(60000)) {
        output = QStringLiteral("the tool did not finish");
        return -1;
    }
    output = QString::fromLocal8Bit(tool.readAll());
    return tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
}

// The same with a fresh report folder in the tool's place.
int compare(const QString& dir, QString& output)
{
    QTemporaryDir report(reports() + QStringLiteral("/tst_shot_compare-XXXXXX"));
    if (!report.isValid()) {
        output = QStringLiteral("cannot make a report folder under ") + reports();
        return -1;
    }
    return compare(dir, report.path() + QStringLiteral("/report"), output);
}

bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

using Alteration = std::function<bool(QImage&, const QList<Listed>&)>;

const Picture kFaultList{QStringLiteral("window/faultRaisedAndCleared/en_GB"), QStringLiteral("960x540/01-fault-raised")};
const Picture kCurrentPage{QStringLiteral("tour/controlPages/en_GB"), QStringLiteral("960x540/01-current-page")};
// A pump that withholds its ranges: the value boxes show the dash of a value not known in every run.
const Picture kRangesNotKnown{QStringLiteral("values_ranges/nextPumpShowsNothingOfTheLast/en_GB"),
                              QStringLiteral("960x540/02-pump-b-current")};
const Picture kMainScreen{QStringLiteral("tour/startUpAndMainScreen/en_GB"), QStringLiteral("960x540/03-main-screen")};

} // namespace

Q_DECLARE_METATYPE(Picture)
Q_DECLARE_METATYPE(Alteration)

class TestShotCompare : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void untouchedCopiesPass_data();
    void untouchedCopiesPass();
    void alteredCopiesFail_data();
    void alteredCopiesFail();
    void keptChangingHeldToASmallShare_data();
    void keptChangingHeldToASmallShare();
    void reportElsewhereRefused_data();
    void reportElsewhereRefused();
    void removesOnlyWhatItWrote();
};

void TestShotCompare::initTestCase()
{
    QVERIFY(QDir().mkpath(reports()));
}

void TestShotCompare::untouchedCopiesPass_data()
{
    QTest::addColumn<Picture>("picture");
    // The run whose listing is written again with its items of one path made in the opposite
    // order (as a view makes its rows in its own order under each scene graph); none if empty.
    QTest::addColumn<QString>("relisted");
    for (const Picture& picture : {kFaultList, kCurrentPage, kMainScreen}) {
        QTest::newRow(qPrintable(picture.run + QLatin1Char('/') + picture.name)) << picture << QString();
    }
    QTest::newRow("siblings made in another order under OpenGL") << kCurrentPage << QStringLiteral("opengl");
    QTest::newRow("siblings made in another order under software") << kCurrentPage << QStringLiteral("software");
}

void TestShotCompare::untouchedCopiesPass()
{
    QFETCH(Picture, picture);
    QFETCH(QString, relisted);
    QTemporaryDir dir;
    QVERIFY(copyPicture(picture, dir.path()));
    QString output;
    QCOMPARE(compare(dir.path(), output), 0);
    QVERIFY2(output.contains(QStringLiteral("ok   ") + picture.name), qPrintable(output));
    if (relisted.isEmpty()) {
        return;
    }

    // Each item of a repeated path numbered from the other end, the lines in the opposite order:
    // the same items at the same places match as before, nothing left out beyond the untouched.
    const QString listing = dir.path() + QLatin1Char('/') + relisted + QLatin1Char('/') + picture.name
                            + QStringLiteral(".txt");
    QFile file(listing);
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    file.close();
    QHash<QString, int> counts;
    for (const QString& line : std::as_const(lines)) {
        if (const auto item = shotlisting::parse(line)) {
            ++counts[item->path.section(QLatin1Char('#'), 0, -2)];
        }
    }
    int renumbered = 0;
    for (QString& line : lines) {
        const auto item = shotlisting::parse(line);
        const QString path = item ? item->path.section(QLatin1Char('#'), 0, -2) : QString();
        if (!item || counts.value(path) < 2) {
            continue;
        }
        const int number = item->path.section(QLatin1Char('#'), -1).toInt();
        line = path + QLatin1Char('#') + QString::number(counts.value(path) - 1 - number)
               + line.mid(item->path.size());
        ++renumbered;
    }
    QVERIFY2(renumbered >= 10, "the picture has items of a repeated path");
    std::reverse(lines.begin(), lines.end());
    QVERIFY(writeFile(listing, lines.join(QLatin1Char('\n')).toUtf8() + '\n'));
    const QString untouched = output.section(QLatin1Char('\n'), 0, 0);
    QVERIFY2(compare(dir.path(), output) == 0, qPrintable(output));
    QCOMPARE(output.section(QLatin1Char('\n'), 0, 0), untouched);
}

void TestShotCompare::alteredCopiesFail_data()
{
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<Alteration>("alteration");
    // The copies altered: the OpenGL copy, then the software copy (a fault in either run fails).
    QTest::addColumn<QStringList>("graphs");
    const QStringList both = {QStringLiteral("opengl"), QStringLiteral("software")};

    const auto fill = [](const QString& name, const QString& suffix, bool black) -> Alteration {
        return [name, suffix, black](QImage& image, const QList<Listed>& items) {
            const auto item = find(items, name, suffix);
            if (!item) {
                qWarning("no %s listed", qPrintable(name));
                return false;
            }
            QPainter(&image).fillRect(item->place, black ? QColor(Qt::black) : QColor(around(image, item->place)));
            return true;
        };
    };
    QTest::newRow("a fault tile removed") << kFaultList << fill(QStringLiteral("faultStatusRow"), {}, false) << both;
    QTest::newRow("the speed-range chart blanked")
        << kCurrentPage << fill(QStringLiteral("currentChart"), {}, false) << both;
    QTest::newRow("a main tab label drawn black") << kMainScreen << fill(QStringLiteral("tabLabel0"), {}, true) << both;
    // Pictures are compared as glyphs are, and still fail when one is missing.
    QTest::newRow("a sub-tab icon left out")
        << kMainScreen << fill(QStringLiteral("voltageTabButton"), QStringLiteral("/SvgImg"), false) << both;
    QTest::newRow("a box's outline layer drawn black")
        << kCurrentPage << fill(QStringLiteral("speedAtLowInputTextEdit"), QStringLiteral("/QQuickShape"), true) << both;
    QTest::newRow("a word cut") << kMainScreen << Alteration([](QImage& image, const QList<Listed>& items) {
        // "Temperature" to "Tempera": the last four of eleven letters covered by what is behind them.
        const auto item = findText(items, QStringLiteral("Temperature"));
        if (!item) {
            qWarning("no Temperature listed");
            return false;
        }
        QRect cut = item->place;
        cut.setLeft(cut.left() + cut.width() * 7 / 11);
        QPainter(&image).fillRect(cut, QColor(around(image, cut)));
        return true;
    }) << both;
    QTest::newRow("a square corner where a rounded one belongs")
        << kCurrentPage << Alteration([](QImage& image, const QList<Listed>& items) {
               const auto item = find(items, QStringLiteral("speedAtLowInputTextEdit"), QStringLiteral("/QQuickShape"));
               if (!item) {
                   qWarning("no value box listed");
                   return false;
               }
               squareCorner(image, item->place, kValueBoxRadius);
               return true;
           })
        // A corner drawn square by the software renderer differs too little from OpenGL's own
        // anti-aliased corner (a dropped rounding is an OpenGL layer's fault).
        << QStringList{QStringLiteral("opengl")};
    // A renderer that drops a small glyph: the dash of a value box whose value is not known, its
    // first run of inked columns covered by what is behind it.
    QTest::newRow("the dash of a value not known left out")
        << kRangesNotKnown << Alteration([](QImage& image, const QList<Listed>& items) {
               const auto item = std::find_if(items.cbegin(), items.cend(), [](const Listed& listed) {
                   return listed.text == QStringLiteral("—")
                          && listed.path.contains(QStringLiteral("/speedAtLowInputTextEdit/"));
               });
               if (item == items.cend()) {
                   qWarning("no value not known listed");
                   return false;
               }
               const QRgb behind = around(image, item->place);
               const auto inked = [&](int x) {
                   for (int y = item->place.top(); y <= item->place.bottom(); ++y) {
                       const QRgb pixel = image.pixel(x, y);
                       if (std::max({std::abs(qRed(pixel) - qRed(behind)), std::abs(qGreen(pixel) - qGreen(behind)),
                                     std::abs(qBlue(pixel) - qBlue(behind))})
                           > 40) {
                           return true;
                       }
                   }
                   return false;
               };
               int left = item->place.left();
               while (left <= item->place.right() && !inked(left)) {
                   ++left;
               }
               int right = left;
               while (right <= item->place.right() && inked(right)) {
                   ++right;
               }
               if (right > item->place.right()) {
                   return false;
               }
               QPainter(&image).fillRect(QRect(left, item->place.top(), right - left, item->place.height()), QColor(behind));
               return true;
           })
        << both;
    // A renderer that drops a pale fill: the open main tab drawn white like the others (its
    // label left as it is).
    QTest::newRow("the open main tab's fill left out")
        << kMainScreen << Alteration([](QImage& image, const QList<Listed>& items) {
               const auto open = find(items, QStringLiteral("tabLabel0"));
               const auto closed = find(items, QStringLiteral("tabLabel1"));
               if (!open || !closed) {
                   qWarning("no main tabs listed");
                   return false;
               }
               const auto mostly = [&image](const QRect& place) {
                   QHash<QRgb, int> counts;
                   for (int y = place.top(); y <= place.bottom(); ++y) {
                       for (int x = place.left(); x <= place.right(); ++x) {
                           ++counts[image.pixel(x, y)];
                       }
                   }
                   return std::max_element(counts.cbegin(), counts.cend()).key();
               };
               const QRgb tabFill = mostly(open->place);
               const QRgb white = mostly(closed->place);
               if (tabFill == white) {
                   return false;
               }
               for (int y = open->place.top(); y <= open->place.bottom(); ++y) {
                   for (int x = open->place.left(); x <= open->place.right(); ++x) {
                       if (image.pixel(x, y) == tabFill) {
                           image.setPixel(x, y, white);
                       }
                   }
               }
               return true;
           })
        << both;
}

void TestShotCompare::alteredCopiesFail()
{
    QFETCH(Picture, picture);
    QFETCH(Alteration, alteration);
    QFETCH(QStringList, graphs);
    for (const QString& graph : std::as_const(graphs)) {
        QTemporaryDir dir;
        QVERIFY(copyPicture(picture, dir.path()));
        const QString png = dir.path() + QLatin1Char('/') + graph + QLatin1Char('/') + picture.name + QStringLiteral(".png");
        QImage image = QImage(png).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!image.isNull());
        const QImage untouched = image.copy();
        const QString other = graph == QLatin1String("software") ? QStringLiteral("opengl") : QStringLiteral("software");
        const auto listing = [&](const QString& run) {
            return dir.path() + QLatin1Char('/') + run + QLatin1Char('/') + picture.name + QStringLiteral(".txt");
        };
        // Only what both runs list alike and steady is altered: a live value would prove nothing.
        if (!alteration(image, listedAlike(listing(graph), listing(other)))) {
            QFAIL("nothing listed to alter");
        }
        QVERIFY(image != untouched);
        QVERIFY(image.save(png));
        QString output;
        const int code = compare(dir.path(), output);
        QVERIFY2(code == 1 && output.contains(QStringLiteral("FAIL ") + picture.name), qPrintable(output));
        qInfo("%s altered: %s", qPrintable(graph), qPrintable(output.mid(output.indexOf(QStringLiteral("FAIL "))).section(QLatin1Char('\n'), 0, 0)));
    }
}

void TestShotCompare::keptChangingHeldToASmallShare_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("passes");
    QTest::newRow("a tab label (1.5 % of the window)") << QStringLiteral("tabLabel0") << true;
    QTest::newRow("the pump status panel (15 %)") << QStringLiteral("pumpStatus") << false;
}

// An item the flow saw moving or fading in every try at the picture is left out with what lies
// inside it, and held to a small share of the window: an endless label passes, a panel that
// flickers without end fails. Marked so in the OpenGL run's list only, as one run may see it.
void TestShotCompare::keptChangingHeldToASmallShare()
{
    QFETCH(QString, item);
    QFETCH(bool, passes);
    QTemporaryDir dir;
    QVERIFY(copyPicture(kMainScreen, dir.path()));
    const QString listing = dir.path() + QStringLiteral("/opengl/") + kMainScreen.name + QStringLiteral(".txt");
    QFile file(listing);
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    file.close();
    int marked = 0;
    for (QString& line : lines) {
        const auto listed = shotlisting::parse(line);
        if (!listed || !listed->path.endsWith(QLatin1Char('/') + item + QStringLiteral("#0")))
            continue;
        QStringList fields = line.section(QLatin1Char('\t'), 0, 0).split(QLatin1Char(' '));
        fields[fields.size() - 3] = QStringLiteral("2");
        line = fields.join(QLatin1Char(' ')) + QLatin1Char('\t') + line.section(QLatin1Char('\t'), 1);
        ++marked;
    }
    QCOMPARE(marked, 1);
    QVERIFY(writeFile(listing, lines.join(QLatin1Char('\n')).toUtf8() + '\n'));
    QString output;
    const int code = compare(dir.path(), output);
    if (passes) {
        QVERIFY2(code == 0 && output.contains(QStringLiteral("ok   ") + kMainScreen.name), qPrintable(output));
    } else {
        QVERIFY2(code == 1 && output.contains(QStringLiteral("moved or faded in every try")), qPrintable(output));
    }
}

using Place = std::function<QString(const QString& outside, const QString& scratch)>;
Q_DECLARE_METATYPE(Place)

void TestShotCompare::reportElsewhereRefused_data()
{
    // A report folder anywhere but under the build's place for reports is refused before
    // anything is removed or written: `outside` is a folder elsewhere holding a file; `scratch`
    // a folder under the place.
    QTest::addColumn<Place>("place");
    QTest::newRow("a folder elsewhere") << Place([](const QString& outside, const QString&) { return outside; });
    QTest::newRow("a new folder elsewhere")
        << Place([](const QString& outside, const QString&) { return outside + QStringLiteral("/report"); });
    QTest::newRow("the file system's root") << Place([](const QString&, const QString&) { return QStringLiteral("/"); });
    QTest::newRow("the place itself") << Place([](const QString&, const QString&) { return reports(); });
    QTest::newRow("a path climbing out of the place") << Place([](const QString& outside, const QString&) {
        const int depth = int(reports().split(QLatin1Char('/'), Qt::SkipEmptyParts).size());
        return reports() + QStringLiteral("/..").repeated(depth) + outside;
    });
    QTest::newRow("a link in the place leading elsewhere") << Place([](const QString& outside, const QString& scratch) {
        const QString link = scratch + QStringLiteral("/link");
        return QFile::link(outside, link) ? link : QString();
    });
    QTest::newRow("a folder under such a link") << Place([](const QString& outside, const QString& scratch) {
        const QString link = scratch + QStringLiteral("/link");
        return QFile::link(outside, link) ? link + QStringLiteral("/report") : QString();
    });
}

void TestShotCompare::reportElsewhereRefused()
{
    QFETCH(Place, place);
    QTemporaryDir pictures;
    QTemporaryDir outside;
    QTemporaryDir scratch(reports() + QStringLiteral("/tst_shot_compare-XXXXXX"));
    QVERIFY(pictures.isValid() && outside.isValid() && scratch.isValid());
    QVERIFY(writeFile(outside.path() + QStringLiteral("/keep.txt"), "not the tool's"));
    // Pictures that differ, so that a report would be written.
    QVERIFY(copyPicture(kMainScreen, pictures.path()));
    const QString png = pictures.path() + QStringLiteral("/opengl/") + kMainScreen.name + QStringLiteral(".png");
    QImage image(png);
    image.fill(Qt::black);
    QVERIFY(image.save(png));
    const QString report = place(outside.path(), scratch.path());
    QVERIFY(!report.isEmpty());

    QString output;
    QCOMPARE(compare(pictures.path(), report, output), 2);
    QVERIFY2(output.contains(QStringLiteral("refused")), qPrintable(output));
    QCOMPARE(QDir(outside.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("keep.txt")});
    QVERIFY(!QFileInfo::exists(scratch.path() + QStringLiteral("/link/report")));
}

void TestShotCompare::removesOnlyWhatItWrote()
{
    QTemporaryDir pictures;
    QTemporaryDir scratch(reports() + QStringLiteral("/tst_shot_compare-XXXXXX"));
    QVERIFY(pictures.isValid() && scratch.isValid());
    const QString report = scratch.path() + QStringLiteral("/report");
    const QString written = report + QLatin1Char('/') + kMainScreen.name + QStringLiteral(".png");
    const QString png = pictures.path() + QStringLiteral("/opengl/") + kMainScreen.name + QStringLiteral(".png");
    const auto differ = [&] {
        QImage image(png);
        QPainter(&image).fillRect(QRect(0, 0, 200, 100), Qt::black);
        return image.save(png);
    };
    QString output;

    // A failing comparison makes the folder and writes the pictures side by side.
    QVERIFY(copyPicture(kMainScreen, pictures.path()));
    QVERIFY(differ());
    QCOMPARE(compare(pictures.path(), report, output), 1);
    QVERIFY2(QFileInfo::exists(written), qPrintable(output));

    // Files put there by others, and a marker edited to name a file outside the folder, stay.
    const QString others = report + QStringLiteral("/notes.txt");
    const QString othersBeside = QFileInfo(written).path() + QStringLiteral("/notes.txt");
    const QString victim = scratch.path() + QStringLiteral("/victim.txt");
    QVERIFY(writeFile(others, "mine"));
    QVERIFY(writeFile(othersBeside, "mine"));
    QVERIFY(writeFile(victim, "mine"));
    {
        QFile marker(report + QStringLiteral("/.orvane-shot-compare"));
        QVERIFY(marker.open(QIODevice::Append));
        marker.write("file ../victim.txt\nfile " + scratch.path().toUtf8() + "/victim.txt\nfolder ..\n");
    }

    // The next run, alike pictures: its own picture is gone, nothing else.
    QVERIFY(copyPicture(kMainScreen, pictures.path()));
    QCOMPARE(compare(pictures.path(), report, output), 0);
    QVERIFY2(!QFileInfo::exists(written), qPrintable(output));
    for (const QString& kept : {others, othersBeside, victim}) {
        QVERIFY2(QFileInfo::exists(kept), qPrintable(kept));
    }

    // Once the others' files are gone, the folders it made go at its next run.
    QVERIFY(QFile::remove(others) && QFile::remove(othersBeside));
    QCOMPARE(compare(pictures.path(), report, output), 0);
    QVERIFY2(!QFileInfo::exists(report), qPrintable(output));
    QVERIFY(QFileInfo::exists(victim));

    // A folder that holds files the tool did not write gets no report and loses nothing; the
    // comparison itself still fails.
    QVERIFY(writeFile(others, "mine"));
    QVERIFY(differ());
    QCOMPARE(compare(pictures.path(), report, output), 1);
    QVERIFY2(output.contains(QStringLiteral("no report written")), qPrintable(output));
    QVERIFY2(output.contains(QStringLiteral("FAIL ") + kMainScreen.name), qPrintable(output));
    QCOMPARE(QDir(report).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("notes.txt")});
}

QTEST_GUILESS_MAIN(TestShotCompare)
#include "tst_shot_compare.moc"
