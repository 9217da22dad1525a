// Compares the pictures of one end-to-end flow drawn by the two scene graphs:
//
//   orvane-shot-compare <software dir> <opengl dir> <report dir>
//
// Each <width>x<height>/<NN>-<name>.png under the first folder is compared with the picture of
// the same name under the second. Both are what the X server showed of the window.
//
// Beside each picture the flow listed every shown item (<NN>-<name>.txt, see ShotListing.h); items
// of one path are numbered again by place, so that the order their parent made them in (a view's
// rows, in its own order under each scene graph) does not matter. An
// item listed in one run only fails the picture: the two scene graphs build the same items (a
// layer's own item is not listed), except inside an item that either run saw changing (a view
// whose rows were still arriving), which is left out with it. An item listed in both runs that differs (a live value moved
// by a fraction of a pixel, a blinking cursor) is left out of the comparison, in both pictures;
// the share of the window left out is printed and may not pass kMostLeftOut unless the flow said
// why (a line "# <why>" in the listing), nor kMostLeftOutOnAverage over a flow's pictures.
// An item that moved or faded in every try the flow made at the picture is left out likewise, but
// counted apart as well: more than kMostKeptChanging of the window fails the picture (a screen that
// flickers or moves without end); an endless animation as small as a label's fade passes.
//
// The renderers place glyphs and anti-aliased edges a little differently, so single pixels may
// differ; what must not differ is a surface or a word. Over text, pictures (icons, which the
// renderers sample as they do glyphs) and plotted lines (whose ends and joins each renderer
// anti-aliases its own way), windows of 8 x 8 pixels are compared by their mean colour
// (a glyph drawn a little bolder moves the mean a little, a letter left out moves it a lot);
// elsewhere windows of 4 x 4 pixels, where the renderers agree closely.
// The windows slide a pixel at a time, so a fault on a block's edge counts as much as one in its
// middle, and each block is matched with the other picture at the one shift up to a pixel away
// that suits it best (the renderers round some positions differently). A picture fails when more blocks of 8 x 8 pixels hold a
// differing window than its allowance, counted apart over text and elsewhere. Each text (as
// listed, and not under a popup) also fails when its ink lies elsewhere from left to right: a
// word cut short, or where its ink begins or ends (a dash left out of "— RPM"), or when one run
// drew next to none of its ink. Elsewhere (also inside a line drawing's place) 16 x 16 windows
// must agree closely in mean colour, so a pale fill left out fails.
// Not caught: a faint shadow left out, a rounded corner in colours close to what is behind it, a
// blurred icon (the renderers' own icons differ in sharpness as much as a blur makes).
//
// Where the pictures differ, the two side by side with the differing blocks outlined and what was
// left out hatched go to the report folder, which must lie under <build>/e2e-shots/compare (the
// flows use <flow>/<case>/<locale> there). The tool removes only what an earlier run of it wrote
// there, as listed in the folder's marker file, and writes nowhere else: a folder under that
// place holding files it did not write gets no report.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QRect>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "ShotListing.h"

namespace {

constexpr int kBlock = 8;
// Over text: the mean colour of an 8 x 8 window may differ this much in one channel (glyphs
// placed half a pixel apart); a letter missing or drawn in another colour differs by more.
constexpr int kTextWindow = 8;
constexpr int kTextTolerance = 40;
constexpr int kTextBlocksAllowed = 2;
// Elsewhere: 4 x 4 windows, within this much (edges anti-aliased a little differently); a layer
// drawn black differs by some 200, a picture or a tile left out by 100 or more, a square corner
// of a value box (radius 3, a pixel's outline) by some 35 to 38 in one or two blocks.
constexpr int kSurfaceWindow = 4;
constexpr int kSurfaceTolerance = 33;
constexpr int kSurfaceBlocksAllowed = 0;
// Over a text, the share of its ink left of any column may differ by this much (see inkDiffers):
// a word cut to two thirds differs by a third.
constexpr double kInkTolerance = 0.15;
// Texts with less ink than some 6 full-contrast pixels are left to the blocks; a dash has more.
// Small texts place their ink as closely as long ones (within 7 % in the flows' pictures).
constexpr qint64 kInkAtLeast = 6 * 255;
// Where a text's ink begins and ends (the columns where some two full-contrast pixels of ink lie
// before, or after; in a faint text 3 % of its ink) may lie this many pixels apart (glyphs
// placed half a pixel apart, drawn lighter).
constexpr qint64 kInkEdge = 2 * 255;
constexpr double kInkEdgeShare = 0.03;
constexpr int kInkEndsApart = 3;
// A text's ink must be there in both runs: the lesser may not fall below this share of the
// greater. The renderers draw glyphs bolder or lighter (down to two thirds seen); a text left
// out has none.
constexpr double kInkShareAtLeast = 0.4;
// Elsewhere, 16 x 16 windows too: the renderers' edges differ in a few pixels, which moves their
// mean little; a pale fill left out or drawn in another colour moves it all over its surface.
constexpr int kWideWindow = 16;
constexpr int kWideTolerance = 16;
// How far apart (in pixels) the renderers may place the same edge.
constexpr int kShift = 1;
// The share of a picture that may be left out without the flow saying why, in percent, and the
// most a flow's pictures may leave out on average.
constexpr double kMostLeftOut = 30.0;
constexpr double kMostLeftOutOnAverage = 10.0;
// The share of a picture, in percent, that may have moved or faded in every try at it.
constexpr double kMostKeptChanging = 2.0;
// Left-out items are covered a little beyond their rectangle (anti-aliased edges, a cursor).
constexpr int kLeftOutMargin = 2;

// An item shown in a picture, as the flow listed it.
struct Shown
{
    QRect place;
    QString exact;
    int opacity = 100;     // percent
    bool changing = false; // a blinking text cursor, or changed while the picture was taken
    bool keptChanging = false; // moved or faded in every try at the picture
    QChar kind;
    QString colour;
    QString text;

