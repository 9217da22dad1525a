/*
 * Checks how the scene graph is chosen for a machine and how the renderer is reported. Table rows
 * feed made-up inputs to chooseSceneGraph and softwareRasteriser, so a GPU, a remote X server or
 * Windows can be tried on any machine. x11() gives a plain X11 input and with() changes one
 * variable of a copy, so a row shows only what sets it apart. The two tests that ask the real X
 * server and draw a real window skip themselves when the platform is not xcb.
 */
#include <QtTest>

#include <QGuiApplication>
#include <QQuickWindow>

#include "GraphicsChoice.h"

using graphics::SceneGraph;
using graphics::SceneGraphInputs;

// Makes the struct known to Qt's meta-type system, through which addColumn and QFETCH carry a
// table's values.
Q_DECLARE_METATYPE(SceneGraphInputs)

class TestGraphicsChoice : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs a test with its table by name: choice() runs once for each row of
    // choice_data(), so the two must be renamed together.
    void choice_data();
    void choice();
    void theXServerOfTheTestsHasNoGpu();
    void rendererReportedOnceAfterTheFirstFrame();
    void softwareRasteriserWhateverIsForced_data();
    void softwareRasteriserWhateverIsForced();
};

namespace {

// Without an argument this is a server that offers no GPU extension, as Xvfb. The fields not set
// here keep the struct's own defaults, which the rows take as "nothing set in the environment".
SceneGraphInputs x11(const QStringList& extensions = {})
{
    SceneGraphInputs in;
    in.productType = QStringLiteral("debian");
    in.platformName = QStringLiteral("xcb");
    in.serverExtensions = extensions;
    return in;
}

// The input is taken by value, so the caller's struct stays as it was and calls can be nested to
// set two variables. The member pointer fits QByteArray fields only; the platform name and the
// render node are set directly.
SceneGraphInputs with(SceneGraphInputs in, QByteArray SceneGraphInputs::*variable, const QByteArray& value)
{
    in.*variable = value;
    return in;
}

} // namespace

