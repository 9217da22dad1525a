#include "UiFlow.h"

#include "FileDialogs.h"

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
#include <QQmlProperty>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QTextStream>

#include "AppCore.h"
#include "Bytes.h"
#include "GraphicsChoice.h"
#include "PumpModel.h"
#include "PumpProfiles.h"
#include "PumpSim.h"
#include "ImportQmlPlugins.h"
#include "ShotListing.h"
#include "Translations.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <utility>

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

// The item a layer draws through: an effect source only the scene graph that enables the layer has.
bool isLayerOf(const QQuickItem* item)
{
    if (!item->inherits("QQuickShaderEffectSource")) {
        return false;
    }
    const auto* source = item->property("sourceItem").value<QQuickItem*>();
    if (source == nullptr) {
        return false;
    }
    const QObject* layer = source->property("layer").value<QObject*>();
    return layer != nullptr && layer->property("enabled").toBool() && source->parentItem() == item->parentItem();
}

bool sameValue(const QVariant& a, const QVariant& b)
{
    if (a.metaType().id() == QMetaType::QColor || b.metaType().id() == QMetaType::QColor) {
        return a.value<QColor>() == b.value<QColor>();
    }
    bool numberA = false;
    bool numberB = false;
    const double x = a.toDouble(&numberA);
    const double y = b.toDouble(&numberB);
    if (numberA && numberB) {
        return std::abs(x - y) < 1e-6;
    }
    return a == b;
}

// What a class is to movingUnder(), found once per class: the flows look through every object of
// the window a hundred times a second, and a class's name is compared along its chain of classes.
// Known by the class's name: a QML object's meta-object may be its own, freed with it, and its
// address taken again by another class's.
struct MovingKind
{
    enum Kind { Other, Transition, Animation, Behavior, Flickable, StackView, Loader };
    Kind kind = Other;
    bool view = false; // a stack or item view, whose transitions keep `running` set once they ran
};

MovingKind movingKindOf(const QMetaObject* meta)
{
    static QHash<QByteArray, MovingKind> kinds;
    const QByteArray className = QByteArray::fromRawData(meta->className(), qstrlen(meta->className()));
    if (const auto known = kinds.constFind(className); known != kinds.constEnd()) {
        return *known;
    }
    const auto is = [meta](const char* className) {
        for (const QMetaObject* it = meta; it != nullptr; it = it->superClass()) {
            if (qstrcmp(it->className(), className) == 0)
                return true;
        }
        return false;
    };
    MovingKind found;
    // In the order movingUnder() asks.
    if (is("QQuickTransition"))
        found.kind = MovingKind::Transition;
    else if (is("QQuickAbstractAnimation"))
        found.kind = MovingKind::Animation;
    else if (is("QQuickBehavior"))
        found.kind = MovingKind::Behavior;
    else if (is("QQuickFlickable"))
        found.kind = MovingKind::Flickable;
    else if (is("QQuickStackView"))
        found.kind = MovingKind::StackView;
    else if (is("QQuickLoader"))
        found.kind = MovingKind::Loader;
    found.view = is("QQuickStackView") || is("QQuickItemView");
    kinds.insert(QByteArray(meta->className()), found);
    return found;
}

// What an animation is changing right now under `object`: a running animation or transition, a
// Behavior not yet at its target, a view still flicking, a stack view changing pages, a loader
// loading. Endless animations (a busy indicator) never end and are not waited for.
void movingUnder(QObject* object, QStringList& moving, QSet<QObject*>& seen)
{
    if (object == nullptr || seen.contains(object)) {
        return;
    }
    seen.insert(object);
    const auto name = [object] {
        QString described;
        for (const QObject* it = object; it != nullptr && described.size() < 200; it = it->parent()) {
            described += QString::fromLatin1(it->metaObject()->className())
                         + (it->objectName().isEmpty() ? QString() : QLatin1Char(' ') + it->objectName())
                         + QLatin1Char('<');
        }
        return described;
    };
    const QObject* parent = object->parent();
    const MovingKind::Kind parentKind = parent != nullptr ? movingKindOf(parent->metaObject()).kind : MovingKind::Other;
    switch (movingKindOf(object->metaObject()).kind) {
    case MovingKind::Transition:
        // A stack view's transitions keep `running` set once they ran; the view's `busy` tells.
        if (!(parent != nullptr && movingKindOf(parent->metaObject()).view) && object->property("running").toBool()) {
            moving.append(name());
        }
        break;
    case MovingKind::Animation: {
        // Animations inside a Behavior, a Transition or a group are reported through them.
        const bool topLevel = parentKind != MovingKind::Animation && parentKind != MovingKind::Behavior
                              && parentKind != MovingKind::Transition;
        // Animation.Infinite reads back as -1.
        if (topLevel && object->property("running").toBool() && object->property("loops").toInt() >= 0
            && !object->property("paused").toBool()) {
            moving.append(name());
        }
        break;
    }
    case MovingKind::Behavior:
        if (object->property("enabled").toBool()) {
            const QVariant target = object->property("targetValue");
            const auto property = object->property("targetProperty").value<QQmlProperty>();
            if (target.isValid() && property.isValid() && !sameValue(property.read(), target)) {
                moving.append(name() + QLatin1Char(' ') + property.name());
            }
        }
        break;
    case MovingKind::Flickable:
        if (object->property("moving").toBool() || object->property("flicking").toBool()) {
            moving.append(name());
        }
        break;
    case MovingKind::StackView:
        if (object->property("busy").toBool()) {
            moving.append(name());
        }
        break;
    case MovingKind::Loader:
        if (object->property("status").toInt() == 2) {
            moving.append(name());
        }
        break;
    case MovingKind::Other:
        break;
    }
    const QObjectList children = object->children();
    for (QObject* child : children) {
        movingUnder(child, moving, seen);
    }
    if (auto* item = qobject_cast<QQuickItem*>(object)) {
        const QList<QQuickItem*> childItems = item->childItems();
        for (QQuickItem* child : childItems) {
            movingUnder(child, moving, seen);
        }
    }
}

