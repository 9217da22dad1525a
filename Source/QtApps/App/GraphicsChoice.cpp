/*
 * Picks the Qt Quick scene graph from the platform, the environment and what the X server or the
 * kernel offers, then applies it and logs why. The inputs are gathered into one struct first, so
 * the decision depends on its argument alone and can be repeated with altered inputs. Such a
 * repeat tells whether OpenGL would end on a software rasteriser although the user's environment
 * asked for a certain backend. Once a window has drawn a frame, a separate hook reports the
 * renderer really in use.
 */
#include "GraphicsChoice.h"

#include <QDir>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSysInfo>

#include "Logger/Logger.h"

#include <atomic>
#include <memory>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <cstdlib>
#include <vector>
#endif

namespace graphics {

// NV-GLX: the proprietary NVIDIA driver brings its own GLX instead of DRI.
const QStringList kGpuExtensions = {QStringLiteral("DRI3"), QStringLiteral("DRI2"), QStringLiteral("NV-GLX")};

namespace {

// Mesa reads its boolean variables this way: anything else leaves the default (false).
bool mesaTrue(const QByteArray& value)
{
    // "TRUE" and "Yes" count; "on" and "0" do not.
    const QByteArray lower = value.toLower();
    return lower == "1" || lower == "true" || lower == "y" || lower == "yes";
}

bool softwareDriver(const QByteArray& name)
{
    // Names must match whole and in lower case; an unset variable arrives empty and matches none.
    return name == "llvmpipe" || name == "softpipe" || name == "swrast" || name == "kms_swrast";
}

QString software(const QString& why)
{
    return QStringLiteral("Scene graph: software, %1: OpenGL would be a software rasteriser").arg(why);
}

// Runs on the render thread inside a frame, where the window's OpenGL context is current.
QString rendererInUse(QQuickWindow* window)
{
    QSGRendererInterface* renderer = window->rendererInterface();
    const QSGRendererInterface::GraphicsApi api =
        renderer != nullptr ? renderer->graphicsApi() : QSGRendererInterface::Unknown;
    switch (api) {
    case QSGRendererInterface::Software:
        return QStringLiteral("Renderer: Qt Quick's software scene graph (QPainter)");
    case QSGRendererInterface::OpenGL: {
        auto* context = static_cast<QOpenGLContext*>(
            renderer->getResource(window, QSGRendererInterface::OpenGLContextResource));
        // glGetString answers for the context current on this thread, so the strings are read only
        // if that is the scene graph's own.
        if (context == nullptr || QOpenGLContext::currentContext() != context) {
            return QStringLiteral("Renderer: OpenGL, renderer not known");
        }
        QOpenGLFunctions* gl = context->functions();
        const auto text = [gl](GLenum name) {
            // A null answer becomes "?", so one missing string does not lose the others.
            const auto* value = reinterpret_cast<const char*>(gl->glGetString(name));
            return value != nullptr ? QString::fromLatin1(value) : QStringLiteral("?");
        };
        return QStringLiteral("Renderer: OpenGL, %1 (%2, %3)").arg(text(GL_RENDERER), text(GL_VENDOR), text(GL_VERSION));
    }
    default:
        return QStringLiteral("Renderer: graphics API %1").arg(static_cast<int>(api));
    }
}

} // namespace

// Judges by the text alone, without connecting: "localhost:10.0" has the host "localhost" and is
// remote, while ":0" has an empty host and is local.
bool remoteDisplay(const QByteArray& display)
{
    // [protocol/][host]:display[.screen]; a socket path (as XQuartz's) is local.
    if (display.startsWith('/')) {
        return false;
    }
    QByteArray name = display;
    // Looked for before the colon, so that "tcp/host:0" is decided by its protocol.
    const qsizetype slash = name.indexOf('/');
    if (slash >= 0) {
        const QByteArray protocol = name.left(slash);
        if (protocol == "unix" || protocol == "local") {
            return false;
        }
        return true; // tcp, inet, inet6
    }
    // The last colon is the one before the display number, as the host part may hold colons:
    // "host::0" leaves "host:", which the chop below turns into "host".
    const qsizetype colon = name.lastIndexOf(':');
    if (colon < 0) {
        return false; // no display name: the platform's default, a local one
    }
    QByteArray host = name.left(colon);
    if (host.endsWith(':')) {
        host.chop(1); // DECnet, "host::0"
    }
    return !host.isEmpty() && host != "unix";
}

// The first matching rule decides, so the order matters. Mesa's variables come after Qt's, or they
// would override an explicit backend, and before the display checks, or a server with DRI3 would
// yield OpenGL although Mesa was told to rasterise.
SceneGraphChoice chooseSceneGraph(const SceneGraphInputs& in)
{
    if (in.productType == QLatin1String("windows")) {
        return {SceneGraph::OpenGL, QStringLiteral("Scene graph: OpenGL, as always on Windows")};
    }
    // The user's own choice wins; set from C++, ours would override it.
    if (!in.quickBackend.isEmpty()) {
        return {SceneGraph::QtDefault,
                QStringLiteral("Scene graph: as QT_QUICK_BACKEND=%1 asks").arg(QString::fromLocal8Bit(in.quickBackend))};
    }
    if (!in.rhiBackend.isEmpty()) {
        return {SceneGraph::QtDefault,
                QStringLiteral("Scene graph: as QSG_RHI_BACKEND=%1 asks").arg(QString::fromLocal8Bit(in.rhiBackend))};
    }
    if (mesaTrue(in.alwaysSoftware)) {
        return {SceneGraph::Software, software(QStringLiteral("LIBGL_ALWAYS_SOFTWARE is set"))};
    }
    if (softwareDriver(in.galliumDriver)) {
        return {SceneGraph::Software,
                software(QStringLiteral("GALLIUM_DRIVER is %1").arg(QString::fromLocal8Bit(in.galliumDriver)))};
    }
    if (softwareDriver(in.loaderDriver)) {
        return {SceneGraph::Software, software(QStringLiteral("MESA_LOADER_DRIVER_OVERRIDE is %1")
                                                   .arg(QString::fromLocal8Bit(in.loaderDriver)))};
    }
    if (in.platformName == QLatin1String("xcb")) {
        // Direct rendering needs the server's local socket; over the network GL goes indirect or
        // falls back to Mesa's rasteriser, and each frame crosses the network as pixels anyway.
        if (remoteDisplay(in.display)) {
            return {SceneGraph::Software,
                    software(QStringLiteral("the X server is reached over the network (DISPLAY=%1)")
                                 .arg(QString::fromLocal8Bit(in.display)))};
        }
        // The list is also empty when there was no X connection to ask, which leads to software
        // too.
        if (in.serverExtensions.isEmpty()) {
            return {SceneGraph::Software, software(QStringLiteral("the X server offers neither DRI3 nor DRI2"))};
        }
        return {SceneGraph::OpenGL,
                QStringLiteral("Scene graph: OpenGL, the X server offers %1").arg(in.serverExtensions.join(QLatin1Char(' ')))};
    }
    // Compared as prefixes, so that "wayland-egl" counts too.
    if (in.platformName.startsWith(QLatin1String("wayland")) || in.platformName.startsWith(QLatin1String("eglfs"))) {
        if (!in.renderNode) {
            return {SceneGraph::Software, software(QStringLiteral("no GPU render node in /dev/dri"))};
        }
        return {SceneGraph::OpenGL, QStringLiteral("Scene graph: OpenGL, a GPU render node is in /dev/dri")};
    }
    return {SceneGraph::QtDefault, QStringLiteral("Scene graph: Qt's default on the %1 platform").arg(in.platformName)};
}

// Sends all the queries before collecting the first reply, so the wait is about one round trip and
// not one for each name. The result keeps the order of names.
QStringList xServerExtensions(const QStringList& names)
{
    QStringList present;
#if QT_CONFIG(xcb)
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // Borrowed from Qt, which owns the connection; it must not be closed here.
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr) {
        return present;
    }
    std::vector<xcb_query_extension_cookie_t> cookies;
    for (const QString& name : names) {
        const QByteArray latin = name.toLatin1();
        cookies.push_back(xcb_query_extension(connection, static_cast<uint16_t>(latin.size()), latin.constData()));
    }
    for (qsizetype i = 0; i < names.size(); ++i) {
        // Cookie i belongs to name i. A null reply, as after a lost connection, counts as not
        // offered.
        xcb_query_extension_reply_t* reply = xcb_query_extension_reply(connection, cookies[static_cast<size_t>(i)], nullptr);
        if (reply != nullptr && reply->present != 0) {
            present.append(names.at(i));
        }
        // xcb leaves the reply to the caller to free; free accepts null.
        std::free(reply);
    }
#else
    Q_UNUSED(names)
#endif
    return present;
}