    bool operator==(const Shown& other) const
    {
        return place == other.place && exact == other.exact && opacity == other.opacity && !changing
               && !other.changing && kind == other.kind && colour == other.colour && text == other.text;
    }
    bool operator!=(const Shown& other) const { return !(*this == other); }
};

struct Listing
{
    bool found = false;
    QHash<QString, Shown> items; // by item path
    QStringList reasons;         // why the flow leaves out more than usual
};

Listing readListing(const QString& path)
{
    Listing listing;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return listing;
    }
    listing.found = true;
    QTextStream in(&file);
    QList<shotlisting::Item> items;
    QList<shotlisting::Unnumbered> unnumbered;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.startsWith(QLatin1String("# "))) {
            listing.reasons.append(line.mid(2));
            continue;
        }
        if (const std::optional<shotlisting::Item> item = shotlisting::parse(line)) {
            items.append(*item);
            unnumbered.append({item->path.section(QLatin1Char('#'), 0, -2), item->exact, item->opacity, item->kind,
                               item->colour, item->text});
        }
    }
    // Numbered again by place, whatever order the flow listed them in.
    const QList<int> numbers = shotlisting::numberByPlace(unnumbered);
    for (qsizetype i = 0; i < items.size(); ++i) {
        const shotlisting::Item& item = items.at(i);
        listing.items.insert(unnumbered.at(i).path + QLatin1Char('#') + QString::number(numbers.at(i)),
                             Shown{item.place, item.exact, item.opacity, item.changing, item.keptChanging, item.kind,
                                   item.colour, item.text});
    }
    return listing;
}

struct Items
{
    QList<QRect> leftOut;   // items that differ between the runs
    QList<QRect> keptChanging; // of those, items either run saw moving or fading in every try
    QStringList keptChangingNames;
    QStringList onlyInOne;  // items one run has and the other not
    QList<QPair<QRect, QString>> texts; // where text is drawn (and is compared), and what it says
    QList<QRect> fine;      // where text or a picture is drawn: compared as glyphs are
    QList<QRect> glyphs;    // of those, texts and pictures (not lines, whose place is mostly empty)
};

// The popups' own places: what lies under one is partly covered.
QList<QRect> popups(const Listing& listing)
{
    QList<QRect> places;
    for (auto it = listing.items.cbegin(); it != listing.items.cend(); ++it) {
        if (it.key().startsWith(QLatin1String("window/QQuickOverlay/QQuickPopupItem#"))) {
            places.append(it.value().place.adjusted(-4, -4, 4, 4)); // with its shadow
        }
    }
    return places;
}

// The paths of the items either run marked as changing: what lies inside one is left out with it
// (the rows of a view still filling, listed in one run only).
QStringList changingPaths(const Listing& software, const Listing& opengl)
{
    QStringList paths;
    for (const Listing* listing : {&software, &opengl}) {
        for (auto it = listing->items.cbegin(); it != listing->items.cend(); ++it) {
            if (it.value().changing) {
                paths.append(it.key().section(QLatin1Char('#'), 0, -2) + QLatin1Char('/'));
            }
        }
    }
    return paths;
}