// Beyond the single cases, the rows fix which rule wins when several apply: Windows before the
// user's own choice, that choice before a remote display, and a remote display before the
// extensions offered.
void TestGraphicsChoice::choice_data()
{
    QTest::addColumn<SceneGraphInputs>("inputs");
    QTest::addColumn<SceneGraph>("expected");
    QTest::addColumn<QString>("logged"); // a part of the log line

    // The order matters: the row with both expects them in the log as "DRI3 DRI2".
    const QStringList gpu = {QStringLiteral("DRI3"), QStringLiteral("DRI2")};

    // The X server decides: Xvfb, Xvnc and xrdp offer no DRI, so Mesa would draw with llvmpipe.
    QTest::newRow("Xvfb") << x11() << SceneGraph::Software << "the X server offers neither DRI3 nor DRI2";
    QTest::newRow("X with DRI3 and DRI2") << x11(gpu) << SceneGraph::OpenGL << "offers DRI3 DRI2";
    QTest::newRow("X with DRI2 only") << x11({QStringLiteral("DRI2")}) << SceneGraph::OpenGL << "DRI2";
    // Neither DRI extension is offered here, so NV-GLX alone must be enough for OpenGL.
    QTest::newRow("X, proprietary NVIDIA driver") << x11({QStringLiteral("NV-GLX")}) << SceneGraph::OpenGL
                                                  << "NV-GLX";

    // Where the X server is decides whether its GPU can draw: reached over the network (ssh -X, a
    // remote host) there is no direct rendering, whatever extensions it offers.
    const struct {
        // What stands before the display number decides: nothing, "unix" or a socket's path is
        // this machine, a host name or address is the network. "localhost:10.0" counts as the
        // network too, although it names this machine.
        const char* display;
        SceneGraph expected;
    } displays[] = {
        {"host:0", SceneGraph::Software},
        {"localhost:10.0", SceneGraph::Software}, // as ssh -X sets it
        {"192.168.1.20:0.0", SceneGraph::Software},
        {"tcp/host:0", SceneGraph::Software},
        {"decnet-node::0", SceneGraph::Software},
        {":0", SceneGraph::OpenGL},
        {":1.0", SceneGraph::OpenGL},
        {"unix:0", SceneGraph::OpenGL},
        {"unix/:0", SceneGraph::OpenGL},
        {"/private/tmp/com.apple.launchd.abc/org.xquartz:0", SceneGraph::OpenGL},
        {"", SceneGraph::OpenGL},
    };
    // The same GPU extensions go into each row, so only DISPLAY can change the result. "host:0"
    // must log "over the network (DISPLAY=host:0)", while ":0" must log "offers DRI3".
    for (const auto& row : displays) {
        QTest::addRow("DISPLAY=%s, server with DRI3", row.display)
            << with(x11(gpu), &SceneGraphInputs::display, row.display) << row.expected
            << (row.expected == SceneGraph::Software ? QStringLiteral("over the network (DISPLAY=%1)").arg(QLatin1String(row.display))
                                                     : QStringLiteral("offers DRI3"));
    }
    // Both reasons for software hold here; the log must give the network one.
    QTest::newRow("remote Xvfb") << with(x11(), &SceneGraphInputs::display, "host:0") << SceneGraph::Software
                                 << "over the network";
    QTest::newRow("remote, QSG_RHI_BACKEND=opengl")
        << with(with(x11(gpu), &SceneGraphInputs::display, "host:0"), &SceneGraphInputs::rhiBackend, "opengl")
        << SceneGraph::QtDefault << "QSG_RHI_BACKEND=opengl";
    // DISPLAY counts on X11 only: under Wayland a remote one is passed over and the render node
    // decides.
    SceneGraphInputs waylandWithDisplay;
    waylandWithDisplay.productType = QStringLiteral("debian");
    waylandWithDisplay.platformName = QStringLiteral("wayland");
    waylandWithDisplay.renderNode = true;
    QTest::newRow("Wayland, a remote DISPLAY beside it")
        << with(waylandWithDisplay, &SceneGraphInputs::display, "host:0") << SceneGraph::OpenGL << "render node";

    // Mesa told to rasterise in software, whatever the hardware.
    QTest::newRow("GALLIUM_DRIVER=llvmpipe") << with(x11(gpu), &SceneGraphInputs::galliumDriver, "llvmpipe")
                                             << SceneGraph::Software << "GALLIUM_DRIVER is llvmpipe";
    QTest::newRow("GALLIUM_DRIVER=softpipe") << with(x11(gpu), &SceneGraphInputs::galliumDriver, "softpipe")
                                             << SceneGraph::Software << "softpipe";
    QTest::newRow("GALLIUM_DRIVER=swrast") << with(x11(gpu), &SceneGraphInputs::galliumDriver, "swrast")
                                           << SceneGraph::Software << "swrast";
    // A driver set by name is no reason for software in itself. Only the software rasterisers'
    // names are, so here the extensions decide.
    QTest::newRow("GALLIUM_DRIVER=zink, a GPU") << with(x11(gpu), &SceneGraphInputs::galliumDriver, "zink")
                                                << SceneGraph::OpenGL << "DRI3";
    QTest::newRow("MESA_LOADER_DRIVER_OVERRIDE=swrast")
        << with(x11(gpu), &SceneGraphInputs::loaderDriver, "swrast") << SceneGraph::Software << "swrast";
    QTest::newRow("MESA_LOADER_DRIVER_OVERRIDE=iris")
        << with(x11(gpu), &SceneGraphInputs::loaderDriver, "iris") << SceneGraph::OpenGL << "DRI3";
    QTest::newRow("LIBGL_ALWAYS_SOFTWARE=1") << with(x11(gpu), &SceneGraphInputs::alwaysSoftware, "1")
                                             << SceneGraph::Software << "LIBGL_ALWAYS_SOFTWARE";
    // The value is given as "True", so this row also holds that capitals make no difference.
    QTest::newRow("LIBGL_ALWAYS_SOFTWARE=true") << with(x11(gpu), &SceneGraphInputs::alwaysSoftware, "True")
                                                << SceneGraph::Software << "LIBGL_ALWAYS_SOFTWARE";
    // Mesa reads "0" (and anything but its true words) as not set.
    QTest::newRow("LIBGL_ALWAYS_SOFTWARE=0") << with(x11(gpu), &SceneGraphInputs::alwaysSoftware, "0")
                                             << SceneGraph::OpenGL << "DRI3";

    // The user's own choice: nothing is set, even where software would be chosen.
    QTest::newRow("QT_QUICK_BACKEND=software on a GPU")
        << with(x11(gpu), &SceneGraphInputs::quickBackend, "software") << SceneGraph::QtDefault
        << "as QT_QUICK_BACKEND=software asks";
    // Without the variable this input gives Software, as the first row shows; QtDefault proves
    // that the variable was heeded.
    QTest::newRow("QT_QUICK_BACKEND=rhi on Xvfb") << with(x11(), &SceneGraphInputs::quickBackend, "rhi")
                                                  << SceneGraph::QtDefault << "QT_QUICK_BACKEND=rhi";
    QTest::newRow("QSG_RHI_BACKEND=opengl on Xvfb") << with(x11(), &SceneGraphInputs::rhiBackend, "opengl")
                                                    << SceneGraph::QtDefault << "as QSG_RHI_BACKEND=opengl asks";
    QTest::newRow("QSG_RHI_BACKEND=opengl beats LIBGL_ALWAYS_SOFTWARE")
        << with(with(x11(), &SceneGraphInputs::alwaysSoftware, "1"), &SceneGraphInputs::rhiBackend, "opengl")
        << SceneGraph::QtDefault << "QSG_RHI_BACKEND=opengl";

    // Windows keeps OpenGL, whatever else is set.
    SceneGraphInputs windows;
    windows.productType = QStringLiteral("windows");
    windows.platformName = QStringLiteral("windows");
    QTest::newRow("Windows") << windows << SceneGraph::OpenGL << "Windows";
    QTest::newRow("Windows, QT_QUICK_BACKEND=software")
        << with(windows, &SceneGraphInputs::quickBackend, "software") << SceneGraph::OpenGL << "Windows";

    // Wayland and the framebuffer: a GPU has a render node.
    SceneGraphInputs wayland;
    wayland.productType = QStringLiteral("debian");
    wayland.platformName = QStringLiteral("wayland");
    QTest::newRow("Wayland without a render node") << wayland << SceneGraph::Software << "no GPU render node";
    // The row above already holds its own copy of the struct, so this changes only the rows that
    // follow.
    wayland.renderNode = true;
    QTest::newRow("Wayland with a render node") << wayland << SceneGraph::OpenGL << "render node";
    QTest::newRow("Wayland with a render node, GALLIUM_DRIVER=llvmpipe")
        << with(wayland, &SceneGraphInputs::galliumDriver, "llvmpipe") << SceneGraph::Software << "llvmpipe";
    SceneGraphInputs eglfs = wayland;
    eglfs.platformName = QStringLiteral("eglfs");
    // Copied from the Wayland input after its render node was set, so it has to be cleared again.
    eglfs.renderNode = false;
    QTest::newRow("eglfs without a render node") << eglfs << SceneGraph::Software << "no GPU render node";

    // Platforms that pick their own (offscreen draws in software already).
    SceneGraphInputs offscreen;
    offscreen.productType = QStringLiteral("debian");
    offscreen.platformName = QStringLiteral("offscreen");
    QTest::newRow("offscreen") << offscreen << SceneGraph::QtDefault << "offscreen";
}

