// Compares the pictures of one end-to-end flow drawn by the two scene graphs:
//
//   orvane-shot-compare <software dir> <opengl dir>
//
// Each <width>x<height>/<NN>-<name>.png under the first folder is compared with the picture of
// the same name under the second. The two renderers place text and anti-aliased edges a little
// differently, so single pixels may differ; what must not differ is a surface: a layer drawn
// black, a shadow or a rounded mask left out. The pictures are compared as 8 x 8 blocks, a
// block's colour the mean of its pixels, where a glyph drawn slightly bolder moves the mean a
// little and a missing surface moves it a lot.
// The pump's live values differ between the runs, and animations: the items listed beside each
// picture (<NN>-<name>.txt: item, place, opacity, cursor, colour, text) that differ, stand elsewhere or
// fade differently are left out of the comparison, in both pictures.
// Where the pictures differ, the two side by side with the differing blocks outlined (and what
// was left out hatched) go to <build>/e2e-shots/compare/<flow>/<case>/<locale>/ for a person
// to look at.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QPair>
#include <QRect>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kBlock = 8;
// A block whose mean colour differs by more than this in one channel has lost or gained a
// surface (a black layer differs by some 200, a dropped picture by 100 or more).
constexpr int kTextTolerance = 24;
// Where no text is, the renderers agree closely (edges of shapes, pictures, lines): a missing
// shadow shows here.
constexpr int kSurfaceTolerance = 20;
// A few blocks may pass the tolerance where both draw an edge a little differently; a missing
// surface covers more of them.
constexpr int kBlocksAllowed = 8;

struct Result
{
    int worstText = 0;    // the largest block difference over text, 0..255
    int worstSurface = 0; // elsewhere
    std::vector<QRect> differing; // the blocks over the tolerance, in pixels
};

// `texts`: where text is drawn, in either picture.
Result compare(const QImage& a, const QImage& b, const QList<QRect>& texts)
{
    Result result;
    const int columns = (a.width() + kBlock - 1) / kBlock;
    const int rows = (a.height() + kBlock - 1) / kBlock;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const QRect block = QRect(column * kBlock, row * kBlock, kBlock, kBlock).intersected(a.rect());
            long sum[2][3] = {{0, 0, 0}, {0, 0, 0}};
            for (int y = block.top(); y <= block.bottom(); ++y) {
                const auto* lineA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
                const auto* lineB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
                for (int x = block.left(); x <= block.right(); ++x) {
                    sum[0][0] += qRed(lineA[x]);
                    sum[0][1] += qGreen(lineA[x]);
                    sum[0][2] += qBlue(lineA[x]);
                    sum[1][0] += qRed(lineB[x]);
                    sum[1][1] += qGreen(lineB[x]);
                    sum[1][2] += qBlue(lineB[x]);
                }
            }
            const long pixels = long(block.width()) * block.height();
            int difference = 0;
            for (int channel = 0; channel < 3; ++channel) {
                difference = std::max(difference, int(std::labs(sum[0][channel] - sum[1][channel]) / pixels));
            }
            const bool text = std::any_of(texts.cbegin(), texts.cend(),
                                          [&](const QRect& place) { return place.adjusted(-2, -2, 2, 2).intersects(block); });
            int& worst = text ? result.worstText : result.worstSurface;
            worst = std::max(worst, difference);
            if (difference > (text ? kTextTolerance : kSurfaceTolerance)) {
                result.differing.push_back(block);
            }
        }
    }
    return result;
}

// An item shown in a picture, as the flow listed it.
struct Shown
{
    QRect place;
    int opacity = 100; // percent
    bool cursor = false; // a blinking text cursor: never the same
    QString colour;
    QString text;

    bool operator==(const Shown& other) const
    {
        return place == other.place && opacity == other.opacity && !cursor && !other.cursor && colour == other.colour
               && text == other.text;
    }
    bool operator!=(const Shown& other) const { return !(*this == other); }
};

// <item path> <x> <y> <width> <height> <opacity> <cursor>\t<colour> <text>, by item path.
QHash<QString, Shown> readShown(const QString& path)
{
    QHash<QString, Shown> shown;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return shown;
    }
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        const QStringList fields = line.section(QLatin1Char('\t'), 0, 0).split(QLatin1Char(' '));
        const qsizetype n = fields.size();
        if (n < 7) {
            continue;
        }
        Shown item;
        item.place = QRect(fields.at(n - 6).toInt(), fields.at(n - 5).toInt(), fields.at(n - 4).toInt(),
                           fields.at(n - 3).toInt());
        item.opacity = fields.at(n - 2).toInt();
        item.cursor = fields.at(n - 1) == QLatin1String("1");
        // "<colour> <text>": the colour marks a Rectangle whose colour an animation changes.
        item.text = line.section(QLatin1Char('\t'), 1).section(QLatin1Char(' '), 1);
        item.colour = line.section(QLatin1Char('\t'), 1).section(QLatin1Char(' '), 0, 0);
        shown.insert(fields.mid(0, n - 6).join(QLatin1Char(' ')), item);
    }
    return shown;
}