SceneGraphInputs currentSceneGraphInputs()
{
    SceneGraphInputs in;
    in.productType = QSysInfo::productType();
    in.platformName = QGuiApplication::platformName();
    in.quickBackend = qgetenv("QT_QUICK_BACKEND");
    in.rhiBackend = qgetenv("QSG_RHI_BACKEND");
    in.alwaysSoftware = qgetenv("LIBGL_ALWAYS_SOFTWARE");
    in.galliumDriver = qgetenv("GALLIUM_DRIVER");
    in.loaderDriver = qgetenv("MESA_LOADER_DRIVER_OVERRIDE");
    in.display = qgetenv("DISPLAY");
    // One of the two probes runs and the other field keeps its default; chooseSceneGraph reads the
    // one that fits the platform.
    if (in.platformName == QLatin1String("xcb")) {
        in.serverExtensions = xServerExtensions(kGpuExtensions);
    } else {
        // Device nodes are neither regular files nor directories, so the System filter is needed
        // to list them. A missing directory gives an empty list and so false.
        in.renderNode = !QDir(QStringLiteral("/dev/dri")).entryList({QStringLiteral("renderD*")}, QDir::System).isEmpty();
    }
    return in;
}

// Clears the two variables that would end chooseSceneGraph early with QtDefault. With
// QSG_RHI_BACKEND=opengl on an X server without the extensions, the real choice is QtDefault, but
// this run reaches the X11 rules and gives Software, hence true.
bool softwareRasteriser(const SceneGraphInputs& inputs)
{
    SceneGraphInputs unforced = inputs;
    unforced.quickBackend.clear();
    unforced.rhiBackend.clear();
    return chooseSceneGraph(unforced).sceneGraph == SceneGraph::Software;
}