// The window as the X server shows it: what the user sees, whichever scene graph drew it.
QImage fromScreen(QQuickWindow* window)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) {
        qWarning("UiFlow: no X server; the picture is the scene graph's own");
        return window->grabWindow();
    }
    xcb_connection_t* connection = x11->connection();
    const QSize size = window->size() * window->devicePixelRatio();
    // From the screen, not from the window: a window of its own over it (a file dialog) is in
    // the picture as the user sees it.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const QPoint at = window->mapToGlobal(QPoint(0, 0)) * window->devicePixelRatio();
    const xcb_get_image_cookie_t cookie =
        xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root, qint16(at.x()), qint16(at.y()),
                      quint16(size.width()), quint16(size.height()), ~0U);
    xcb_generic_error_t* error = nullptr;
    const std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
        xcb_get_image_reply(connection, cookie, &error), &std::free);
    if (reply == nullptr) {
        qWarning("UiFlow: the X server gave no picture of the window (error %d)", error != nullptr ? error->error_code : -1);
        std::free(error);
        return {};
    }
    // Depth 24 or 32, four bytes a pixel, 0x00RRGGBB in the machine's order (Xvfb here).
    const xcb_setup_t* setup = xcb_get_setup(connection);
    int bitsPerPixel = 0;
    for (auto formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem > 0; xcb_format_next(&formats)) {
        if (formats.data->depth == reply->depth) {
            bitsPerPixel = formats.data->bits_per_pixel;
        }
    }
    const int length = xcb_get_image_data_length(reply.get());
    if (bitsPerPixel != 32 || setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST
        || length < size.width() * size.height() * 4) {
        qWarning("UiFlow: the X server's picture has depth %d, %d bits a pixel", reply->depth, bitsPerPixel);
        return {};
    }
    return QImage(xcb_get_image_data(reply.get()), size.width(), size.height(), size.width() * 4, QImage::Format_RGB32)
        .copy();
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

    // The pump answers from its own thread, whatever the window's thread is doing.
    mPump->runInOwnThread();
    mPump->device().setProfile(sim::PumpProfile::analoguePump());
    // Readings that do not wander: the two scene graphs' runs show the same values.
    sim::PumpModel::install(mPump->device())->setSteadyInputs(true);
    // Running on its current input, so the status panel has live values to show.
    mPump->device().store().set(sim::PumpSim::pump(sim::PumpSim::kControlInput), sim::bytes::u8(3));

    // A home of its own: the file dialogs open on its empty Downloads (the same in every run),
    // exports and settings stay there. Caches stay where they were (the shaders' among them).
    if (qEnvironmentVariableIsEmpty("XDG_CACHE_HOME")) {
        qputenv("XDG_CACHE_HOME", (QDir::homePath() + QStringLiteral("/.cache")).toLocal8Bit());
    }
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DATA_HOME");
    qputenv("HOME", mHomeDir.path().toLocal8Bit());
    QDir(mHomeDir.path()).mkpath(QStringLiteral("Downloads"));

    mLinkPath = mLinkDir.path() + QStringLiteral("/pump");
    qputenv("ORVANE_LINK_EXTRA_PORTS", mLinkPath.toLocal8Bit());

    // tst_e2e_<flow>, the program's name as the flow's class sees it (tests/TestMain.h): its
    // pictures go under <flow>.
    mShotFlow = QFileInfo(QCoreApplication::arguments().constFirst()).fileName();
    mShotFlow.remove(QStringLiteral("tst_e2e_"));
    mShotLocale = locale;
}

UiFlow::~UiFlow()
{
    for (const QString& scheme : kSchemes) {
        QDesktopServices::unsetUrlHandler(scheme);
    }
    // The pump asks the core's request log until then.
    mCounted.reset();
    mEngine.reset();
    mCore.reset();
    mCountingLog.reset();
    mPump.reset();
    qunsetenv("ORVANE_LINK_EXTRA_PORTS");
}

bool UiFlow::start()
{
    mTranslations = std::make_unique<translations::Translations>();
    mTranslations->InstallTranslators(QCoreApplication::instance());
    mCore = std::make_unique<AppCore>();
    // A request the link sent again after its time-out counts once.
    mCountingLog = std::make_unique<simlink::CountingRequestLog>(mCore->requestLog());
    mCore->setUp(qobject_cast<QApplication*>(QCoreApplication::instance()), mCountingLog.get());
    mCounted = std::make_unique<simlink::CountRequests>(*mPump, *mCountingLog);
    // The scene graph the application would choose here (or the one the test's environment forces),
    // chosen once: a flow's cases run one after the other in one process, and Qt keeps the first.
    static const bool chosen = [] {
        graphics::applySceneGraphChoice();
        return true;
    }();
    Q_UNUSED(chosen)

    mEngine = std::make_unique<QQmlApplicationEngine>();
    mEngine->addImportPath(QStringLiteral(":/"));
    mEngine->load(QUrl(QStringLiteral("qrc:/OVUI/main.qml")));
    mTranslations->PutQtWordsFirst();
    if (mEngine->rootObjects().size() != 1) {
        qWarning("UiFlow: main.qml gave no root object");
        return false;
    }
    mWindow = qobject_cast<QQuickWindow*>(mEngine->rootObjects().constFirst());
    if (mWindow == nullptr) {
        qWarning("UiFlow: the root object is not a window");
        return false;
    }
    QObject::connect(
        mWindow, &QQuickWindow::beforeSynchronizing, mWindow,
        [this] { mAskedWhenPrepared = mFramesAsked.load(); }, Qt::DirectConnection);
    QObject::connect(
        mWindow, &QQuickWindow::frameSwapped, mWindow, [this] { mAskedWhenShown = mAskedWhenPrepared.load(); },
        Qt::DirectConnection);
    // In the screen's corner: the X server gives a picture only of a window wholly on the screen,
    // and the window is resized to the screen's size.
    mWindow->setPosition(0, 0);
    if (!QTest::qWaitForWindowExposed(mWindow, kStepMs)) {
        return false;
    }
    // The pictures of each scene graph apart, to be compared.
    const bool software = mWindow->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    mShotRenderer = software ? QStringLiteral("software") : QStringLiteral("opengl");
    shotsOfThisCase();
    return true;
}