Items matchItems(const Listing& software, const Listing& opengl)
{
    Items result;
    const QList<QRect> covers = popups(software);
    const QStringList changing = changingPaths(software, opengl);
    const auto insideChanging = [&changing](const QString& path) {
        return std::any_of(changing.cbegin(), changing.cend(),
                           [&path](const QString& parent) { return path.startsWith(parent); });
    };
    for (const Listing* one : {&software, &opengl}) {
        const Listing* other = one == &software ? &opengl : &software;
        for (auto it = one->items.cbegin(); it != one->items.cend(); ++it) {
            const auto there = other->items.constFind(it.key());
            if (it.value().keptChanging) {
                result.keptChanging.append(it.value().place);
                if (!result.keptChangingNames.contains(it.key()))
                    result.keptChangingNames.append(it.key());
            }
            if (there == other->items.cend() && insideChanging(it.key())) {
                result.leftOut.append(it.value().place);
            } else if (there == other->items.cend()) {
                result.onlyInOne.append((one == &software ? QStringLiteral("software: ") : QStringLiteral("OpenGL: "))
                                        + it.key());
            } else if (there.value() != it.value()) {
                result.leftOut.append(it.value().place);
            } else if (one == &software) {
                const Shown& shown = it.value();
                if (shown.kind != QLatin1Char('s')) {
                    result.fine.append(shown.place);
                }
                if (shown.kind == QLatin1Char('t') || shown.kind == QLatin1Char('i')) {
                    result.glyphs.append(shown.place);
                }
                // A text partly under a popup shows only part of its ink, each run's popup edge
                // drawn a little differently: the blocks compare it.
                const bool underPopup = !it.key().startsWith(QLatin1String("window/QQuickOverlay/"))
                                        && std::any_of(covers.cbegin(), covers.cend(), [&](const QRect& popup) {
                                               return popup.intersects(shown.place);
                                           });
                if (!shown.text.trimmed().isEmpty() && !underPopup) {
                    result.texts.append({shown.place, shown.text});
                }
            }
        }
    }
    result.onlyInOne.sort();
    return result;
}

// The pixels left out, as a mask of the picture's size.
QImage leftOutMask(const QSize& size, const QList<QRect>& places)
{
    QImage mask(size, QImage::Format_Grayscale8);
    mask.fill(0);
    QPainter painter(&mask);
    for (const QRect& place : places) {
        painter.fillRect(place.adjusted(-kLeftOutMargin, -kLeftOutMargin, kLeftOutMargin, kLeftOutMargin), Qt::white);
    }
    return mask;
}

double share(const QImage& mask)
{
    qint64 covered = 0;
    for (int y = 0; y < mask.height(); ++y) {
        const uchar* line = mask.constScanLine(y);
        covered += std::count_if(line, line + mask.width(), [](uchar value) { return value != 0; });
    }
    return 100.0 * double(covered) / double(qint64(mask.width()) * mask.height());
}

// Sums of a picture's channel over rectangles, in constant time each.
class Integral
{
public:
    Integral(const QImage& image, int channel)
        : mWidth(image.width() + 1)
        , mSums(size_t(mWidth) * size_t(image.height() + 1), 0)
    {
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            qint64 row = 0;
            for (int x = 0; x < image.width(); ++x) {
                row += channel == 0 ? qRed(line[x]) : channel == 1 ? qGreen(line[x]) : qBlue(line[x]);
                at(x + 1, y + 1) = at(x + 1, y) + row;
            }
        }
    }
    // The sum over the w x h pixels at (x, y).
    qint64 sum(int x, int y, int w, int h) const
    {
        return at(x + w, y + h) - at(x, y + h) - at(x + w, y) + at(x, y);
    }

private:
    qint64& at(int x, int y) { return mSums[size_t(y) * size_t(mWidth) + size_t(x)]; }
    qint64 at(int x, int y) const { return mSums[size_t(y) * size_t(mWidth) + size_t(x)]; }

    int mWidth;
    std::vector<qint64> mSums;
};

struct Result
{
    int worstText = 0;    // the largest window difference over text, 0..255
    int worstSurface = 0; // elsewhere
    std::vector<QRect> textBlocks;    // the 8 x 8 blocks holding a differing window over text
    std::vector<QRect> surfaceBlocks; // elsewhere
    int worstWide = 0;                // 16 x 16 windows, elsewhere
    std::vector<QRect> wideBlocks;
};