void TestGraphicsChoice::choice()
{
    QFETCH(SceneGraphInputs, inputs);
    QFETCH(SceneGraph, expected);
    QFETCH(QString, logged);

    const graphics::SceneGraphChoice choice = graphics::chooseSceneGraph(inputs);
    QCOMPARE(choice.sceneGraph, expected);
    // Only a part of the reason is compared, so its other words may change without breaking a row;
    // a failure prints it whole.
    QVERIFY2(choice.why.contains(logged), qPrintable(choice.why));
}

// The tests run on Xvfb: asked through the application's own connection, its server has
// its usual extensions but none of a GPU, so the window draws in software.
void TestGraphicsChoice::theXServerOfTheTestsHasNoGpu()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        QSKIP("not on X11");
    }
    // The expected answer is what the server has of these, in the order asked: RENDER and XTEST
    // stay, the three that tell of a GPU drop out.
    const QStringList asked = {QStringLiteral("RENDER"), QStringLiteral("DRI3"), QStringLiteral("XTEST"),
                               QStringLiteral("DRI2"), QStringLiteral("NV-GLX")};
    QCOMPARE(graphics::xServerExtensions(asked), QStringList({QStringLiteral("RENDER"), QStringLiteral("XTEST")}));
    // Empty although the server has just shown RENDER and XTEST: the inputs list only extensions
    // that matter to the choice.
    QCOMPARE(graphics::currentSceneGraphInputs().serverExtensions, QStringList());
    // Either variable, left over from the caller's environment, would turn the choice below into
    // QtDefault.
    qunsetenv("QT_QUICK_BACKEND");
    qunsetenv("QSG_RHI_BACKEND");
    QCOMPARE(graphics::chooseSceneGraph(graphics::currentSceneGraphInputs()).sceneGraph, SceneGraph::Software);
}