void UiFlow::shotsOfThisCase()
{
    // A flow kept over several cases of its class puts each case's pictures under that case,
    // numbered from one, in place of what an earlier run left there.
    const QString testName = QString::fromLatin1(QTest::currentTestFunction());
    if (!mShotDir.isEmpty() && testName == mShotCase)
        return;
    mShotCase = testName;
    mShotNumber = 0;
    mShotDir = QStringLiteral(E2E_SHOTS_DIR "/%1/%2/%3/%4").arg(mShotRenderer, mShotFlow, mShotCase, mShotLocale);
    QDir(mShotDir).removeRecursively();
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
    mPump->run([&shape](sim::PumpDevice& device) {
        device.dropSubscriptions();
        shape(device);
    });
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
    for (QObject* child : object->children()) {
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

QList<QObject*> UiFlow::named(const QString& objectName) const
{
    QList<QObject*> found;
    collect(mWindow, found, objectName);
    // The window's own children hold its content item; looked at once more only if they do not.
    if (mWindow->contentItem()->parent() != mWindow)
        collect(mWindow->contentItem(), found, objectName);
    return found;
}

QObject* UiFlow::object(const QString& objectName) const
{
    if (mWindow == nullptr) {
        return nullptr;
    }
    const QList<QObject*> found = named(objectName);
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
    const QList<QObject*> found = named(objectName);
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
    releaseMessages(true);
    mPassedMessages.clear();
    // The user clicks where the item stays: one sliding in (the edit group's buttons) is not
    // yet where it is going.
    const QPointer<QQuickItem> target(item);
    if (!QTest::qWaitFor([this] { return moving().isEmpty(); }, kStepMs))
        qWarning("UiFlow: still moving before a click: %s", qPrintable(moving().join(QStringLiteral(", "))));
    if (target.isNull())
        return false;
    if (local.x() < 0) {
        local = QPointF(item->width() / 2, item->height() / 2);
    }
    const QPoint point = item->mapToScene(local).toPoint();
    // Edit reads the page's values again first and opens the boxes once the pump has answered:
    // a flow goes on when they are open, as the user does.
    const bool opensEdit = item->objectName() == QLatin1String("editButton") && item->isEnabled()
                           && item->isVisible();
    QPointer<QQuickItem> clicked(item);
    QTest::mouseMove(mWindow.data(), point);
    QTest::mouseClick(mWindow.data(), Qt::LeftButton, Qt::NoModifier, point);
    if (opensEdit)
        (void)QTest::qWaitFor([&] { return clicked.isNull() || !clicked->isVisible(); }, kStepMs);
    settle();
    return true;
}

bool UiFlow::clickNow(QQuickItem* item)
{
    if (item == nullptr || mWindow == nullptr)
        return false;
    const QPoint point = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mouseMove(mWindow.data(), point);
    QTest::mouseClick(mWindow.data(), Qt::LeftButton, Qt::NoModifier, point);
    return true;
}

void UiFlow::typeText(const QString& text)
{
    releaseMessages(false);
    mPassedMessages.clear();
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
    releaseMessages(false);
    QTest::keyClick(mWindow.data(), Qt::Key_A, Qt::ControlModifier);
    key(Qt::Key_Delete);
    typeText(text);
}

void UiFlow::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    releaseMessages(false);
    mPassedMessages.clear();
    QTest::keyClick(mWindow.data(), key, modifiers);
    settle();
}

bool UiFlow::waitForConnected(int timeoutMs)
{
    return waitForVisible(QStringLiteral("connectedPage"), timeoutMs);
}

bool UiFlow::waitForMainScreen(int timeoutMs)
{
    if (!waitForVisible(QStringLiteral("mainScreen"), timeoutMs))
        return false;
    // The first readings come with the subscriptions' first period: the two runs' pictures
    // show them alike. A pump that withholds them is waited for only this long.
    waitForReadings(kFirstReadingsMs);
    return true;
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

bool UiFlow::openMaintenanceTab()
{
    // The screen goes if the session drops meanwhile.
    const QPointer<QQuickItem> tabs = item(QStringLiteral("mainTabs"));
    const auto shown = [&tabs] { return !tabs.isNull() && tabs->property("activeIndex").toInt() == 2; };
    for (int attempt = 0; attempt < 3 && !tabs.isNull() && !shown(); ++attempt) {
        clickAt(tabs, QPointF(tabs->width() * 5 / 6, 16));
        if (QTest::qWaitFor(shown, 1500)) {
            break;
        }
    }
    const bool log = shown() && waitForVisible(QStringLiteral("logView"));
    if (!log) {
        shot(QStringLiteral("no-maintenance-tab"));
    }
    return log;
}

bool UiFlow::openMainTab(int index)
{
    QObject* tabs = object(QStringLiteral("mainTabs"));
    const auto shownNow = [&] { return tabs != nullptr && tabs->property("activeIndex").toInt() == index; };
    const QString label = QStringLiteral("tabLabel%1").arg(index);
    for (int attempt = 0; attempt < 3 && !shownNow(); ++attempt) {
        if (!waitForVisible(label, kConnectMs) || !click(label))
            return false;
        (void)QTest::qWaitFor(shownNow, 1500);
    }
    return shownNow();
}

bool UiFlow::openSubTab(const QString& tabButton, int index)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (!waitForVisible(tabButton, kConnectMs) || !click(tabButton))
            return false;
        if (QTest::qWaitFor(
                [&] {
                    QQuickItem* bar = visibleItem(QStringLiteral("subTabBar"));
                    return bar != nullptr && bar->property("currentIndex") == index;
                },
                3000))
            return true;
    }
    return false;
}

