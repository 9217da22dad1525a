/*
 * Draws an SVG file with its colours, stroke and opacity replaced by the item's properties. A
 * change to the source or to one of these properties makes regenerate() read the file again, write
 * a reduced copy with the chosen values on its root element, and load that copy into the renderer,
 * which paint() then draws. A file that cannot be opened or parsed leaves the previous copy and
 * picture in place. The setters regenerate before they signal, so a handler already sees the new
 * generated text.
 */
#include "SvgImg.h"

#include <QDebug>
#include <QFile>
#include <QPainter>
#include <QStringList>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <vector>

namespace {

// Below the root only these elements survive; the contents of any other element take its place.
const QStringList kKeptElements = {
    QStringLiteral("g"),       QStringLiteral("path"),     QStringLiteral("circle"),   QStringLiteral("ellipse"),
    QStringLiteral("line"),    QStringLiteral("marker"),   QStringLiteral("polygon"),  QStringLiteral("polyline"),
    QStringLiteral("rect"),    QStringLiteral("text"),     QStringLiteral("textPath"), QStringLiteral("title")};

// Transparent black is the "unset" colour; an invalid colour cannot be written either.
bool colourSet(const QColor& colour)
{
    return colour.isValid() && colour.rgba() != 0U;
}

// Six significant digits hide what widening a float adds: 0.1F is about 0.10000000149 as a double
// and is written as "0.1". The decimal sign is a point in every locale, as SVG needs.
QString number(float value)
{
    return QString::number(static_cast<double>(value), 'g', 6);
}

struct Presentation {
    QString name;
    QString value; // null while the property is unset: the drawing's own value stays
};

} // namespace

SvgImg::SvgImg(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    // On from the first paint, so no frame is drawn with jagged edges.
    setAntialiasing(true);
}

QString SvgImg::source() const
{
    return m_source;
}

void SvgImg::setSource(const QString& source)
{
    if (source == m_source) {
        return;
    }
    // The path is kept even when the file cannot be read, so the next property change tries it
    // again.
    m_source = source;
    regenerate();
    emit sourceChanged();
}

QColor SvgImg::iconFillColor() const
{
    return m_iconFillColor;
}

void SvgImg::setIconFillColor(const QColor& color)
{
    if (color == m_iconFillColor) {
        return;
    }
    // A colour set before the source is only stored, as regenerate() returns on an empty source;
    // setting the source applies it.
    m_iconFillColor = color;
    regenerate();
    emit fillColourChanged();
}

QColor SvgImg::strokeColor() const
{
    return m_strokeColor;
}

void SvgImg::setStrokeColor(const QColor& color)
{
    if (color == m_strokeColor) {
        return;
    }
    m_strokeColor = color;
    regenerate();
    emit strokeColorChanged();
}

Qt::AspectRatioMode SvgImg::aspectRatioMode() const
{
    return m_aspectRatioMode;
}

void SvgImg::setAspectRatioMode(Qt::AspectRatioMode mode)
{
    m_aspectRatioMode = mode;
    // Stored as well as passed on, because regenerate() hands the mode to the renderer again after
    // each load.
    m_renderer.setAspectRatioMode(mode);
    // The file need not be rewritten, but the picture must follow the new mode.
    update();
    emit aspectRatioModeChanged();
}

int SvgImg::strokeWidth() const
{
    return m_strokeWidth;
}

void SvgImg::setStrokeWidth(int width)
{
    if (width == m_strokeWidth) {
        return;
    }
    // Zero or less writes no width, which leaves the root's own stroke-width in force.
    m_strokeWidth = width;
    regenerate();
    emit strokeWidthChanged();
}

// For the float writers a NaN on either side compares unequal, so it counts as a change.
float SvgImg::fillOpacity() const
{
    return m_fillOpacity;
}

