#include "UiFlow.h"

#include <QtTest>

#include <QApplication>
#include <QColor>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QTextStream>

#include "AppCore.h"
#include "Bytes.h"
#include "GraphicsChoice.h"
#include "PumpProfiles.h"
#include "PumpSim.h"
#include "ImportQmlPlugins.h"
#include "Translations.h"

namespace {

const char* const kApplicationName = "Orvane Link";
const char* const kApplicationVersion = "1.18.0";

const QStringList kSchemes = {QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("file"),
                              QStringLiteral("ftp"), QStringLiteral("mailto"), QStringLiteral("data")};

bool visibleOnScreen(const QQuickItem* item)
{
    if (item == nullptr || !item->isVisible() || item->window() == nullptr) {
        return false;
    }
    qreal opacity = 1.0;
    for (const QQuickItem* it = item; it != nullptr; it = it->parentItem()) {
        opacity *= it->opacity();
    }
    return opacity > 0.99 && item->width() > 0 && item->height() > 0;
}

} // namespace

UiFlow::UiFlow()
    : mPump(std::make_unique<sim::SimulatedPump>())
{
    // The same names the application's main() sets; the window's title is the display name.
    const QString name = QString::fromLatin1(kApplicationName);
    const QString version = QString::fromLatin1(kApplicationVersion);
    QCoreApplication::setApplicationName(name);
    QCoreApplication::setOrganizationName(QStringLiteral("Orvane"));
    QCoreApplication::setApplicationVersion(version);
    QGuiApplication::setApplicationDisplayName(name + QStringLiteral(" (V") + version + QStringLiteral(")"));

    const QString locale = qEnvironmentVariable("ORVANE_TEST_LOCALE", QStringLiteral("en_GB"));
    QLocale::setDefault(QLocale(locale));

    for (const QString& scheme : kSchemes) {
        QDesktopServices::setUrlHandler(scheme, this, "openUrl");
    }

    mPump->device().setProfile(sim::PumpProfile::analoguePump());
    // Running on its current input, so the status panel has live values to show.
    mPump->device().store().set(sim::PumpSim::pump(sim::PumpSim::kControlInput), sim::bytes::u8(3));
    connect(&mPump->device(), &sim::PumpDevice::requestReceived, this,
            [this](const sim::Request& request) { mReceived.append(request); });

    mLinkPath = mLinkDir.path() + QStringLiteral("/pump");
    qputenv("ORVANE_LINK_EXTRA_PORTS", mLinkPath.toLocal8Bit());

    const QString testName = QString::fromLatin1(QTest::currentTestFunction());
    // tst_e2e_<flow>: the pictures of a flow binary go under <flow>.
    QString flowName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    flowName.remove(QStringLiteral("tst_e2e_"));
    mShotSubDir = QStringLiteral("%1/%2/%3").arg(flowName, testName, locale);
}

UiFlow::~UiFlow()
{
    for (const QString& scheme : kSchemes) {
        QDesktopServices::unsetUrlHandler(scheme);
    }
    mEngine.reset();
    mCore.reset();
    mPump.reset();
    qunsetenv("ORVANE_LINK_EXTRA_PORTS");
}

bool UiFlow::start()
{
    mTranslations = std::make_unique<translations::Translations>();
    mTranslations->InstallTranslators(QCoreApplication::instance());
    mCore = std::make_unique<AppCore>();
    mCore->setUp(qobject_cast<QApplication*>(QCoreApplication::instance()));
    // The scene graph the application would choose here (or the one the test's environment forces).
    graphics::applySceneGraphChoice();

    mEngine = std::make_unique<QQmlApplicationEngine>();
    mEngine->addImportPath(QStringLiteral(":/"));
    mEngine->load(QUrl(QStringLiteral("qrc:/OVUI/main.qml")));
    if (mEngine->rootObjects().size() != 1) {
        qWarning("UiFlow: main.qml gave no root object");
        return false;
    }
    mWindow = qobject_cast<QQuickWindow*>(mEngine->rootObjects().constFirst());
    if (mWindow == nullptr) {
        qWarning("UiFlow: the root object is not a window");
        return false;
    }
    if (!QTest::qWaitForWindowExposed(mWindow, kStepMs)) {
        return false;
    }
    // The pictures of each scene graph apart, to be compared.
    const bool software = mWindow->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    mShotDir = QStringLiteral(E2E_SHOTS_DIR "/%1/%2").arg(software ? QStringLiteral("software") : QStringLiteral("opengl"),
                                                            mShotSubDir);
    QDir(mShotDir).removeRecursively();
    return true;
}