bool UiFlow::snackbarShows(const QString& name, const QString& text, int timeoutMs)
{
    QObject* snackbar = object(name);
    for (qsizetype i = 0; snackbar != nullptr && i < mPassedMessages.size(); ++i) {
        if (mPassedMessages.at(i).first == snackbar && mPassedMessages.at(i).second == text) {
            mPassedMessages.removeAt(i);
            return true;
        }
    }
    const bool shown = snackbar != nullptr
        && QTest::qWaitFor([&] { return snackbar->property("opened").toBool(); }, timeoutMs);
    if (!shown || snackbar->property("text").toString() != text) {
        qWarning("%s: \"%s\"", qPrintable(name),
                 snackbar != nullptr ? qPrintable(snackbar->property("text").toString()) : "missing");
        return false;
    }
    holdMessage(snackbar);
    return true;
}

bool UiFlow::snackbarGone(const QString& name)
{
    releaseMessages(false);
    QObject* snackbar = object(name);
    return snackbar != nullptr
        && QTest::qWaitFor([&] { return !snackbar->property("visible").toBool(); }, kStepMs);
}

QQuickItem* UiFlow::pumpHeadCard(QQuickItem* item, const QString& id)
{
    if (item == nullptr)
        return nullptr;
    if (item->objectName() == QLatin1String("pumpHeadCard") && item->property("pumpheadid").toString() == id)
        return item;
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children) {
        if (QQuickItem* found = pumpHeadCard(child, id))
            return found;
    }
    return nullptr;
}

bool UiFlow::waitForConnecting(int timeoutMs)
{
    return waitForVisible(QStringLiteral("connectingPage"), timeoutMs);
}

bool UiFlow::waitForLogRead(int timeoutMs)
{
    const QPointer<QObject> log = singleton("PumpLogModel");
    return QTest::qWaitFor(
        [&] { return !log.isNull() && log->property("logComplete").toBool() && !log->property("logReading").toBool(); },
        timeoutMs);
}

bool UiFlow::waitForReadings(int timeoutMs)
{
    const QPointer<QObject> values = singleton("PumpValuesController");
    return QTest::qWaitFor(
        [&] {
            if (values.isNull())
                return false;
            const QVariantMap known = values->property("known").toMap();
            for (const char* name : {"pumpActualSpeedDrpm", "pumpInputCurrentUa", "pumpBusVoltage", "pumpTemperature"}) {
                if (!known.value(QString::fromLatin1(name)).toBool())
                    return false;
            }
            return true;
        },
        timeoutMs);
}

bool UiFlow::shown(const QQuickItem* item)
{
    for (const QQuickItem* p = item; p != nullptr; p = p->parentItem()) {
        if (!p->isVisible() || p->opacity() <= 0)
            return false;
    }
    return true;
}

QString UiFlow::describe(const QQuickItem* item)
{
    if (item == nullptr)
        return QStringLiteral("nothing");
    const QString text = QString::fromLatin1(item->metaObject()->className());
    for (const QQuickItem* p = item; p != nullptr; p = p->parentItem()) {
        if (!p->objectName().isEmpty())
            return text + QStringLiteral(" in ") + p->objectName();
    }
    return text;
}

QStringList UiFlow::openTips(bool ofItemsNotShown) const
{
    // A tip belongs to the window (one the style gives every item, under the engine) or to the
    // item that declares it.
    QList<QObject*> tips;
    for (QObject* under : {static_cast<QObject*>(mEngine.get()), static_cast<QObject*>(mWindow.data())}) {
        if (under == nullptr)
            continue;
        const QList<QObject*> all = under->findChildren<QObject*>();
        for (QObject* object : all) {
            if (object->inherits("QQuickToolTip") && !tips.contains(object))
                tips.append(object);
        }
    }
    QStringList found;
    for (const QObject* tip : std::as_const(tips)) {
        if (!tip->property("visible").toBool())
            continue;
        const auto* owner = tip->property("parent").value<QQuickItem*>();
        if (!ofItemsNotShown || owner == nullptr || !shown(owner)) {
            found.append(QStringLiteral("\"%1\" of %2").arg(tip->property("text").toString(), describe(owner)));
        }
    }
    return found;
}

QList<const QQuickItem*> UiFlow::openPopups() const
{
    QList<const QQuickItem*> open;
    // The overlay that holds the popups is a child of the window's root item.
    const QQuickItem* root = mWindow.isNull() ? nullptr : mWindow->contentItem();
    if (root == nullptr)
        return open;
    const QList<QQuickItem*> layers = root->childItems();
    for (const QQuickItem* layer : layers) {
        if (!layer->inherits("QQuickOverlay"))
            continue;
        const QList<QQuickItem*> popups = layer->childItems();
        for (const QQuickItem* popup : popups) {
            if (popup->isVisible() && popup->inherits("QQuickPopupItem"))
                open.append(popup);
        }
    }
    return open;
}

bool UiFlow::popupShown() const
{
    return !openPopups().isEmpty();
}

QList<QObject*> UiFlow::openMessages() const
{
    QList<QObject*> open;
    const QList<const QQuickItem*> popups = openPopups();
    for (const QQuickItem* popup : popups) {
        // The item's parent is the Popup, here a Snackbar.
        QObject* owner = popup->parent();
        for (const QMetaObject* type = owner != nullptr ? owner->metaObject() : nullptr; type != nullptr;
             type = type->superClass()) {
            if (QByteArray(type->className()).startsWith("Snackbar_QML")) {
                open.append(owner);
                break;
            }
        }
    }
    return open;
}

namespace {
// The timer that closes a message.
QList<QObject*> closingTimers(QObject* snackbar)
{
    QList<QObject*> timers;
    const QList<QObject*> children = snackbar->findChildren<QObject*>();
    for (QObject* child : children) {
        if (child->inherits("QQmlTimer"))
            timers.append(child);
    }
    return timers;
}
} // namespace

void UiFlow::holdMessage(QObject* snackbar)
{
    if (snackbar == nullptr || mHeldMessages.contains(snackbar))
        return;
    const QList<QObject*> timers = closingTimers(snackbar);
    if (timers.isEmpty())
        qWarning("UiFlow: %s has no timer to hold", qPrintable(snackbar->objectName()));
    for (QObject* timer : timers)
        QMetaObject::invokeMethod(timer, "stop");
    mHeldMessages.append(snackbar);
}

QList<QObject*> UiFlow::unheldMessages() const
{
    QList<QObject*> open = openMessages();
    open.removeIf([this](QObject* snackbar) { return mHeldMessages.contains(snackbar); });
    return open;
}