// What draws is told once the window has drawn: under OpenGL the renderer's own name (here
// Mesa's llvmpipe on Xvfb), and only for the first frame.
void TestGraphicsChoice::rendererReportedOnceAfterTheFirstFrame()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        QSKIP("not on X11");
    }
    // Declared before the window, so that it outlives it: the report's callback writes here by
    // reference.
    QStringList lines;
    QQuickWindow window;
    window.setColor(Qt::white);
    window.resize(64, 64);
    int frames = 0;
    // frameSwapped may come from the render thread. The queued connection counts in the window's
    // thread, so the counter needs no lock.
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&frames]() { ++frames; }, Qt::QueuedConnection);
    graphics::reportRendererAfterFirstFrame(&window, [&lines](const QString& line) { lines.append(line); });
    QCoreApplication::processEvents();
    // Nothing has been drawn yet, so asking for the report must not produce a line by itself.
    QCOMPARE(lines, QStringList());
    window.show();
    QTRY_COMPARE(lines.size(), 1);
    QVERIFY2(lines.constFirst().startsWith(QStringLiteral("Renderer: OpenGL, llvmpipe")), qPrintable(lines.constFirst()));
    // update() only schedules a frame, and several calls may end in one. Waiting for the count to
    // pass its former value makes sure that three more frames were really swapped before the lines
    // are counted again.
    for (int i = 0; i < 3; ++i) {
        const int before = frames;
        window.update();
        QTRY_VERIFY(frames > before);
    }
    QCOMPARE(lines.size(), 1);
}

// OpenGL forced by the user still lands on llvmpipe where the machine has no GPU; a GPU stays one
// even when the user forces the software scene graph.
void TestGraphicsChoice::softwareRasteriserWhateverIsForced_data()
{
    QTest::addColumn<SceneGraphInputs>("inputs");
    QTest::addColumn<bool>("expected");

    const QStringList gpu = {QStringLiteral("DRI3")};
    QTest::newRow("Xvfb") << x11() << true;
    // chooseSceneGraph answers QtDefault for this input. The question here is another one: whether
    // OpenGL, if used, would be drawn by the processor.
    QTest::newRow("Xvfb, OpenGL forced") << with(x11(), &SceneGraphInputs::rhiBackend, "opengl") << true;
    QTest::newRow("Xvfb, Qt Quick backend forced")
        << with(x11(), &SceneGraphInputs::quickBackend, "rhi") << true;
    QTest::newRow("GPU") << x11(gpu) << false;
    QTest::newRow("GPU, software forced") << with(x11(gpu), &SceneGraphInputs::quickBackend, "software") << false;
    // The extensions promise a GPU, but Mesa's driver variable outweighs them, and forcing OpenGL
    // does not change that.
    QTest::newRow("GPU, Mesa told to use llvmpipe")
        << with(with(x11(gpu), &SceneGraphInputs::galliumDriver, "llvmpipe"), &SceneGraphInputs::rhiBackend, "opengl")
        << true;
}

void TestGraphicsChoice::softwareRasteriserWhateverIsForced()
{
    QFETCH(SceneGraphInputs, inputs);
    QFETCH(bool, expected);
    QCOMPARE(graphics::softwareRasteriser(inputs), expected);
}

// The plain QTEST_MAIN, not the guiless one: the tests need a GUI application object for the
// platform name, the X connection and the window.
QTEST_MAIN(TestGraphicsChoice)
#include "tst_graphicschoice.moc"