bool UiFlow::plugIn()
{
    QString error;
    if (!mPump->open(mLinkPath, &error)) {
        qWarning("UiFlow: cannot plug the pump in: %s", qPrintable(error));
        return false;
    }
    return true;
}

void UiFlow::unplug()
{
    mPump->endpoint().hangUp();
}

QObject* UiFlow::singleton(const char* name) const
{
    QQmlEngine* engine = mWindow.isNull() ? nullptr : qmlEngine(mWindow);
    const QByteArray uri = QByteArray("cpp.") + name;
    const int type = qmlTypeId(uri.constData(), 1, 0, name);
    return engine != nullptr && type >= 0 ? engine->singletonInstance<QObject*>(type) : nullptr;
}

bool UiFlow::scanAgain()
{
    QObject* session = singleton("PumpSessionController");
    return session != nullptr && QMetaObject::invokeMethod(session, "startScanning");
}

bool UiFlow::plugInNextPump(const std::function<void(sim::PumpDevice&)>& shape, int timeoutMs)
{
    const QPointer<QObject> session = singleton("PumpSessionController");
    const QPointer<QQuickItem> last = item(QStringLiteral("mainScreen"));
    if (session.isNull())
        return false;
    unplug();
    // The last session ends before the next pump is shaped, so nothing of it can reach the next.
    if (!QTest::qWaitFor([&] { return session.isNull() || !session->property("pumpConnected").toBool(); }, timeoutMs)) {
        qWarning("UiFlow: the last pump's session did not end");
        return false;
    }
    mPump->device().dropSubscriptions();
    shape(mPump->device());
    clearReceived();
    if (!plugIn() || !scanAgain())
        return false;
    if (!QTest::qWaitFor([&] { return last.isNull(); }, timeoutMs)) {
        qWarning("UiFlow: the last pump's screen stayed");
        return false;
    }
    return QTest::qWaitFor([&] { return !session.isNull() && session->property("pumpConnected").toBool(); }, timeoutMs)
        && waitForMainScreen(timeoutMs);
}

void UiFlow::collect(QObject* object, QList<QObject*>& found, const QString& name) const
{
    if (object == nullptr) {
        return;
    }
    if (object->objectName() == name && !found.contains(object)) {
        found.append(object);
    }
    const QObjectList children = object->children();
    for (QObject* child : children) {
        collect(child, found, name);
    }
    // Items whose QObject parent is elsewhere (pages of a stack, loaded items, popup contents).
    if (auto* item = qobject_cast<QQuickItem*>(object)) {
        const QList<QQuickItem*> childItems = item->childItems();
        for (QQuickItem* child : childItems) {
            if (child->parent() != object) {
                collect(child, found, name);
            }
        }
    }
}

QObject* UiFlow::object(const QString& objectName) const
{
    if (mWindow == nullptr) {
        return nullptr;
    }
    QList<QObject*> found;
    collect(mWindow, found, objectName);
    collect(mWindow->contentItem(), found, objectName);
    return found.isEmpty() ? nullptr : found.constFirst();
}

QQuickItem* UiFlow::item(const QString& objectName) const
{
    return qobject_cast<QQuickItem*>(object(objectName));
}

QQuickItem* UiFlow::visibleItem(const QString& objectName) const
{
    if (mWindow == nullptr) {
        return nullptr;
    }
    QList<QObject*> found;
    collect(mWindow, found, objectName);
    collect(mWindow->contentItem(), found, objectName);
    for (QObject* object : std::as_const(found)) {
        auto* candidate = qobject_cast<QQuickItem*>(object);
        if (visibleOnScreen(candidate)) {
            return candidate;
        }
    }
    return nullptr;
}

QString UiFlow::text(const QString& objectName) const
{
    QObject* found = object(objectName);
    return found != nullptr ? found->property("text").toString()
                            : QStringLiteral("<no %1>").arg(objectName);
}

bool UiFlow::click(const QString& objectName)
{
    if (!waitForVisible(objectName)) {
        qWarning("UiFlow: %s is not shown", qPrintable(objectName));
        return false;
    }
    // Layouts place items when the window polishes before a frame: on a loaded machine an
    // item may not be where it will be drawn until the next frame is out.
    waitForFrame();
    return clickAt(visibleItem(objectName));
}