void UiFlow::letMessagesPass()
{
    if (!QTest::qWaitFor(
            [&] {
                const QList<QObject*> open = unheldMessages();
                for (QObject* snackbar : open) {
                    const QPair<QPointer<QObject>, QString> seen(snackbar, snackbar->property("text").toString());
                    if (!mPassedMessages.contains(seen))
                        mPassedMessages.append(seen);
                }
                return open.isEmpty();
            },
            kStepMs)) {
        qWarning("UiFlow: a message stays open");
    }
}

void UiFlow::releaseMessages(bool waitForThem)
{
    if (mHeldMessages.isEmpty())
        return;
    const QList<QPointer<QObject>> held = std::exchange(mHeldMessages, {});
    for (const QPointer<QObject>& snackbar : held) {
        if (snackbar.isNull())
            continue;
        for (QObject* timer : closingTimers(snackbar))
            QMetaObject::invokeMethod(timer, "start");
    }
    if (waitForThem
        && !QTest::qWaitFor(
            [&] {
                return std::none_of(held.cbegin(), held.cend(), [](const QPointer<QObject>& snackbar) {
                    return !snackbar.isNull() && snackbar->property("visible").toBool();
                });
            },
            kStepMs)) {
        qWarning("UiFlow: a message stays open");
    }
}

bool UiFlow::waitForNoPopup(int timeoutMs)
{
    return QTest::qWaitFor([this] { return !popupShown(); }, timeoutMs);
}

bool UiFlow::waitForMessageToPass(int timeoutMs)
{
    releaseMessages(false);
    // It may have come and gone already: then the wait for it ends after a while, as it would.
    static_cast<void>(QTest::qWaitFor([this] { return popupShown(); }, kMessageMs));
    return waitForNoPopup(timeoutMs);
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
    for (const sim::Request& request : received()) {
        if (request.object == object && request.instance == instance && request.attribute == attribute
            && request.operation == kSet) {
            payloads.append(request.payload);
        }
    }
    return payloads;
}

QStringList UiFlow::setsReceived() const
{
    QStringList sets;
    for (const sim::Request& request : received()) {
        if (request.operation == kSet && request.object != kSessionObject) {
            sets << QStringLiteral("%1/%2 att=%3 [%4]")
                        .arg(request.object)
                        .arg(request.instance)
                        .arg(request.attribute)
                        .arg(QString::fromLatin1(request.payload.toHex(' ')));
        }
    }
    return sets;
}

const QStringList& UiFlow::startingSettingsSets()
{
    static const QStringList sets{
        QStringLiteral("2/1 att=2 [03]"),
        QStringLiteral("5/1 att=9 [e8 03 00 00]"),
        QStringLiteral("5/1 att=5 [00 00 00 00 98 08 00 00 00 00 00 00 10 27 00 00 32 00 00 00]"),
        QStringLiteral("5/1 att=1 [00 00 00 00 98 08 00 00 a0 0f 00 00 20 4e 00 00 64 00 00 00]"),
        QStringLiteral("5/1 att=12 [00 00 00 00 98 08 00 00 00 00 00 00 e8 03 00 00 05 00 00 00]"),
        QStringLiteral("4/4 att=1 [10 00 00 00]"),
        QStringLiteral("4/4 att=3 [10 00 00 00]"),
        QStringLiteral("3/1 att=5 [00 00 fa 43]"),
        QStringLiteral("3/1 att=6 [00 00 fa 43]"),
        QStringLiteral("2/2 att=3 [d0 07 00 00]"),
    };
    return sets;
}

int UiFlow::countReceived(quint8 object, quint8 instance, quint8 attribute, quint8 operation) const
{
    return mPump->receivedCount(sim::Address{object, instance, attribute}, operation);
}

int UiFlow::countSent(quint8 object, quint8 instance, quint8 attribute, quint8 operation) const
{
    return mPump->receivedCount(sim::Address{object, instance, attribute}, operation, sim::SimulatedPump::Counting::Sends);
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
    // A frame's content is taken from the window while its thread waits (beforeSynchronizing), and
    // it is shown (frameSwapped) before the next one is prepared, both in the render thread's order.
    const int asked = ++mFramesAsked;
    mWindow->update();
    if (!QTest::qWaitFor([&] { return mAskedWhenShown.load() >= asked; }, kStepMs)) {
        qWarning("UiFlow: no frame drawn");
    }
}

void UiFlow::settle()
{
    // Lets a click's consequences (bindings, a popup opening) reach the screen.
    QTest::qWait(50);
}

QStringList UiFlow::moving() const
{
    QStringList found;
    QSet<QObject*> seen;
    movingUnder(mWindow, found, seen);
    movingUnder(mWindow->contentItem(), found, seen);
    return found;
}

bool UiFlow::saveWindow(const QString& path, int* moved, bool lastTry)
{
    // Fades, slides and colour changes end before the picture: the two scene graphs' pictures
    // are compared, and a picture mid-fade is neither the old screen nor the new one.
    QStringList stillMoving;
    if (!QTest::qWaitFor([&] { return (stillMoving = moving()).isEmpty(); }, kStepMs)) {
        qWarning("UiFlow: still moving after %d ms: %s", kStepMs, qPrintable(stillMoving.join(QStringLiteral(", "))));
    }
    // What fills in on its own (a folder's entries, a view's rows) has arrived: the shown items
    // are the same twice in a row. A value that keeps changing is given up on after a while.
    // A transform (a Translate, a scale) moves an item and what it holds without a change to
    // their own properties: where each lies in the window is compared too, from before the last
    // wait here, so that an animation has moved on meanwhile however quick the picture.
    QHash<QString, QString> before = saveTexts(QString(), {});
    QHash<const QQuickItem*, QRectF> placesBefore;
    QElapsedTimer settling;
    settling.start();
    do {
        placesBefore.clear();
        scenePlaces(listedRoot(), placesBefore);
        QTest::qWait(100);
        QHash<QString, QString> now = saveTexts(QString(), {});
        const bool settled = now == before;
        before = std::move(now);
        if (settled)
            break;
    } while (settling.elapsed() < kSettleMs);
    // What is listed now is on screen after the next frame; what changes meanwhile (a live value)
    // differs in the listing after the picture and is marked as changing. What moves or fades
    // meanwhile, and what does and comes back (a screen that animates without end, on a slow
    // machine), is counted in `moved`: the picture may show it between the two, and is taken again.
    QSet<const QQuickItem*> changedMeanwhile;
    QList<QMetaObject::Connection> watching;
    watchChanges(listedRoot(), changedMeanwhile, watching);
    waitForFrame();
    const QImage image = fromScreen(mWindow);
    // Before an animation moves on.
    saveTexts(image.isNull() ? QString() : path.chopped(4) + QStringLiteral(".txt"), before, changedMeanwhile,
              placesBefore, lastTry, moved);
    for (const QMetaObject::Connection& connection : std::as_const(watching))
        disconnect(connection);
    if (image.isNull()) {
        qWarning("UiFlow: cannot take a picture of the window");
        return false;
    }
    // zlib's default level: as fast as none for these flat pictures (Qt's quality 90 means no
    // compression at all), and some thirty times smaller on disk.
    return image.save(path, "PNG");
}