void SvgImg::setFillOpacity(float opacity)
{
    if (opacity == m_fillOpacity) {
        return;
    }
    // Only values below 1 are written; 1 or more counts as unset and keeps the root's own
    // fill-opacity.
    m_fillOpacity = opacity;
    regenerate();
    emit fillOpacityChanged();
}

float SvgImg::strokeOpacity() const
{
    return m_strokeOpacity;
}

void SvgImg::setStrokeOpacity(float opacity)
{
    if (opacity == m_strokeOpacity) {
        return;
    }
    m_strokeOpacity = opacity;
    regenerate();
    emit strokeOpacityChanged();
}

float SvgImg::svgOpacity() const
{
    return m_svgOpacity;
}

void SvgImg::setSvgOpacity(float opacity)
{
    if (opacity == m_svgOpacity) {
        return;
    }
    // Written as the root's opacity, which fades the drawing as a whole, where the fill and stroke
    // opacities act on those parts alone.
    m_svgOpacity = opacity;
    regenerate();
    emit svgOpacityChanged();
}

SvgImg::FillRule SvgImg::fillRule() const
{
    return m_fillRule;
}

void SvgImg::setFillRule(FillRule rule)
{
    if (rule == m_fillRule) {
        return;
    }
    // Only EvenOdd is written; another value leaves the root's own fill-rule.
    m_fillRule = rule;
    regenerate();
    emit fillRuleChanged();
}

QString SvgImg::strokeLinecap() const
{
    return m_strokeLinecap;
}

void SvgImg::setStrokeLinecap(const QString& linecap)
{
    if (linecap == m_strokeLinecap) {
        return;
    }
    m_strokeLinecap = linecap;
    regenerate();
    emit strokeLinecapChanged();
}

float SvgImg::strokeMitrelimit() const
{
    return m_strokeMitrelimit;
}

void SvgImg::setStrokeMitrelimit(float limit)
{
    if (limit == m_strokeMitrelimit) {
        return;
    }
    // Values above -1 are written, 0 included; -1 or less means unset.
    m_strokeMitrelimit = limit;
    regenerate();
    emit strokeMitrelimitChanged();
}

QByteArray SvgImg::generatedSvg() const
{
    // After a failed read this is still the text made from the last file that parsed.
    return m_generatedSvg;
}

void SvgImg::paint(QPainter* painter)
{
    painter->setViewport(0, 0, static_cast<int>(width()), static_cast<int>(height()));
    // Drawings are laid out from the origin of their view box.
    m_renderer.setViewBox(QRect(QPoint(0, 0), m_renderer.viewBox().size()));
    painter->setRenderHint(QPainter::Antialiasing, true);
    m_renderer.render(painter);
}