bool UiFlow::clickAt(QQuickItem* item, QPointF local)
{
    if (item == nullptr || mWindow == nullptr) {
        return false;
    }
    if (local.x() < 0) {
        local = QPointF(item->width() / 2, item->height() / 2);
    }
    const QPoint point = item->mapToScene(local).toPoint();
    QTest::mouseMove(mWindow.data(), point);
    QTest::mouseClick(mWindow.data(), Qt::LeftButton, Qt::NoModifier, point);
    settle();
    return true;
}

void UiFlow::typeText(const QString& text)
{
    // QTest has no keyClicks() for a QWindow: one click per character, with its text.
    for (const QChar character : text) {
        const char latin = character.toLatin1();
        if (latin != 0) {
            QTest::keyClick(mWindow.data(), latin);
        } else {
            QTest::sendKeyEvent(QTest::Click, mWindow.data(), Qt::Key_unknown, QString(character), Qt::NoModifier);
        }
    }
    settle();
}

void UiFlow::replaceText(const QString& text)
{
    QTest::keyClick(mWindow.data(), Qt::Key_A, Qt::ControlModifier);
    key(Qt::Key_Delete);
    typeText(text);
}

void UiFlow::key(Qt::Key key)
{
    QTest::keyClick(mWindow.data(), key);
    settle();
}

bool UiFlow::waitForConnected(int timeoutMs)
{
    return waitForVisible(QStringLiteral("connectedPage"), timeoutMs);
}

bool UiFlow::waitForMainScreen(int timeoutMs)
{
    return waitForVisible(QStringLiteral("mainScreen"), timeoutMs);
}

bool UiFlow::openPage(const QString& tabButton, const QString& shownItem)
{
    if (!start() || !plugIn() || !waitForMainScreen()) {
        qWarning("no main screen");
        return false;
    }
    if (!click(tabButton) || !waitForVisible(shownItem)) {
        qWarning("no %s", qPrintable(shownItem));
        return false;
    }
    return true;
}

bool UiFlow::waitForConnecting(int timeoutMs)
{
    return waitForVisible(QStringLiteral("connectingPage"), timeoutMs);
}

bool UiFlow::waitForVisible(const QString& objectName, int timeoutMs)
{
    return QTest::qWaitFor([&] { return visibleItem(objectName) != nullptr; }, timeoutMs);
}

bool UiFlow::waitForText(const QString& objectName, const QString& expected, int timeoutMs)
{
    const bool ok = QTest::qWaitFor([&] { return text(objectName) == expected; }, timeoutMs);
    if (!ok) {
        qWarning("UiFlow: %s shows \"%s\", not \"%s\"", qPrintable(objectName), qPrintable(text(objectName)),
                 qPrintable(expected));
    }
    return ok;
}

QList<QByteArray> UiFlow::setPayloads(quint8 object, quint8 instance, quint8 attribute) const
{
    QList<QByteArray> payloads;
    for (const sim::Request& request : mReceived) {
        if (request.object == object && request.instance == instance && request.attribute == attribute
            && request.operation == kSet) {
            payloads.append(request.payload);
        }
    }
    return payloads;
}

int UiFlow::countReceived(quint8 object, quint8 instance, quint8 attribute, quint8 operation) const
{
    int count = 0;
    for (const sim::Request& request : mReceived) {
        if (request.object == object && request.instance == instance && request.attribute == attribute
            && request.operation == operation) {
            ++count;
        }
    }
    return count;
}

bool UiFlow::waitForRequest(quint8 object, quint8 instance, quint8 attribute, quint8 operation, int timeoutMs)
{
    return QTest::qWaitFor([&] { return countReceived(object, instance, attribute, operation) > 0; }, timeoutMs);
}

void UiFlow::openUrl(const QUrl& url)
{
    mOpenedUrls.append(url);
}

void UiFlow::waitForFrame()
{
    QSignalSpy frames(mWindow.data(), &QQuickWindow::frameSwapped);
    mWindow->update();
    if (!frames.wait(kStepMs)) {
        qWarning("UiFlow: no frame drawn");
    }
}

void UiFlow::settle()
{
    // Lets a click's consequences (bindings, a popup opening) reach the screen.
    QTest::qWait(50);
}

bool UiFlow::saveWindow(const QString& path)
{
    // What the last event changed is on screen after the next frame.
    waitForFrame();
    QTest::qWait(50);
    const QImage image = mWindow->grabWindow();
    if (image.isNull()) {
        qWarning("UiFlow: cannot grab the window");
        return false;
    }
    // Before an animation moves on.
    saveTexts(path.chopped(4) + QStringLiteral(".txt"));
    // The simulated pump answers from this thread: let it catch up between the long steps, and
    // compress lightly, or a stall of the event loop costs the session its keep-alive.
    QTest::qWait(20);
    const bool saved = image.save(path, "PNG", 90);
    QTest::qWait(20);
    return saved;
}

