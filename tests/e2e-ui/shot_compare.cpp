// Compares the pictures of one end-to-end flow drawn by the two scene graphs:
//
//   orvane-shot-compare <software dir> <opengl dir>
//
// Each <width>x<height>/<NN>-<name>.png under the first folder is compared with the picture of
// the same name under the second. The two renderers place text and anti-aliased edges a little
// differently and the pump's live values differ between runs, so single pixels may differ; what
// must not differ is a surface: a layer drawn black, a shadow or a rounded mask left out. The
// pictures are compared as 8 x 8 blocks, a block's colour the mean of its pixels, where a
// glyph drawn slightly bolder or a digit that changed moves the mean a little and a missing
// surface moves it a lot. Where they differ, a picture marking the blocks goes to
// <software dir>/../../../../compare/<flow>/<case>/<locale>/ for a person to look at.

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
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
// surface (a black layer differs by some 200, a dropped shadow's darkest band by 30 to 60).
constexpr int kBlockTolerance = 24;
// Some blocks of changed digits or slightly different text can pass the tolerance; a missing
// surface covers more of them.
constexpr int kBlocksAllowed = 6;

struct Result
{
    int worst = 0;               // the largest block difference, 0..255
    std::vector<QRect> differing; // the blocks over the tolerance, in pixels
};

Result compare(const QImage& a, const QImage& b)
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
            result.worst = std::max(result.worst, difference);
            if (difference > kBlockTolerance) {
                result.differing.push_back(block);
            }
        }
    }
    return result;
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
        const QImage a = QImage(software.filePath(name)).convertToFormat(QImage::Format_RGB32);
        const QImage b = QImage(opengl.filePath(name)).convertToFormat(QImage::Format_RGB32);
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
        const Result result = compare(a, b);
        const bool same = int(result.differing.size()) <= kBlocksAllowed;
        out << (same ? "ok   " : "FAIL ") << name << ": " << result.differing.size() << " blocks differ, worst by "
            << result.worst << "\n";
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