// Rebuilds the copy from the file, not from the last copy, so a property that goes back to unset
// gets the file's own root value again.
void SvgImg::regenerate()
{
    if (m_source.isEmpty()) {
        return;
    }
    QFile file(m_source);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qDebug().noquote() << QStringLiteral("Cannot read file: %1 (%2)").arg(file.errorString(), m_source);
        return;
    }

    // In the order they are appended to the root.
    const std::vector<Presentation> presentation = {
        {QStringLiteral("fill"), colourSet(m_iconFillColor) ? m_iconFillColor.name(QColor::HexRgb) : QString()},
        {QStringLiteral("stroke"), colourSet(m_strokeColor) ? m_strokeColor.name(QColor::HexRgb) : QString()},
        {QStringLiteral("stroke-width"), m_strokeWidth > 0 ? QString::number(m_strokeWidth) : QString()},
        {QStringLiteral("opacity"), m_svgOpacity < 1.0F ? number(m_svgOpacity) : QString()},
        {QStringLiteral("fill-opacity"), m_fillOpacity < 1.0F ? number(m_fillOpacity) : QString()},
        {QStringLiteral("stroke-opacity"), m_strokeOpacity < 1.0F ? number(m_strokeOpacity) : QString()},
        {QStringLiteral("fill-rule"), m_fillRule == EvenOdd ? QStringLiteral("evenodd") : QString()},
        {QStringLiteral("stroke-linecap"), m_strokeLinecap.isEmpty() ? QString() : m_strokeLinecap},
        {QStringLiteral("stroke-miterlimit"), m_strokeMitrelimit > -1.0F ? number(m_strokeMitrelimit) : QString()},
    };
    // Null means the name is no property in the table; an entry with a null value means the
    // property is known but unset. The root's attributes are sorted by that difference.
    const auto findPresentation = [&presentation](QStringView name) {
        for (const Presentation& p : presentation) {
            if (p.name == name) {
                return &p;
            }
        }
        return static_cast<const Presentation*>(nullptr);
    };

    QByteArray output;
    QXmlStreamWriter writer(&output);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();

    QXmlStreamReader reader(&file);
    if (reader.readNextStartElement() && reader.name() == u"svg") {
        writer.writeStartElement(QStringLiteral("svg"));
        const QXmlStreamAttributes rootAttributes = reader.attributes();
        for (const QXmlStreamAttribute& attribute : rootAttributes) {
            const Presentation* p = findPresentation(attribute.name());
            // The root keeps its view box and those properties the item leaves unset. With a fill
            // colour set, the file's fill is dropped here and the item's is written below, so no
            // attribute appears twice. Others, such as width and height, are not copied.
            if (attribute.name() == u"viewBox" || (p != nullptr && p->value.isNull())) {
                writer.writeAttribute(attribute.name().toString(), attribute.value().toString());
            }
        }
        for (const Presentation& p : presentation) {
            if (!p.value.isNull()) {
                writer.writeAttribute(p.name, p.value);
            }
        }

        // One entry per open element below the root: whether it was written.
        std::vector<bool> open;
        while (!reader.atEnd()) {
            reader.readNext();
            if (reader.isStartElement()) {
                const bool keep = kKeptElements.contains(reader.name());
                // Dropped elements are recorded too, so that each end tag meets its own start. For
                // a path inside an "a" element the entries are false, then true: the path's end is
                // written, and that of "a" is only popped.
                open.push_back(keep);
                if (!keep) {
                    continue;
                }
                writer.writeStartElement(reader.name().toString());
                const QXmlStreamAttributes attributes = reader.attributes();
                for (const QXmlStreamAttribute& attribute : attributes) {
                    const QStringView name = attribute.name();
                    // Removed so that the root's values reach every shape.
                    if (name == u"width" || name == u"height" || findPresentation(name) != nullptr) {
                        continue;
                    }
                    writer.writeAttribute(name.toString(), attribute.value().toString());
                }
            } else if (reader.isEndElement()) {
                // The root has no entry of its own, so an end tag met with none left must be the
                // root's.
                if (open.empty()) {
                    break; // the root's end tag
                }
                if (open.back()) {
                    writer.writeEndElement();
                }
                open.pop_back();
            }
        }
    }
    // An empty file ends here too, as the reader reports a premature end. The partial output is a
    // local, so returning discards it.
    if (reader.hasError()) {
        // A broken file is unreadable: keep the picture rather than draw part of it.
        qDebug().noquote() << QStringLiteral("Cannot read file: %1 at line %2 (%3)")
                                  .arg(reader.errorString())
                                  .arg(reader.lineNumber())
                                  .arg(m_source);
        return;
    }
    // Closes the root element, which the loop leaves open.
    writer.writeEndDocument();

    // Stored before the load, so the text can be looked at even when the renderer refuses it.
    m_generatedSvg = output;
    if (!m_renderer.load(output)) {
        qDebug().noquote() << QStringLiteral("Failed to load svg data for source ") + m_source;
        qDebug().noquote() << QString::fromUtf8(output);
    }
    // Needed after the load, so that a mode chosen before there was a drawing takes effect as
    // well.
    m_renderer.setAspectRatioMode(m_aspectRatioMode);
    // A painted item keeps its last picture until it is asked to paint again.
    update();
}
