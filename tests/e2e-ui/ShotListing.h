#pragma once

// One line of the list of shown items a flow writes beside each picture (UiFlow::saveTexts),
// read by the comparison and by its test:
//
//   <item path>#<n> <x> <y> <width> <height> <opacity> <cursor> <kind> <exact>\t<colour> <text>
//
// x, y, width and height: the whole pixels it covers in the window; exact: its place as laid
// out, to a hundredth of a pixel (an item moved by less than a pixel draws other pixels);
// opacity in percent; cursor 1 where it blinks a text cursor or changed while the picture was
// taken; kind t (text), i (a picture: an image or a painted icon), l (a shape that draws lines
// only, filling nothing) or s (any other surface).
// A line "# <why>" says why the flow leaves out more of this picture than usual.

#include <QLatin1Char>
#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>

namespace shotlisting {

struct Item
{
    QString path;
    QRect place;
    QString exact;
    int opacity = 100;
    bool changing = false;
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
    item.changing = fields.at(n - 3) == QLatin1String("1");
    item.kind = fields.at(n - 2).at(0);
    item.exact = fields.at(n - 1);
    const QString rest = line.section(QLatin1Char('\t'), 1);
    item.colour = rest.section(QLatin1Char(' '), 0, 0);
    item.text = rest.section(QLatin1Char(' '), 1);
    return item;
}

} // namespace shotlisting