void UiFlow::shot(const QString& name)
{
    if (mWindow == nullptr) {
        return;
    }
    ++mShotNumber;
    const QSize size = mWindow->size();
    const QString dir = mShotDir + QStringLiteral("/%1x%2").arg(size.width()).arg(size.height());
    QDir().mkpath(dir);
    const QString file = QStringLiteral("%1-%2.png").arg(mShotNumber, 2, 10, QLatin1Char('0')).arg(name);
    if (!saveWindow(dir + QLatin1Char('/') + file)) {
        qWarning("UiFlow: cannot save %s", qPrintable(file));
    }
}

void UiFlow::saveTexts(const QString& path)
{
    // Beside the picture, every shown item: where it is, how opaque, whether it blinks a cursor,
    // its colours and its text. The comparison of the two scene graphs' pictures leaves out what differs
    // between the runs: live values, and items an animation was moving or fading.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        return;
    }
    QTextStream out(&file);
    QQuickItem* root = mWindow->contentItem()->parentItem() != nullptr ? mWindow->contentItem()->parentItem()
                                                                      : mWindow->contentItem();
    // Each item by the path of item types (or names) from the root, the same in both runs even
    // where one scene graph has items of its own; repeated paths are numbered in order.
    static const QRegularExpression generated(QStringLiteral("_QML(TYPE)?_[0-9]+$"));
    QHash<QString, int> seen;
    QList<QPair<QString, QQuickItem*>> pending = {{QStringLiteral("window"), root}};
    while (!pending.isEmpty()) {
        const auto [where, item] = pending.takeFirst();
        if (!item->isVisible()) {
            continue;
        }
        const QVariant text = item->property("text");
        // A colour animation: a Rectangle's colour and its border's, a Shape's paths' colours.
        QStringList colours;
        const auto addColours = [&colours](const QObject* object) {
            for (const char* name : {"color", "fillColor", "strokeColor"}) {
                if (const QVariant value = object->property(name); value.metaType().id() == QMetaType::QColor) {
                    colours.append(value.value<QColor>().name(QColor::HexArgb));
                }
            }
        };
        addColours(item);
        if (const QObject* border = item->property("border").value<QObject*>()) {
            addColours(border);
        }
        for (const QObject* child : item->children()) {
            if (!child->isWidgetType() && qobject_cast<const QQuickItem*>(child) == nullptr) {
                addColours(child);
            }
        }
        const QString colour = colours.join(QLatin1Char('/'));
        const int repeat = seen[where]++;
        // A text may be drawn beyond its item (boundingRect covers what is drawn).
        QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()).united(item->boundingRect()));
        // In a scrolled view only the view's part shows, and the scroll bar beside it follows the content.
        for (QQuickItem* up = item->parentItem(); up != nullptr; up = up->parentItem()) {
            if (up->inherits("QQuickFlickable")) {
                QQuickItem* view = up->parentItem() != nullptr ? up->parentItem() : up;
                const QRectF shown = view->mapRectToScene(QRectF(0, 0, view->width(), view->height()));
                rect = rect.intersected(shown).united(shown.adjusted(shown.width() - 16, 0, 0, 0));
                break;
            }
        }
        const QRect place = rect.toAlignedRect();
        out << where << '#' << repeat << ' ' << place.x() << ' ' << place.y() << ' ' << place.width() << ' '
            << place.height() << ' ' << qRound(item->opacity() * 100) << ' '
            << (item->property("cursorVisible").toBool() ? 1 : 0) << '\t'
            << colour
            << ' '
            << (text.metaType().id() == QMetaType::QString ? text.toString().replace(QLatin1Char('\n'), QLatin1Char(' '))
                                                            : QString())
            << '\n';
        const QList<QQuickItem*> children = item->childItems();
        for (QQuickItem* child : children) {
            const QString name = !child->objectName().isEmpty()
                                     ? child->objectName()
                                     : QString::fromLatin1(child->metaObject()->className()).remove(generated);
            pending.append({where + QLatin1Char('/') + name, child});
        }
    }
}

bool UiFlow::resize(const QSize& size)
{
    mWindow->resize(size);
    const bool ok = QTest::qWaitFor([&] { return mWindow->size() == size; }, kStepMs);
    // The layouts follow the new size on the next frame.
    waitForFrame();
    return ok;
}

void UiFlow::closeWindow()
{
    if (mWindow != nullptr) {
        mWindow->close();
    }
}