void UiFlow::shot(const QString& name)
{
    if (mWindow == nullptr) {
        return;
    }
    shotsOfThisCase();
    ++mShotNumber;
    const QSize size = mWindow->size();
    const QString dir = mShotDir + QStringLiteral("/%1x%2").arg(size.width()).arg(size.height());
    QDir().mkpath(dir);
    const QString file = QStringLiteral("%1-%2.png").arg(mShotNumber, 2, 10, QLatin1Char('0')).arg(name);
    // A message the flow has not seen open may be gone already in the other scene graph's run;
    // one that opens while the picture is taken (the pump goes on answering meanwhile) is let
    // pass too, and the picture taken again. So is a picture during which something moved or
    // faded: what still does so in the last one is listed as changing in every picture, which the
    // comparison holds to a small share of the window (a screen that flickers or moves without end
    // is a fault, not a picture taken at a bad moment).
    constexpr int kTries = 3;
    mLastListing = dir + QLatin1Char('/') + file.chopped(4) + QStringLiteral(".txt");
    for (int attempt = 0; attempt < kTries; ++attempt) {
        letMessagesPass();
        int moved = 0;
        if (!saveWindow(dir + QLatin1Char('/') + file, &moved, attempt == kTries - 1)) {
            qWarning("UiFlow: cannot save %s", qPrintable(file));
        }
        if (unheldMessages().isEmpty() && moved == 0)
            break;
        if (moved > 0)
            qInfo("UiFlow: %d items moved or faded while %s was taken%s", moved, qPrintable(file),
                  attempt == kTries - 1 ? ", in every try" : "; taken again");
    }
    // A tip speaks of what the user sees: one of a hidden page lies over another page.
    if (const QStringList stray = openTips(true); !stray.isEmpty()) {
        const QString message = QStringLiteral("%1 shows the tip %2 of an item not shown")
                                    .arg(file, stray.join(QStringLiteral(", ")));
        QTest::qFail(qPrintable(message), __FILE__, __LINE__);
    }
    releaseMessages(false);
}

QQuickItem* UiFlow::listedRoot() const
{
    QQuickItem* content = mWindow->contentItem();
    return content->parentItem() != nullptr ? content->parentItem() : content;
}

void UiFlow::watchChanges(QQuickItem* item, QSet<const QQuickItem*>& changed, QList<QMetaObject::Connection>& watching)
{
    // What the listing says of an item's place and look: where it is, its size, how opaque, shown
    // or not.
    const auto note = [item, &changed] { changed.insert(item); };
    for (const auto signal : {&QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::widthChanged,
                              &QQuickItem::heightChanged, &QQuickItem::opacityChanged, &QQuickItem::visibleChanged}) {
        watching.append(QObject::connect(item, signal, item, note));
    }
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children)
        watchChanges(child, changed, watching);
}

namespace {

// An item's own rectangle where the window shows it.
QRectF scenePlace(const QQuickItem* item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

} // namespace

void UiFlow::scenePlaces(QQuickItem* item, QHash<const QQuickItem*, QRectF>& places)
{
    if (!item->isVisible())
        return;
    places.insert(item, scenePlace(item));
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children)
        scenePlaces(child, places);
}