// `a` and `b` have the same size, with what is left out covered alike in both.
Result compare(const QImage& a, const QImage& b, const QList<QRect>& fine, const QList<QRect>& glyphs,
               const QImage& leftOut)
{
    // A window that touches what is left out (at any shift) compares nothing: the covering is
    // the same in both pictures, but not where a shift moves it.
    const Integral covered(leftOut.convertToFormat(QImage::Format_RGB32), 0);
    const auto touchesLeftOut = [&](int x, int y, int size) {
        const int left = std::max(0, x - kShift);
        const int top = std::max(0, y - kShift);
        const int right = std::min(a.width(), x + size + kShift);
        const int bottom = std::min(a.height(), y + size + kShift);
        return covered.sum(left, top, right - left, bottom - top) != 0;
    };
    const Integral channelsA[3] = {Integral(a, 0), Integral(a, 1), Integral(a, 2)};
    const Integral channelsB[3] = {Integral(b, 0), Integral(b, 1), Integral(b, 2)};
    const int columns = (a.width() + kBlock - 1) / kBlock;
    const int rows = (a.height() + kBlock - 1) / kBlock;
    // Which blocks lie under text, a picture or lines; which under text or a picture.
    std::vector<char> overText(size_t(columns) * size_t(rows), 0);
    std::vector<char> overGlyphs(overText.size(), 0);
    for (const auto& [places, mask] : {std::pair{&fine, &overText}, std::pair{&glyphs, &overGlyphs}}) {
        for (const QRect& place : *places) {
            const QRect around = place.adjusted(-2, -2, 2, 2).intersected(a.rect());
            for (int row = around.top() / kBlock; row <= around.bottom() / kBlock && !around.isEmpty(); ++row) {
                for (int column = around.left() / kBlock; column <= around.right() / kBlock; ++column) {
                    (*mask)[size_t(row) * size_t(columns) + size_t(column)] = 1;
                }
            }
        }
    }
    // The renderers round some positions differently: an icon or an edge may stand a pixel
    // apart. Each block is compared at the shift (up to a pixel each way) under which its worst
    // window matches best: one shift for the whole block, so a whole icon a pixel apart matches,
    // but a corner drawn square beside its straight sides matches at no shift.
    constexpr int kShifts = (2 * kShift + 1) * (2 * kShift + 1);
    std::vector<int> worstAt(overText.size() * kShifts, 0);
    std::vector<int> worstWideAt(overText.size() * kShifts, 0);
    // `sumsA`: the window's sums in `a`, the same at every shift.
    const auto windowDifference = [&](const qint64 (&sumsA)[3], int x, int y, int size, int dx, int dy) {
        if (x + dx < 0 || y + dy < 0 || x + dx + size > a.width() || y + dy + size > a.height()) {
            return 255;
        }
        int difference = 0;
        for (int channel = 0; channel < 3; ++channel) {
            const qint64 delta = sumsA[channel] - channelsB[channel].sum(x + dx, y + dy, size, size);
            difference = std::max(difference, int(std::llabs(delta) / (size * size)));
        }
        return difference;
    };
    // Each window counts for the block that holds its centre.
    for (const int size : {kTextWindow, kSurfaceWindow, kWideWindow}) {
        std::vector<int>& worstOf = size == kWideWindow ? worstWideAt : worstAt;
        for (int y = 0; y + size <= a.height(); ++y) {
            for (int x = 0; x + size <= a.width(); ++x) {
                const size_t block = size_t((y + size / 2) / kBlock) * size_t(columns) + size_t((x + size / 2) / kBlock);
                // The wide windows look at surfaces, also inside a line's place (a pale fill
                // with a divider drawn over it).
                const bool compared = size == kWideWindow ? overGlyphs[block] == 0
                                                          : (overText[block] != 0) == (size == kTextWindow);
                if (!compared || touchesLeftOut(x, y, size)) {
                    continue;
                }
                const qint64 sumsA[3] = {channelsA[0].sum(x, y, size, size), channelsA[1].sum(x, y, size, size),
                                         channelsA[2].sum(x, y, size, size)};
                int shift = 0;
                for (int dy = -kShift; dy <= kShift; ++dy) {
                    for (int dx = -kShift; dx <= kShift; ++dx, ++shift) {
                        int& worst = worstOf[block * kShifts + size_t(shift)];
                        worst = std::max(worst, windowDifference(sumsA, x, y, size, dx, dy));
                    }
                }
            }
        }
    }
    std::vector<int> worst(overText.size(), 0);
    std::vector<int> worstWide(overText.size(), 0);
    for (size_t block = 0; block < worst.size(); ++block) {
        worst[block] = *std::min_element(worstAt.begin() + ptrdiff_t(block * kShifts),
                                         worstAt.begin() + ptrdiff_t((block + 1) * kShifts));
        worstWide[block] = *std::min_element(worstWideAt.begin() + ptrdiff_t(block * kShifts),
                                             worstWideAt.begin() + ptrdiff_t((block + 1) * kShifts));
    }
    Result result;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const size_t block = size_t(row) * size_t(columns) + size_t(column);
            const QRect place = QRect(column * kBlock, row * kBlock, kBlock, kBlock).intersected(a.rect());
            if (overGlyphs[block] == 0) {
                result.worstWide = std::max(result.worstWide, worstWide[block]);
                if (worstWide[block] > kWideTolerance) {
                    result.wideBlocks.push_back(place);
                }
            }
            if (overText[block] != 0) {
                result.worstText = std::max(result.worstText, worst[block]);
                if (worst[block] > kTextTolerance) {
                    result.textBlocks.push_back(place);
                }
            } else {
                result.worstSurface = std::max(result.worstSurface, worst[block]);
                if (worst[block] > kSurfaceTolerance) {
                    result.surfaceBlocks.push_back(place);
                }

            }
        }
    }
    return result;
}

