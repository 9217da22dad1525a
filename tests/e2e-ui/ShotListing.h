#pragma once

// One line of the list of shown items a flow writes beside each picture (UiFlow::saveTexts),
// read by the comparison and by its test:
//
//   <item path>#<n> <x> <y> <width> <height> <opacity> <cursor> <kind> <exact>\t<colour> <text>
//
// x, y, width and height: the whole pixels it covers in the window; exact: its place as laid
// out, to a hundredth of a pixel (an item moved by less than a pixel draws other pixels);
// opacity in percent; cursor 1 where it blinks a text cursor or changed while the picture was
// taken, 2 where it moved or faded while each of the flow's tries at the picture was taken; kind t (text), i (a picture: an image or a painted icon), l (a shape that draws lines
// only, filling nothing) or s (any other surface).
// A line "# <why>" says why the flow leaves out more of this picture than usual.
//
// Items of the same path are numbered by where they are shown (see numberByPlace), not by the
// order their parent made them in: a view makes its rows in another order under each scene graph.

#include <QHash>
#include <QLatin1Char>
#include <QList>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <numeric>
#include <optional>
#include <tuple>

namespace shotlisting {

struct Item
{
    QString path;
    QRect place;
    QString exact;
    int opacity = 100;
    bool changing = false;
    // Moved or faded in every try at the picture.
    bool keptChanging = false;
    QChar kind = QLatin1Char('s');
    QString colour;
    QString text;
};

constexpr qsizetype kFields = 8; // after the path, before the tab

inline std::optional<Item> parse(const QString& line)
{
    if (line.startsWith(QLatin1String("# "))) {
        return std::nullopt;
    }
    const QStringList fields = line.section(QLatin1Char('\t'), 0, 0).split(QLatin1Char(' '));
    const qsizetype n = fields.size();
    if (n < kFields + 1 || fields.at(n - 2).size() != 1) {
        return std::nullopt;
    }
    Item item;
    item.path = fields.mid(0, n - kFields).join(QLatin1Char(' '));
    item.place = QRect(fields.at(n - 8).toInt(), fields.at(n - 7).toInt(), fields.at(n - 6).toInt(),
                       fields.at(n - 5).toInt());
    item.opacity = fields.at(n - 4).toInt();
    item.changing = fields.at(n - 3) != QLatin1String("0");
    item.keptChanging = fields.at(n - 3) == QLatin1String("2");
    item.kind = fields.at(n - 2).at(0);
    item.exact = fields.at(n - 1);
    const QString rest = line.section(QLatin1Char('\t'), 1);
    item.colour = rest.section(QLatin1Char(' '), 0, 0);
    item.text = rest.section(QLatin1Char(' '), 1);
    return item;
}

// An item's place as laid out, read from its exact field ("x,y,width,height").
inline QRectF exactRect(const QString& exact)
{
    const QStringList parts = exact.split(QLatin1Char(','));
    if (parts.size() != 4) {
        return {};
    }
    return QRectF(parts.at(0).toDouble(), parts.at(1).toDouble(), parts.at(2).toDouble(), parts.at(3).toDouble());
}

// A shown item as far as its number needs: its path without the number and what is listed of
// it but whether it changed (which is found by its numbered path).
struct Unnumbered
{
    QString path;
    QString exact;
    int opacity = 100;
    QChar kind;
    QString colour;
    QString text;
};

// The number of each item among the items of its path: top to bottom, then left to right, then
// by size and by what it draws; items alike in all of these (which list alike) keep their order
// in `items`. The writer and the reader of a listing number alike, from what the listing holds.
inline QList<int> numberByPlace(const QList<Unnumbered>& items)
{
    QList<QRectF> rects;
    rects.reserve(items.size());
    for (const Unnumbered& item : items) {
        rects.append(exactRect(item.exact));
    }
    QList<qsizetype> order(items.size());
    std::iota(order.begin(), order.end(), qsizetype(0));
    const auto key = [&](qsizetype i) {
        const QRectF& r = rects.at(i);
        const Unnumbered& item = items.at(i);
        return std::tuple<double, double, double, double, QChar, int, const QString&, const QString&>(
            r.y(), r.x(), r.height(), r.width(), item.kind, item.opacity, item.colour, item.text);
    };
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return key(a) < key(b); });
    QList<int> numbers(items.size());
    QHash<QString, int> seen;
    for (const qsizetype i : std::as_const(order)) {
        numbers[i] = seen[items.at(i).path]++;
    }
    return numbers;
}

} // namespace shotlisting
