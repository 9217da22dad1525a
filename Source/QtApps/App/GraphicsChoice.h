#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

class QQuickWindow;

// Which scene graph draws the window. Where OpenGL would be one of Mesa's software
// rasterisers (a machine without a graphics card: a lab PC, a virtual machine, a remote
// desktop), Qt Quick's own software renderer draws the same window for a fraction of the CPU
// and memory; with a graphics card the OpenGL RHI stays. Decided before the first window
// exists, without loading a GL library or creating a context.
namespace graphics {

enum class SceneGraph {
    QtDefault, // nothing chosen: Qt's default, or what the user's environment asks for
    OpenGL,
    Software,
};

// What the choice is made from.
struct SceneGraphInputs
{
    QString productType;  // QSysInfo::productType()
    QString platformName; // QGuiApplication::platformName(): "xcb", "wayland", "offscreen"...
    // The environment, as set (empty when unset).
    QByteArray quickBackend;  // QT_QUICK_BACKEND
    QByteArray rhiBackend;    // QSG_RHI_BACKEND
    QByteArray alwaysSoftware; // LIBGL_ALWAYS_SOFTWARE
    QByteArray galliumDriver;  // GALLIUM_DRIVER
    QByteArray loaderDriver;   // MESA_LOADER_DRIVER_OVERRIDE
    QByteArray display;        // DISPLAY
    // On X11, which of kGpuExtensions the X server offers.
    QStringList serverExtensions;
    // Elsewhere, whether the kernel offers a GPU render node (/dev/dri/renderD*).
    bool renderNode = false;
};

// Whether an X display name reaches its server over the network ("host:0", "localhost:10.0" as
// ssh -X sets it): no direct rendering there, whatever extensions the server offers. ":0", "unix:0"
// and a socket path are local.
bool remoteDisplay(const QByteArray& display);

// X server extensions that mean a GPU driver: without one of them Mesa falls back to its
// software rasteriser (Xvfb, Xvnc and xrdp offer none).
extern const QStringList kGpuExtensions;

struct SceneGraphChoice
{
    SceneGraph sceneGraph;
    QString why; // one line for the log
};

SceneGraphChoice chooseSceneGraph(const SceneGraphInputs& inputs);

// Which of these extensions the application's X server offers (empty off X11): one round trip
// on the application's connection, no GL library.
QStringList xServerExtensions(const QStringList& names);

// This process's inputs: needs the application object (its platform and, on X11, its
// connection to the X server).
SceneGraphInputs currentSceneGraphInputs();

// Whether OpenGL here would be Mesa's software rasteriser, whatever the user forces.
bool softwareRasteriser(const SceneGraphInputs& inputs);

// Chooses, applies and logs the choice; call after the application object and before the
// first QQuickWindow.
SceneGraphChoice applySceneGraphChoice();

// Logs once, after the window's first frame, what draws it: the graphics API Qt uses and, under
// OpenGL, the renderer's name (e.g. "llvmpipe (LLVM 15.0.6, 256 bits)").
void logRendererAfterFirstFrame(QQuickWindow* window);

// The same line, given to report (on the window's thread) instead of the log.
void reportRendererAfterFirstFrame(QQuickWindow* window, std::function<void(const QString&)> report);

} // namespace graphics