// The colour most pixels have on the ring just outside `place`: what is behind a text.
QRgb behind(const QImage& image, const QRect& place)
{
    QHash<QRgb, int> counts;
    const QRect ring = place.adjusted(-1, -1, 1, 1);
    for (int x = ring.left(); x <= ring.right(); ++x) {
        for (int y = ring.top(); y <= ring.bottom(); ++y) {
            if ((x == ring.left() || x == ring.right() || y == ring.top() || y == ring.bottom())
                && image.rect().contains(x, y)) {
                ++counts[image.pixel(x, y)];
            }
        }
    }
    QRgb best = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    }
    return best;
}

// Where a text's ink lies from left to right: each column's share of it, summed up to that
// column (each pixel's ink its largest channel difference from the colour behind the text).
std::vector<double> inkAcross(const QImage& image, const QRect& place, qint64& total)
{
    const QRgb background = behind(image, place);
    const QRect inside = place.intersected(image.rect());
    std::vector<double> columns(size_t(std::max(inside.width(), 0)), 0.0);
    total = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const int ink = std::max({std::abs(qRed(line[x]) - qRed(background)),
                                      std::abs(qGreen(line[x]) - qGreen(background)),
                                      std::abs(qBlue(line[x]) - qBlue(background))});
            columns[size_t(x - inside.left())] += ink;
            total += ink;
        }
    }
    double sum = 0;
    for (double& column : columns) {
        sum += column;
        column = total > 0 ? sum / double(total) : 0.0;
    }
    return columns;
}

// The texts whose ink lies elsewhere from left to right (a word cut, a letter missing): the
// largest difference of the two running shares. The renderers draw glyphs a little lighter or
// bolder and half a pixel apart, which moves the shares little.
QStringList inkDiffers(const QImage& a, const QImage& b, const QList<QPair<QRect, QString>>& texts, double& worst,
                       double& leastShare, QString& least, int& worstEnd)
{
    QStringList differing;
    for (const auto& [place, text] : texts) {
        qint64 inkA = 0;
        qint64 inkB = 0;
        const std::vector<double> acrossA = inkAcross(a, place, inkA);
        const std::vector<double> acrossB = inkAcross(b, place, inkB);
        if (std::max(inkA, inkB) < kInkAtLeast) {
            continue;
        }
        const double inkShare = double(std::min(inkA, inkB)) / double(std::max(inkA, inkB));
        if (inkShare < leastShare) {
            leastShare = inkShare;
            least = text;
        }
        if (inkShare < kInkShareAtLeast) {
            differing.append(QStringLiteral("\"%1\" with %2 % of its ink").arg(text).arg(qRound(inkShare * 100)));
            continue;
        }
        double difference = 0;
        for (size_t x = 0; x < acrossA.size(); ++x) {
            difference = std::max(difference, std::abs(acrossA[x] - acrossB[x]));
        }
        // Where its ink begins and ends: a mark left out at either end (the dash of "— RPM") moves
        // the shares little but the ends a lot.
        const auto ends = [&](const std::vector<double>& across, qint64 total) {
            const double edge = std::min(double(kInkEdge) / double(std::max<qint64>(total, 1)), kInkEdgeShare);
            size_t first = 0;
            while (first < across.size() && across[first] < edge) {
                ++first;
            }
            size_t last = across.size();
            while (last > 0 && across[last - 1] > 1.0 - edge) {
                --last;
            }
            return std::pair{int(first), int(last)};
        };
        const auto [firstA, lastA] = ends(acrossA, inkA);
        const auto [firstB, lastB] = ends(acrossB, inkB);
        const int moved = std::max(std::abs(firstA - firstB), std::abs(lastA - lastB));
        worstEnd = std::max(worstEnd, moved);
        if (moved > kInkEndsApart) {
            differing.append(QStringLiteral("\"%1\" ending %2 pixels apart").arg(text).arg(moved));
            continue;
        }
        worst = std::max(worst, difference);
        if (difference > kInkTolerance) {
            differing.append(QStringLiteral("\"%1\" by %2 %").arg(text).arg(qRound(difference * 100)));
        }
    }
    return differing;
}