QHash<QString, QString> UiFlow::saveTexts(const QString& path, const QHash<QString, QString>& before,
                                          const QSet<const QQuickItem*>& changedMeanwhile,
                                          const QHash<const QQuickItem*, QRectF>& placesBefore, bool keptChanging,
                                          int* moved)
{
    // Beside the picture, every shown item: where it is, how opaque, whether it blinks a cursor,
    // its colours and its text. The comparison of the two scene graphs' pictures leaves out what differs
    // between the runs: live values, and items an animation was moving or fading.
    QHash<QString, QString> shown;
    QFile file(path);
    std::unique_ptr<QTextStream> out;
    if (!path.isEmpty()) {
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
            return shown;
        }
        out = std::make_unique<QTextStream>(&file);
        if (!mLeftOutBecause.isEmpty()) {
            *out << "# " << mLeftOutBecause << '\n';
            mLeftOutBecause.clear();
        }
    }
    QQuickItem* root = listedRoot();
    // Each item by the path of item types (or names) from the root, the same in both runs even
    // where one scene graph has items of its own.
    static const QRegularExpression generated(QStringLiteral("(_QML(TYPE)?_[0-9]+)+$"));
    // The shown items, in the order walked.
    struct Listed
    {
        QString where;
        QRect place;
        QString exact;
        int opacity;
        bool cursor;
        bool arriving;
        bool keptChanging;
        char kind;
        QString colour;
        QString text;
    };
    QList<Listed> listed;
    // While the pump's log is read its rows arrive as the pump answers, at each run's own pace:
    // the log's view is listed as one changing item, without its rows.
    const QObject* log = singleton("PumpLogModel");
    const bool logArriving = log != nullptr && log->property("logReading").toBool();
    QList<QPair<QString, QQuickItem*>> pending = {{QStringLiteral("window"), root}};
    while (!pending.isEmpty()) {
        const auto [where, item] = pending.takeFirst();
        // A layer's own item exists only where the layer is enabled; the layer is checked by the
        // picture, not by the listing.
        if (!item->isVisible() || isLayerOf(item)) {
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
        // A text item by what it draws (boundingRect: the laid-out text, also where it runs beyond
        // the item); the comparison holds the blocks under text to a tighter count. Other items by
        // their whole rectangle and what they draw beyond it.
        const bool drawsText = item->inherits("QQuickText") || item->inherits("QQuickTextInput")
                               || item->inherits("QQuickTextEdit");
        // A picture is sampled by the renderers as glyphs are, and a plotted line (a shape that
        // fills nothing) anti-aliased at its ends and joins in each renderer's own way: the
        // comparison treats both as it treats text.
        const auto linesOnly = [item = item] {
            bool any = false;
            for (const QObject* child : item->children()) {
                const QVariant fill = child->property("fillColor");
                if (fill.metaType().id() == QMetaType::QColor) {
                    if (fill.value<QColor>().alpha() != 0)
                        return false;
                    any = true;
                }
            }
            return any;
        };
        const char kind = drawsText                                                                  ? 't'
                          : item->inherits("QQuickImageBase") || item->inherits("QQuickPaintedItem") ? 'i'
                          : item->inherits("QQuickShape") && linesOnly()                             ? 'l'
                                                                                                     : 's';
        QRectF own = drawsText ? item->boundingRect()
                               : QRectF(0, 0, item->width(), item->height()).united(item->boundingRect());
        // A shape without a size of its own draws over its parent (a chart's plotted line).
        if (kind == 'l' && own.isEmpty() && item->parentItem() != nullptr) {
            const QQuickItem* parent = item->parentItem();
            own = item->mapRectFromItem(parent, QRectF(0, 0, parent->width(), parent->height()));
        }
        // A blinking cursor may stand beside the text (after its last letter), a renderer's own width.
        if (item->property("cursorVisible").toBool()) {
            own |= item->property("cursorRectangle").toRectF().adjusted(-1, 0, 2, 0);
        }
        QRectF rect = item->mapRectToScene(own);
        // Only the part inside every clipping parent (a scrolled view's viewport among them) shows.
        bool clippedAway = false;
        for (const QQuickItem* up = item->parentItem(); up != nullptr && !clippedAway; up = up->parentItem()) {
            if (up->clip()) {
                rect = rect.intersected(up->mapRectToScene(up->clipRect()));
                clippedAway = rect.isEmpty();
            }
        }
        const QRect place = rect.toAlignedRect();
        const QString exact = QStringLiteral("%1,%2,%3,%4")
                                  .arg(rect.x(), 0, 'f', 2)
                                  .arg(rect.y(), 0, 'f', 2)
                                  .arg(rect.width(), 0, 'f', 2)
                                  .arg(rect.height(), 0, 'f', 2);
        // An item moves or fades with its parents as well.
        const auto changedWithItsParents = [&changedMeanwhile](const QQuickItem* it) {
            for (; it != nullptr; it = it->parentItem()) {
                if (changedMeanwhile.contains(it))
                    return true;
            }
            return false;
        };
        const auto placedBefore = placesBefore.constFind(item);
        const bool movedMeanwhile = (placedBefore != placesBefore.cend() && *placedBefore != scenePlace(item))
                                    || (!changedMeanwhile.isEmpty() && changedWithItsParents(item));
        const bool arriving = (logArriving && item->objectName() == QLatin1String("logView")) || movedMeanwhile;
        // A view's content item draws nothing, and where it lies follows the rows the view made
        // and dropped before, at each run's own pace: only its rows are listed.
        const QQuickItem* parent = item->parentItem();
        const bool viewContent = parent != nullptr && parent->inherits("QQuickFlickable")
                                 && parent->property("contentItem").value<QQuickItem*>() == item;
        if (!clippedAway && !viewContent) {
            if (movedMeanwhile && moved != nullptr)
                ++*moved;
            listed.append({where, place, exact, qRound(item->opacity() * 100), item->property("cursorVisible").toBool(),
                           arriving, movedMeanwhile && keptChanging, kind, colour,
                           drawsText ? text.toString().replace(QLatin1Char('\n'), QLatin1Char(' ')) : QString()});
        }
        const QList<QQuickItem*> children = arriving ? QList<QQuickItem*>() : item->childItems();
        for (QQuickItem* child : children) {
            const QString name = !child->objectName().isEmpty()
                                     ? child->objectName()
                                     : QString::fromLatin1(child->metaObject()->className()).remove(generated);
            pending.append({where + QLatin1Char('/') + name, child});
        }
    }

    // Repeated paths are numbered by place: a view's rows are made in another order under each
    // scene graph.
    QList<shotlisting::Unnumbered> unnumbered;
    unnumbered.reserve(listed.size());
    for (const Listed& entry : std::as_const(listed)) {
        unnumbered.append({entry.where, entry.exact, entry.opacity, QLatin1Char(entry.kind), entry.colour, entry.text});
    }
    const QList<int> numbers = shotlisting::numberByPlace(unnumbered);
    for (qsizetype i = 0; i < listed.size(); ++i) {
        const Listed& entry = listed.at(i);
        const QString key = entry.where + QLatin1Char('#') + QString::number(numbers.at(i));
        const auto describe = [&entry](const QRect& at, bool changing) {
            QString line;
            QTextStream(&line) << ' ' << at.x() << ' ' << at.y() << ' ' << at.width() << ' ' << at.height() << ' '
                               << entry.opacity << ' ' << (entry.keptChanging ? 2 : changing || entry.cursor ? 1 : 0)
                               << ' ' << entry.kind << ' '
                               << entry.exact << '\t' << entry.colour << ' ' << entry.text;
            return line;
        };
        QString line = describe(entry.place, entry.arriving);
        // Listed before the picture as well: an item that changed meanwhile (a live value
        // updated, an endless animation) is marked as changing, where it was and is, so the
        // comparison leaves it out.
        const auto earlier = before.constFind(key);
        if (!before.isEmpty() && (earlier == before.cend() || earlier.value() != line)) {
            QRect both = entry.place;
            if (earlier != before.cend()) {
                const QStringList fields = earlier.value().section(QLatin1Char('\t'), 0, 0).split(QLatin1Char(' '));
                if (fields.size() >= 5) {
                    both |= QRect(fields.at(1).toInt(), fields.at(2).toInt(), fields.at(3).toInt(), fields.at(4).toInt());
                }
            }
            line = describe(both, true);
        }
        shown.insert(key, line);
        if (out) {
            *out << key << line << '\n';
        }
    }
    return shown;
}

