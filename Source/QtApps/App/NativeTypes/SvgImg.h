/*
 * Declares a QML item that holds a drawing's path and style properties, and the renderer and
 * rewritten document made from them. The file named by the source and the style fields are the
 * inputs, regenerate() is the private step that ties them to m_generatedSvg and m_renderer, and
 * paint() is the scene graph's entry. Each property has its own change signal, so QML bindings can
 * follow them separately.
 */
#pragma once

#include <QByteArray>
#include <QColor>
#include <QQuickPaintedItem>
#include <QString>
#include <QSvgRenderer>
#include <QtQml/qqmlregistration.h>

class QPainter;

// Draws one SVG file scaled into the item. The file is rewritten first so that the item's colour,
// stroke, opacity and fill-rule properties replace the drawing's own: shapes lose their
// presentation attributes and inherit the root's, which makes every icon one colour.
class SvgImg : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QColor iconFillColor READ iconFillColor WRITE setIconFillColor NOTIFY fillColourChanged)
    Q_PROPERTY(QColor strokeColor READ strokeColor WRITE setStrokeColor NOTIFY strokeColorChanged)
    Q_PROPERTY(Qt::AspectRatioMode aspectRatioMode READ aspectRatioMode WRITE setAspectRatioMode
                   NOTIFY aspectRatioModeChanged)
    Q_PROPERTY(int strokeWidth READ strokeWidth WRITE setStrokeWidth NOTIFY strokeWidthChanged)
    Q_PROPERTY(float fillOpacity READ fillOpacity WRITE setFillOpacity NOTIFY fillOpacityChanged)
    Q_PROPERTY(float strokeOpacity READ strokeOpacity WRITE setStrokeOpacity NOTIFY strokeOpacityChanged)
    Q_PROPERTY(float svgOpacity READ svgOpacity WRITE setSvgOpacity NOTIFY svgOpacityChanged)
    Q_PROPERTY(FillRule fillRule READ fillRule WRITE setFillRule NOTIFY fillRuleChanged)
    Q_PROPERTY(QString strokeLinecap READ strokeLinecap WRITE setStrokeLinecap NOTIFY strokeLinecapChanged)
    Q_PROPERTY(float strokeMitrelimit READ strokeMitrelimit WRITE setStrokeMitrelimit
                   NOTIFY strokeMitrelimitChanged)

public:
    // The two rules differ where outlines overlap. For two nested outlines drawn in the same
    // direction, the inner area has a winding count of 2: NonZero fills it, EvenOdd leaves a hole.
    enum FillRule { NonZero = 0, EvenOdd = 1 };
    Q_ENUM(FillRule)

    explicit SvgImg(QQuickItem* parent = nullptr);

    QString source() const;
    void setSource(const QString& source);
    QColor iconFillColor() const;
    void setIconFillColor(const QColor& color);
    QColor strokeColor() const;
    void setStrokeColor(const QColor& color);
    Qt::AspectRatioMode aspectRatioMode() const;
    void setAspectRatioMode(Qt::AspectRatioMode mode);
    int strokeWidth() const;
    void setStrokeWidth(int width);
    float fillOpacity() const;
    void setFillOpacity(float opacity);
    float strokeOpacity() const;
    void setStrokeOpacity(float opacity);
    float svgOpacity() const;
    void setSvgOpacity(float opacity);
    FillRule fillRule() const;
    void setFillRule(FillRule rule);
    QString strokeLinecap() const;
    void setStrokeLinecap(const QString& linecap);
    float strokeMitrelimit() const;
    void setStrokeMitrelimit(float limit);

    // With a threaded render loop Qt calls this on the render thread, so timers started or
    // QObjects created here would belong to that thread, not to the GUI's.
    void paint(QPainter* painter) override;

    // The rewritten document last handed to the renderer.
    QByteArray generatedSvg() const;

signals:
    void sourceChanged();
    // Notifies for iconFillColor, although the names differ; bindings on that property depend on
    // this signal.
    void fillColourChanged();
    void strokeColorChanged();
    void strokeWidthChanged();
    void aspectRatioModeChanged();
    void fillOpacityChanged();
    void strokeOpacityChanged();
    void svgOpacityChanged();
    void fillRuleChanged();
    void strokeLinecapChanged();
    void strokeMitrelimitChanged();

private:
    void regenerate();

    QString m_source;
    QSvgRenderer m_renderer;
    // Kept here: the renderer forgets it whenever it loads a document.
    Qt::AspectRatioMode m_aspectRatioMode = Qt::IgnoreAspectRatio;
    // Alpha 0 makes this a valid but fully transparent colour, unlike a default QColor, which is
    // invalid. The stroke colour starts the same way.
    QColor m_iconFillColor{0, 0, 0, 0};
    QColor m_strokeColor{0, 0, 0, 0};
    int m_strokeWidth = 0;
    float m_strokeOpacity = 1.0F;
    float m_fillOpacity = 1.0F;
    float m_svgOpacity = 1.0F;
    FillRule m_fillRule = NonZero;
    QString m_strokeLinecap;
    // Starts outside the range SVG allows, where a miter limit is at least 1, so the initial value
    // can be told from a real limit.
    float m_strokeMitrelimit = -1.0F;
    QByteArray m_generatedSvg;
};