// Covers what is left out the same way in both pictures.
void leaveOut(QImage& image, const QImage& mask)
{
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const uchar* masked = mask.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            if (masked[x] != 0) {
                line[x] = ((x + y) / 3) % 2 == 0 ? qRgb(160, 160, 160) : qRgb(200, 200, 200);
            }
        }
    }
}

// The two pictures side by side, the differing blocks outlined in both.
QImage sideBySide(const QImage& software, const QImage& opengl, const Result& result)
{
    QImage out(software.width() * 2 + 8, software.height(), QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter painter(&out);
    painter.drawImage(0, 0, software);
    painter.drawImage(software.width() + 8, 0, opengl);
    for (const auto* blocks : {&result.wideBlocks, &result.textBlocks, &result.surfaceBlocks}) {
        painter.setPen(QPen(blocks == &result.textBlocks ? Qt::blue : blocks == &result.wideBlocks ? Qt::darkYellow : Qt::magenta, 1));
        for (const QRect& block : *blocks) {
            painter.drawRect(block.adjusted(0, 0, -1, -1));
            painter.drawRect(block.translated(software.width() + 8, 0).adjusted(0, 0, -1, -1));
        }
    }
    return out;
}

QString percent(double value)
{
    return QString::number(value, 'f', 1) + QStringLiteral(" %");
}

// An absolute path with the symbolic links of its existing part resolved, so that a link cannot
// lead a report out of its place.
QString resolved(const QString& path)
{
    QString existing = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QStringList rest;
    while (!QFileInfo::exists(existing) && existing != QLatin1String("/")) {
        rest.prepend(QFileInfo(existing).fileName());
        existing = QFileInfo(existing).path();
    }
    const QString canonical = QFileInfo(existing).canonicalFilePath();
    return QDir::cleanPath((canonical.isEmpty() ? existing : canonical) + QLatin1Char('/') + rest.join(QLatin1Char('/')));
}

// The report folder. Its marker file lists what this tool made there ("file <path>", "folder
// <path>", relative to it; "folder ." for the report folder itself): the next run removes those
// files and then those folders, if nothing else is left in them, and nothing else.
class Report
{
public:
    static constexpr const char* kMarker = ".orvane-shot-compare";

    explicit Report(const QString& dir)
        : mDir(dir)
    {
    }

    // Removes what an earlier run wrote. False, with why, when the folder holds files this tool
    // did not write (it is left as it is, and no report is written).
    bool clear(QString& why)
    {
        const QFileInfo info(mDir.absolutePath());
        if (!info.exists()) {
            return true;
        }
        if (!info.isDir()) {
            why = QStringLiteral("%1 is not a folder").arg(mDir.absolutePath());
            return false;
        }
        QFile marker(mDir.filePath(QString::fromLatin1(kMarker)));
        if (!marker.exists()) {
            if (!mDir.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
                why = QStringLiteral("%1 holds files this tool did not write").arg(mDir.absolutePath());
                return false;
            }
            return true;
        }
        if (!marker.open(QIODevice::ReadOnly | QIODevice::Text)) {
            why = QStringLiteral("cannot read %1").arg(marker.fileName());
            return false;
        }
        QStringList folders;
        QTextStream in(&marker);
        while (!in.atEnd()) {
            const QString line = in.readLine();
            const QString path = QDir::cleanPath(line.section(QLatin1Char(' '), 1));
            // Only what lies inside the folder: the marker is a file anybody may edit.
            const bool inside = !path.isEmpty() && !QDir::isAbsolutePath(path) && path != QLatin1String("..")
                                && !path.startsWith(QLatin1String("../"));
            if (!inside) {
                continue;
            }
            const QString there = QDir::cleanPath(mDir.filePath(path));
            if (line.startsWith(QLatin1String("file "))
                && resolved(QFileInfo(there).path()).startsWith(resolved(mDir.absolutePath()))) {
                QFile::remove(there);
            } else if (line.startsWith(QLatin1String("folder "))) {
                folders.prepend(path); // the deepest were made last
            }
        }
        marker.close();
        marker.remove();
        QStringList kept;
        for (const QString& folder : std::as_const(folders)) {
            const QString there = QDir::cleanPath(mDir.filePath(folder));
            if (!QDir().rmdir(there) && QFileInfo::exists(there)) {
                kept.prepend(folder); // something else is in it: still ours to remove later
            }
        }
        return kept.isEmpty() || list(kept, {}, why);
    }

    // Writes `image` as <report dir>/<name>, but never over a file this tool did not write.
    bool write(const QString& name, const QImage& image, QString& why)
    {
        QStringList made;
        if (!mDir.exists()) {
            if (!QDir().mkpath(mDir.absolutePath())) {
                why = QStringLiteral("cannot make %1").arg(mDir.absolutePath());
                return false;
            }
            made.append(QStringLiteral("."));
        }
        const QStringList parts = QFileInfo(name).path().split(QLatin1Char('/'), Qt::SkipEmptyParts);
        QString folder;
        for (const QString& part : parts) {
            if (part == QLatin1String(".")) {
                continue;
            }
            folder += (folder.isEmpty() ? QString() : QStringLiteral("/")) + part;
            if (!mDir.exists(folder)) {
                if (!mDir.mkdir(folder)) {
                    why = QStringLiteral("cannot make %1").arg(mDir.filePath(folder));
                    return false;
                }
                made.append(folder);
            }
        }
        if (QFileInfo::exists(mDir.filePath(name))) {
            why = QStringLiteral("%1 was not written by this tool").arg(mDir.filePath(name));
            return false;
        }
        // Listed before it is written, so that a run cut short leaves nothing unlisted.
        if (!list(made, name, why)) {
            return false;
        }
        if (!image.save(mDir.filePath(name))) {
            why = QStringLiteral("cannot write %1").arg(mDir.filePath(name));
            return false;
        }
        return true;
    }

private:
    bool list(const QStringList& folders, const QString& file, QString& why)
    {
        QFile marker(mDir.filePath(QString::fromLatin1(kMarker)));
        if (!marker.open(QIODevice::Append | QIODevice::Text)) {
            why = QStringLiteral("cannot write %1").arg(marker.fileName());
            return false;
        }
        QTextStream out(&marker);
        for (const QString& folder : folders) {
            out << "folder " << folder << '\n';
        }
        if (!file.isEmpty()) {
            out << "file " << file << '\n';
        }
        return true;
    }

    QDir mDir;
};

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv); // QPainter's image formats
    QTextStream out(stdout);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4) {
        out << "usage: orvane-shot-compare <software dir> <opengl dir> <report dir under " << ORVANE_SHOT_REPORTS
            << ">\n";
        return 2;
    }
    // Reports go only under the build's own place for them: a mistyped path removes nothing.
    const QString reportRoot = resolved(QStringLiteral(ORVANE_SHOT_REPORTS));
    const QString reportDir = resolved(arguments.at(3));
    if (!reportDir.startsWith(reportRoot + QLatin1Char('/'))) {
        out << "refused: the report folder " << reportDir << " is not under " << reportRoot << "\n";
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

    Report report(reportDir);
    QString reportTrouble;
    const bool reporting = report.clear(reportTrouble);
    if (!reporting) {
        out << "no report written: " << reportTrouble << "\n";
    }

    int failures = 0;
    double leftOutSum = 0;
    double leftOutMost = 0;
    QString leftOutMostName;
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
        const QString listingName = name.chopped(4) + QStringLiteral(".txt");
        const Listing listingA = readListing(software.filePath(listingName));
        const Listing listingB = readListing(opengl.filePath(listingName));
        if (!listingA.found || !listingB.found) {
            out << "FAIL " << name << ": no list of its items (" << listingName << ")\n";
            ++failures;
            continue;
        }
        const Items items = matchItems(listingA, listingB);
        const QImage mask = leftOutMask(a.size(), items.leftOut);
        const double leftOutShare = share(mask);
        leaveOut(a, mask);
        leaveOut(b, mask);
        const Result result = compare(a, b, items.fine, items.glyphs, mask);
        double worstInk = 0;
        double leastInk = 1;
        QString leastInked;
        int worstEnd = 0;
        const QStringList inked = inkDiffers(a, b, items.texts, worstInk, leastInk, leastInked, worstEnd);

        QStringList faults;
        if (!items.onlyInOne.isEmpty()) {
            faults.append(QStringLiteral("%1 items in one run only (%2)")
                              .arg(items.onlyInOne.size())
                              .arg(items.onlyInOne.mid(0, 6).join(QStringLiteral(", "))));
        }
        if (int(result.textBlocks.size()) > kTextBlocksAllowed) {
            faults.append(QStringLiteral("text differs"));
        }
        if (!inked.isEmpty()) {
            faults.append(QStringLiteral("texts drawn differently: ") + inked.mid(0, 4).join(QStringLiteral(", ")));
        }
        if (int(result.surfaceBlocks.size()) > kSurfaceBlocksAllowed) {
            faults.append(QStringLiteral("surfaces differ"));
        }
        if (!result.wideBlocks.empty()) {
            faults.append(QStringLiteral("surfaces differ in colour"));
        }
        QStringList reasons = listingA.reasons;
        for (const QString& reason : listingB.reasons) {
            if (!reasons.contains(reason)) {
                reasons.append(reason);
            }
        }
        const double keptChangingShare = share(leftOutMask(a.size(), items.keptChanging));
        if (keptChangingShare > kMostKeptChanging) {
            faults.append(QStringLiteral("%1 moved or faded in every try at the picture, more than %2 (%3)")
                              .arg(percent(keptChangingShare), percent(kMostKeptChanging),
                                   items.keptChangingNames.mid(0, 4).join(QStringLiteral(", "))));
        }
        if (leftOutShare > kMostLeftOut && reasons.isEmpty()) {
            faults.append(QStringLiteral("more than %1 left out, and the flow does not say why").arg(percent(kMostLeftOut)));
        }
        leftOutSum += leftOutShare;
        if (leftOutShare >= leftOutMost) {
            leftOutMost = leftOutShare;
            leftOutMostName = name;
        }

        out << (faults.isEmpty() ? "ok   " : "FAIL ") << name << ": " << percent(leftOutShare) << " left out ("
            << items.leftOut.size() << " items, " << percent(keptChangingShare) << " changing in every try); blocks that differ: " << result.textBlocks.size() << " over text (worst "
            << result.worstText << "), " << result.surfaceBlocks.size() << " elsewhere (worst " << result.worstSurface
            << "), " << result.wideBlocks.size() << " over 16 x 16 (worst " << result.worstWide << "); texts' ink placed "
            << qRound(worstInk * 100) << " % apart at most, " << qRound(leastInk * 100) << " % as much at least (\""
            << leastInked << "\"), its ends " << worstEnd << " pixels apart at most";
        if (!faults.isEmpty()) {
            out << ": " << faults.join(QStringLiteral("; "));
        }
        if (leftOutShare > kMostLeftOut && !reasons.isEmpty()) {
            out << "; left out because " << reasons.join(QStringLiteral("; "));
        }
        for (const auto* blocks : {&result.surfaceBlocks, &result.wideBlocks}) {
            if (!blocks->empty()) {
                out << (blocks == &result.surfaceBlocks ? "; elsewhere at" : "; over 16 x 16 at");
                for (size_t i = 0; i < std::min<size_t>(blocks->size(), 6); ++i) {
                    out << ' ' << (*blocks)[i].x() << ',' << (*blocks)[i].y();
                }
            }
        }
        out << "\n";
        if (!faults.isEmpty()) {
            ++failures;
        }
        if (!result.textBlocks.empty() || !result.surfaceBlocks.empty() || !result.wideBlocks.empty() || !faults.isEmpty()) {
            if (reporting && !report.write(name, sideBySide(a, b, result), reportTrouble)) {
                out << "no report written: " << reportTrouble << "\n";
            }
        }
    }
    const double leftOutAverage = leftOutSum / double(names.size());
    out << names.size() - failures << " of " << names.size() << " pictures look the same; left out "
        << percent(leftOutAverage) << " on average, at most " << percent(leftOutMost) << " (" << leftOutMostName
        << ")\n";
    if (leftOutAverage > kMostLeftOutOnAverage) {
        out << "FAIL more than " << percent(kMostLeftOutOnAverage) << " left out on average\n";
        return 1;
    }
    return failures == 0 ? 0 : 1;
}