bool UiFlow::resize(const QSize& size)
{
    // A message that closes itself 1200 ms after it opened would be in the larger picture or not
    // depending on how busy the machine is: it passes first.
    releaseMessages(false);
    letMessagesPass();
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

namespace {

// Relative luminance, as the accessibility guidelines define it.

double luminance(QRgb colour)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) + 0.0722 * linear(qBlue(colour));
}

} // namespace

double UiFlow::contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QQuickItem* UiFlow::stopOf(QQuickItem* item)
{
    QQuickItem* stop = item;
    while (stop != nullptr && !stop->activeFocusOnTab()) {
        stop = stop->parentItem();
    }
    return stop != nullptr ? stop : item;
}

QList<QQuickItem*> UiFlow::shownFocusRings(QQuickWindow* window)
{
    QList<QQuickItem*> rings;
    QList<QQuickItem*> pending{window->contentItem()};
    while (!pending.isEmpty()) {
        QQuickItem* item = pending.takeFirst();
        if (!shown(item)) {
            continue;
        }
        if (QByteArray(item->metaObject()->className()).startsWith("FocusMark")) {
            rings.append(item);
        }
        pending.append(item->childItems());
    }
    return rings;
}

QString UiFlow::focusRingFault() const
{
    QQuickWindow* window = mWindow;
    QQuickItem* focus = window->activeFocusItem();
    const QList<QQuickItem*> rings = shownFocusRings(window);
    if (rings.size() != 1) {
        QStringList near;
        for (const QObject* mark : stopOf(focus) != nullptr ? stopOf(focus)->findChildren<QObject*>() : QList<QObject*>()) {
            if (QByteArray(mark->metaObject()->className()).startsWith("FocusMark")) {
                near << QStringLiteral("shown %1, visible %2").arg(mark->property("shown").toBool()).arg(mark->property("visible").toBool());
            }
        }
        return QStringLiteral("%1 rings shown; the stop's own: %2").arg(rings.size()).arg(near.join(QStringLiteral(", ")));
    }
    QQuickItem* ring = rings.first();
    QQuickItem* stop = stopOf(focus);
    if (stop == nullptr) {
        return QStringLiteral("a ring shown while nothing has the focus");
    }
    const QRectF ringRect = ring->mapRectToScene(QRectF(0, 0, ring->width(), ring->height()));
    const QRectF stopRect = stop->mapRectToScene(QRectF(0, 0, stop->width(), stop->height()));
    if (!ringRect.contains(stopRect.center()) && !stopRect.contains(ringRect.center())) {
        return QStringLiteral("the ring is on %1, away from the focus").arg(describe(ring->parentItem()));
    }
    const double scale = std::max(1.0, std::min(window->width() / 960.0, window->height() / 540.0));
    const int thick = int(std::floor(1.5 * scale));
    const int band = qRound(ring->property("darkWidth").toReal() + ring->property("lightWidth").toReal());
    const QImage image = window->grabWindow();
    const qreal dpr = image.devicePixelRatio();
    const QRect ringPixels = QRectF(ringRect.topLeft() * dpr, ringRect.size() * dpr).toAlignedRect();
    struct Side {
        const char* name;
        QPoint outer; // the ring's outer edge at the middle of the side
        QPoint inward;
    };
    const QPoint centre = ringPixels.center();
    const Side sides[] = {
        {"left", {ringPixels.left(), centre.y()}, {1, 0}},
        {"right", {ringPixels.right(), centre.y()}, {-1, 0}},
        {"top", {centre.x(), ringPixels.top()}, {0, 1}},
        {"bottom", {centre.x(), ringPixels.bottom()}, {0, -1}},
    };
    QStringList faults;
    for (const Side& side : sides) {
        const QPoint outside = side.outer - 3 * side.inward;
        const QPoint inside = side.outer + (band + 2) * side.inward;
        if (!image.rect().contains(outside) || !image.rect().contains(inside)) {
            faults << QStringLiteral("%1 side beyond the window").arg(QLatin1String(side.name));
            continue;
        }
        const QRgb out = image.pixel(outside);
        const QRgb in = image.pixel(inside);
        double fromOutside = 1;
        double fromInside = 1;
        int seen = 0;
        for (int i = 0; i < band; ++i) {
            const QRgb pixel = image.pixel(side.outer + i * side.inward);
            fromOutside = std::max(fromOutside, contrast(pixel, out));
            fromInside = std::max(fromInside, contrast(pixel, in));
            seen += contrast(pixel, out) >= 3 || contrast(pixel, in) >= 3 ? 1 : 0;
        }
        if (fromOutside < 3 || fromInside < 3 || seen < thick) {
            faults << QStringLiteral("%1 side %2:1 from outside, %3:1 from inside, %4 px seen of %5")
                          .arg(QLatin1String(side.name))
                          .arg(fromOutside, 0, 'f', 2)
                          .arg(fromInside, 0, 'f', 2)
                          .arg(seen)
                          .arg(thick);
        }
    }
    return faults.join(QStringLiteral("; "));
}

bool UiFlow::answerFileDialog(QObject* dialog, const QString& path)
{
    if (dialog == nullptr || !QTest::qWaitFor([&] { return dialog->property("visible").toBool(); }, kStepMs))
        return false;
    return FileDialogs::answer(path)
           && QTest::qWaitFor([&] { return !dialog->property("visible").toBool(); }, kStepMs);
}