SceneGraphChoice applySceneGraphChoice()
{
    const SceneGraphInputs inputs = currentSceneGraphInputs();
    const SceneGraphChoice choice = chooseSceneGraph(inputs);
    switch (choice.sceneGraph) {
    case SceneGraph::OpenGL:
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
        break;
    case SceneGraph::Software:
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        break;
    // No call here, so the user's variables or Qt's default stay in force.
    case SceneGraph::QtDefault:
        break;
    }
    logInfo(choice.why);
    // OpenGL forced onto Mesa's software rasteriser: there the scene graph's depth buffer lost
    // items behind others (the tab frame and the chart black in a large window, sub-tab edges
    // after a switch); drawn back to front without it, the window is right.
    if (choice.sceneGraph != SceneGraph::Software && softwareRasteriser(inputs)
        && !qEnvironmentVariableIsSet("QSG_NO_DEPTH_BUFFER")) {
        // Reached only when one of Qt's two backend variables is set: with both empty,
        // softwareRasteriser repeats the same choice and cannot differ. A value the user gave this
        // variable is kept, whatever it is.
        qputenv("QSG_NO_DEPTH_BUFFER", "1");
        logInfo(QStringLiteral("Scene graph: no depth buffer on a software rasteriser"));
    }
    return choice;
}

// The connection is direct so that the lambda runs on the render thread while the context is
// current; queued, it would run on the window's thread, where the renderer's strings could not be
// relied on.
void reportRendererAfterFirstFrame(QQuickWindow* window, std::function<void(const QString&)> report)
{
    if (window == nullptr) {
        return;
    }
    // afterRendering comes on the render thread, every frame; the first one reports.
    auto done = std::make_shared<std::atomic_bool>(false);
    // Held on the heap because connect returns the handle after the lambda, which needs it, has
    // been handed over.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(
        window, &QQuickWindow::afterRendering, window,
        [window, done, connection, report = std::move(report)]() {
            // exchange lets one call through, even if another frame ends before the disconnect.
            if (done->exchange(true)) {
                return;
            }
            QObject::disconnect(*connection);
            const QString line = rendererInUse(window);
            // With the window as context, the queued report runs on its thread and is dropped if
            // the window is destroyed first.
            QMetaObject::invokeMethod(window, [report, line]() { report(line); }, Qt::QueuedConnection);
        },
        Qt::DirectConnection);
}

void logRendererAfterFirstFrame(QQuickWindow* window)
{
    reportRendererAfterFirstFrame(window, [](const QString& line) { logInfo(line); });
}

} // namespace graphics
