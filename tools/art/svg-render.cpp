// Renders SVG drawings to PNG pictures with Qt's own SVG renderer, the one the application uses:
//   orvane-svg-render WIDTH HEIGHT IN.svg OUT.png [IN.svg OUT.png ...]
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

int main(int argc, char* argv[])
{
    // Must exist before any drawing, since Qt needs it for fonts when an SVG holds text.
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    QTextStream err(stderr);
    bool okW = false;
    bool okH = false;
    // A missing argument yields an empty string, which toInt rejects, so reading before the count
    // check is harmless.
    const int width = args.value(0).toInt(&okW);
    const int height = args.value(1).toInt(&okH);
    if (!okW || !okH || width <= 0 || height <= 0 || args.size() < 4 || args.size() % 2 != 0) {
        err << "usage: orvane-svg-render WIDTH HEIGHT IN.svg OUT.png [IN.svg OUT.png ...]\n";
        return 2;
    }
    // Stops at the first failure; pictures already saved stay on disk.
    for (int i = 2; i + 1 < args.size(); i += 2) {
        QSvgRenderer renderer(args.at(i));
        if (!renderer.isValid()) {
            err << "cannot read " << args.at(i) << "\n";
            return 1;
        }
        QImage image(width, height, QImage::Format_ARGB32);
        // A new QImage holds uninitialised pixels, so it is cleared first.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        // The drawing is stretched to fill the rectangle; its aspect ratio is not kept.
        renderer.render(&painter, QRectF(0, 0, width, height));
        painter.end();
        if (!image.save(args.at(i + 1), "PNG")) {
            err << "cannot write " << args.at(i + 1) << "\n";
            return 1;
        }
    }
    return 0;
}