// The places of the items that are not the same in both runs; `texts` gets the places of every text.
QList<QRect> differingItems(const QString& shownA, const QString& shownB, QList<QRect>& texts)
{
    const auto a = readShown(shownA);
    const auto b = readShown(shownB);
    QList<QRect> places;
    for (const auto* one : {&a, &b}) {
        const auto* other = one == &a ? &b : &a;
        for (auto it = one->cbegin(); it != one->cend(); ++it) {
            if (!it.value().text.isEmpty()) {
                texts.append(it.value().place);
            }
            const auto there = other->constFind(it.key());
            if (there == other->cend() || there.value() != it.value()) {
                places.append(it.value().place);
            }
        }
    }
    return places;
}

// Covers what is left out the same way in both pictures.
void leaveOut(QImage& image, const QList<QRect>& places)
{
    QPainter painter(&image);
    for (const QRect& place : places) {
        painter.fillRect(place.adjusted(-2, -2, 2, 2), Qt::lightGray);
        painter.fillRect(place.adjusted(-2, -2, 2, 2), QBrush(Qt::darkGray, Qt::BDiagPattern));
    }
}

// The two pictures side by side, the differing blocks outlined in both.
QImage sideBySide(const QImage& software, const QImage& opengl, const std::vector<QRect>& blocks)
{
    QImage out(software.width() * 2 + 8, software.height(), QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter painter(&out);
    painter.drawImage(0, 0, software);
    painter.drawImage(software.width() + 8, 0, opengl);
    painter.setPen(QPen(Qt::magenta, 1));
    for (const QRect& block : blocks) {
        painter.drawRect(block.adjusted(0, 0, -1, -1));
        painter.drawRect(block.translated(software.width() + 8, 0).adjusted(0, 0, -1, -1));
    }
    return out;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv); // QPainter's text and image formats
    QTextStream out(stdout);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        out << "usage: orvane-shot-compare <software dir> <opengl dir>\n";
        return 2;
    }
    const QDir software(QFileInfo(arguments.at(1)).absoluteFilePath());
    const QDir opengl(QFileInfo(arguments.at(2)).absoluteFilePath());
    QStringList names;
    for (const QDir& dir : {software, opengl}) {
        QDirIterator it(dir.absolutePath(), {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString name = dir.relativeFilePath(it.next());
            if (!names.contains(name)) {
                names.append(name);
            }
        }
    }
    names.sort();
    if (names.isEmpty()) {
        out << "no pictures under " << software.path() << " or " << opengl.path() << "\n";
        return 1;
    }

    // <build>/e2e-shots/software/<flow>/<case>/<locale> -> <build>/e2e-shots/compare/<flow>/<case>/<locale>
    const QStringList parts = QDir::cleanPath(software.absolutePath()).split(QLatin1Char('/'));
    const QString reportDir = parts.mid(0, parts.size() - 4).join(QLatin1Char('/')) + QStringLiteral("/compare/")
                              + parts.mid(parts.size() - 3).join(QLatin1Char('/'));
    QDir(reportDir).removeRecursively();

    int failures = 0;
    for (const QString& name : std::as_const(names)) {
        QImage a = QImage(software.filePath(name)).convertToFormat(QImage::Format_RGB32);
        QImage b = QImage(opengl.filePath(name)).convertToFormat(QImage::Format_RGB32);
        if (a.isNull() || b.isNull()) {
            out << "FAIL " << name << ": only drawn by " << (a.isNull() ? "OpenGL" : "software") << "\n";
            ++failures;
            continue;
        }
        if (a.size() != b.size()) {
            out << "FAIL " << name << ": " << a.width() << "x" << a.height() << " against " << b.width() << "x"
                << b.height() << "\n";
            ++failures;
            continue;
        }
        const QString texts = name.chopped(4) + QStringLiteral(".txt");
        QList<QRect> allTexts;
        const QList<QRect> live = differingItems(software.filePath(texts), opengl.filePath(texts), allTexts);
        leaveOut(a, live);
        leaveOut(b, live);
        const Result result = compare(a, b, allTexts);
        const bool same = int(result.differing.size()) <= kBlocksAllowed;
        out << (same ? "ok   " : "FAIL ") << name << ": " << result.differing.size()
            << " blocks differ, worst by " << result.worstText << " over text and " << result.worstSurface
            << " elsewhere, " << live.size() << " items left out\n";
        if (!same) {
            ++failures;
        }
        if (!result.differing.empty()) {
            const QString path = reportDir + QLatin1Char('/') + name;
            QDir().mkpath(QFileInfo(path).path());
            sideBySide(a, b, result.differing).save(path);
        }
    }
    out << names.size() - failures << " of " << names.size() << " pictures look the same\n";
    return failures == 0 ? 0 : 1;
}
