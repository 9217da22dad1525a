#pragma once

// The whole application in one process for end-to-end UI flows: the real AppCore and the
// real QML root (qrc:/OVUI/main.qml) under Xvfb, against an in-process simulated pump on a
// pseudo-terminal. A flow finds items by objectName, clicks and types with QTest on the
// window, reads what the pump received from the recorded requests, and saves a picture of
// the window at each step.
//
// One flow per process (the core's singletons live once per run): each test function of a
// flow binary is its own CTest entry (see CMakeLists.txt). A flow looks like
//
//     UiFlow flow;
//     QVERIFY(flow.start());                  // window shown, scanning, no pump yet
//     flow.pump().device().setVersion(...);   // shape the pump before plugging it in
//     QVERIFY(flow.plugIn());
//     QVERIFY(flow.waitForMainScreen());
//     flow.click("aboutBtn");
//     flow.shot("about");
//     QVERIFY(flow.waitForRequest(UiFlow::kPumpObject, 1, 0, UiFlow::kAck));

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRgb>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <atomic>
#include <functional>
#include <memory>

#include "PumpDevice.h"
#include "SimulatedLink.h"
#include "SimulatedPump.h"

class AppCore;
class QQmlApplicationEngine;

namespace translations {
class Translations;
}

class UiFlow : public QObject {
    Q_OBJECT

public:
    // Protocol operations and objects a flow looks for on the wire.
    static constexpr quint8 kGet = 0;
    static constexpr quint8 kSet = 2;
    static constexpr quint8 kReset = 5;
    static constexpr quint8 kSub = 6;
    static constexpr quint8 kAck = 9;
    static constexpr quint8 kSessionObject = 0; // instance 0
    static constexpr quint8 kStopSession = 3;   // a Set of it ends the session
    static constexpr quint8 kPumpObject = 2;    // instance 1; attribute 0 acknowledges faults

    // Limits, not delays: every wait ends as soon as its condition holds. Generous, so that a
    // slow machine shared with builds and other tests (two cores and a busy neighbour) passes.
    static constexpr int kConnectMs = 60000;
    static constexpr int kStepMs = 20000;
    static constexpr int kNextPumpMs = 60000;
    // The longest waitForMainScreen() waits for the first readings.
    static constexpr int kFirstReadingsMs = 3000;
    static constexpr int kMessageMs = 3000;
    // The longest a picture waits for the screen to stop changing.
    static constexpr int kSettleMs = 1500;

    UiFlow();
    ~UiFlow() override;

    UiFlow(const UiFlow&) = delete;
    UiFlow& operator=(const UiFlow&) = delete;

    // The simulated pump (the analogue profile, running on its current input), not yet
    // plugged in: shape it freely before plugIn().
    sim::SimulatedPump& pump() { return *mPump; }

    // Builds the core and loads the window at 960 x 540; the search for a pump starts.
    bool start();
    QQuickWindow* window() const { return mWindow; }

    // The pump's port appears (behind a fixed link that the application probes) or goes,
    // as a USB cable is plugged in or pulled out.
    bool plugIn();
    void unplug();
    // The search for a pump starts again at once, as the connecting screen's button does.
    bool scanAgain();
    // The next pump on the same port: this one is pulled out, and once the application has
    // ended its session, another one shaped by `shape` (holding none of the last session's
    // subscriptions) is plugged in and found. True once its main screen is shown.
    bool plugInNextPump(const std::function<void(sim::PumpDevice&)>& shape, int timeoutMs = kNextPumpMs);

    // A singleton of the application's QML module cpp.<name>, such as "PumpSessionController".
    QObject* singleton(const char* name) const;

    // Shown: visible, not faded out, and so is everything it sits in.
    static bool shown(const QQuickItem* item);
    // An item for a message: its class and the nearest objectName above it.
    static QString describe(const QQuickItem* item);
    // The Tab stop an item belongs to: itself, or the stop it sits in (a box's text, a list's row).
    static QQuickItem* stopOf(QQuickItem* item);
    // The focus rings shown anywhere in the window, its popups included.
    static QList<QQuickItem*> shownFocusRings(QQuickWindow* window);
    // The contrast ratio of two colours, as the accessibility guidelines define it (1 to 21).
    static double contrast(QRgb a, QRgb b);
    // What is wrong with the focus ring now, or nothing: one ring is shown, around the focused stop
    // (or inside it, as a list's ring around its current card), and on each side, at its middle,
    // the window shows it whole, at least 1.5 px thick for each step of the window's scale over
    // the smallest size, and at least 3:1 from what lies outside it and from what lies inside it.
    QString focusRingFault() const;
    // Answers a file dialog as the user does: `path` typed into its "File name" and Return, or
    // Cancel pressed for an empty one; true once it has closed.
    bool answerFileDialog(QObject* dialog, const QString& path);
    // The open tool tips, each as its text and its item ("\"text\" of TextInput in primeSpeedInput");
    // with `ofItemsNotShown`, only those whose item is not shown (a tip of a hidden page or of an
    // item gone). shot() fails the test on any of these.
    QStringList openTips(bool ofItemsNotShown = false) const;

    // Items by objectName, anywhere under the window: pages, popups, loaded items.
    QQuickItem* item(const QString& objectName) const;
    QObject* object(const QString& objectName) const;
    // The first visible item of that name.
    QQuickItem* visibleItem(const QString& objectName) const;
    QString text(const QString& objectName) const;

    // Waits until the item is visible on screen and clicks its centre.
    bool click(const QString& objectName);
    bool clickAt(QQuickItem* item, QPointF local = QPointF(-1, -1));
    // Clicks the item's centre at once, with no wait for the screen to settle before or after:
    // for a click that must land while something paced by the pump is still under way.
    bool clickNow(QQuickItem* item);
    // What an animation is moving now (see UiFlow.cpp), named for the log; empty once still.
    QStringList moving() const;
    void typeText(const QString& text);
    // Types over the whole text of the box that has the focus.
    void replaceText(const QString& text);
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    bool waitForConnected(int timeoutMs = kConnectMs);
    // The main screen is shown, its fade finished, and the pump's first readings have arrived
    // (or kFirstReadingsMs passed: a pump may withhold them).
    bool waitForMainScreen(int timeoutMs = kConnectMs);
    bool waitForConnecting(int timeoutMs = kStepMs);
    bool waitForVisible(const QString& objectName, int timeoutMs = kStepMs);
    bool waitForText(const QString& objectName, const QString& text, int timeoutMs = kStepMs);
    // The pump's log read whole: the log's rows stay as they are.
    bool waitForLogRead(int timeoutMs = kConnectMs);
    // The pump's live readings (speed, current input, supply, temperature) have arrived: the
    // status panel and the charts show them.
    bool waitForReadings(int timeoutMs = kConnectMs);
    // No popup shown (a message that closes itself has closed).
    bool waitForNoPopup(int timeoutMs = kStepMs);
    // A message (any popup) shows, then closes again; one that does not show within
    // kMessageMs is taken to have passed already.
    bool waitForMessageToPass(int timeoutMs = kStepMs);
    // start(), plugIn() and the main screen, then a click on the tab button and the item it
    // shows; says on the console which step failed.
    bool openPage(const QString& tabButton, const QString& shownItem);
    // Shows the main screen's third tab as the user does; a click lost while a new main screen
    // settles is repeated. True once the pump's log list shows.
    bool openMaintenanceTab();
    // Shows the main tab of that index (0 Control, 1 Setup, 2 Maintenance) as the user does; a click
    // lost while a new main screen settles is repeated.
    bool openMainTab(int index);
    // Shows the Control tab's sub-tab of that button, the index-th of its bar; a lost click is repeated.
    bool openSubTab(const QString& tabButton, int index);
    // The message of that name opens with that text; says on the console what it showed otherwise.
    // A message shown is held open for the next picture (see holdMessage()).
    bool snackbarShows(const QString& name, const QString& text, int timeoutMs = kStepMs);
    // The message of that name has closed (it holds the window until then).
    bool snackbarGone(const QString& name);
    // A message closes itself a moment after it opened, on a loaded machine before or after the
    // flow's next picture. One the flow has seen open is held open until the next picture has been
    // taken or the flow acts again; then it closes itself as it would. A picture waits for a message
    // not held to pass, so that the runs under both scene graphs picture the same screen.
    void holdMessage(QObject* snackbar);

    // The Setup tab's pumphead card of that id below `item`, if it is there.
    static QQuickItem* pumpHeadCard(QQuickItem* item, const QString& id);

    // What the pump received, in order: each request once, however often the link resent it
    // after a time-out (a busy machine holds answers back). Every count and list below is of these.
    QList<sim::Request> received() const { return mPump->received(); }
    int countReceived(quint8 object, quint8 instance, quint8 attribute, quint8 operation) const;
    // Every send of that request, the link's resends included.
    int countSent(quint8 object, quint8 instance, quint8 attribute, quint8 operation) const;
    // The payloads of the Sets received on one attribute, oldest first.
    QList<QByteArray> setPayloads(quint8 object, quint8 instance, quint8 attribute) const;
    bool waitForRequest(quint8 object, quint8 instance, quint8 attribute, quint8 operation, int timeoutMs = kStepMs);
    // The Sets received, the session's own left out, in order, each as "2/1 att=2 [03]".
    QStringList setsReceived() const;
    // What loading the settings the simulated pump holds at start sends, in order: control input
    // (current), enable-line speed, the voltage, current and frequency ranges with the pump's
    // hysteresis (50, 100, 5; a settings file holds none), current and voltage sample counts,
    // acceleration, deceleration, prime speed.
    static const QStringList& startingSettingsSets();
    void clearReceived() { mPump->clearReceived(); }

    // Addresses the application asked the system to open; none is opened.
    const QList<QUrl>& openedUrls() const { return mOpenedUrls; }

    // Saves the window as <build>/e2e-shots/<scene graph>/<flow>/<case>/<locale>/<width>x<height>/<NN>-<name>.png,
    // the scene graph "software" or "opengl", and beside it <NN>-<name>.txt, the shown texts and where they are.
    // The simulated pump answers from a thread of its own, so a picture, however slow, holds up
    // nothing of the session.
    // Before each picture the window's fades and transitions end, and the picture is taken from
    // the X server (what the user sees).
    void shot(const QString& name);
    // The list of shown items written beside the last picture (see ShotListing.h).
    QString lastListing() const { return mLastListing; }
    // Says, beside the next picture, why it leaves out more of the window than the comparison of
    // the scene graphs allows (items that differ between the runs: many live values).
    void leavesOutMoreBecause(const QString& why) { mLeftOutBecause = why; }
    // Waits for a message that closes itself (a snackbar) to pass first.
    bool resize(const QSize& size);

    // Closes the window as the user does.
    void closeWindow();

    // The popups shown in the window's overlay.
    QList<const QQuickItem*> openPopups() const;

public slots:
    // The application's link opener (QDesktopServices): records, opens nothing.
    void openUrl(const QUrl& url);

private:
    // Points the pictures at the case running now (see mShotDir).
    void shotsOfThisCase();
    void collect(QObject* object, QList<QObject*>& found, const QString& name) const;
    // Every object of that name in the window, in the order collect() finds them.
    QList<QObject*> named(const QString& objectName) const;
    bool popupShown() const;
    // The open messages that close themselves (snackbars).
    QList<QObject*> openMessages() const;
    bool messageOpen() const { return !openMessages().isEmpty(); }
    // The held messages close themselves from now on; with `waitForThem`, they have closed.
    void releaseMessages(bool waitForThem);
    // The open messages not held for a picture.
    QList<QObject*> unheldMessages() const;
    // Waits for the open messages not held to close; snackbarShows() still finds them afterwards,
    // until the flow acts again.
    void letMessagesPass();
    // Takes the picture and its listing; false when it could not. `moved`: how many items moved or
    // faded while it was taken; with `lastTry` they are listed as having changed in every picture.
    bool saveWindow(const QString& path, int* moved, bool lastTry);
    // Lists the shown items to `path` (none if empty); those that differ from `before` are marked as changing.
    // The item the listing of a picture starts from.
    QQuickItem* listedRoot() const;
    // Notes in `changed` each item under `item` whose listing changes, until `watching` is disconnected.
    static void watchChanges(QQuickItem* item, QSet<const QQuickItem*>& changed, QList<QMetaObject::Connection>& watching);
    // Where each shown item under `item` lies in the window now: its own rectangle as every
    // transform of it and of its parents places it.
    static void scenePlaces(QQuickItem* item, QHash<const QQuickItem*, QRectF>& places);
    // `changedMeanwhile`: items that moved or faded while the picture was taken; so did an item
    // that lies elsewhere than in `placesBefore`. Each is counted in `moved` as listed, and marked
    // as changing in every try with `keptChanging`.
    QHash<QString, QString> saveTexts(const QString& path, const QHash<QString, QString>& before,
                                      const QSet<const QQuickItem*>& changedMeanwhile = {},
                                      const QHash<const QQuickItem*, QRectF>& placesBefore = {},
                                      bool keptChanging = false, int* moved = nullptr);
    void settle();
    // Waits for a frame prepared from the window as it is now, and shown: the first frame shown
    // after an event may have been prepared before it (the render thread draws one frame while the
    // window's thread goes on), and show the screen before.
    void waitForFrame();

    std::unique_ptr<sim::SimulatedPump> mPump;
    QTemporaryDir mHomeDir;
    QTemporaryDir mLinkDir;
    QString mLinkPath;
    std::unique_ptr<translations::Translations> mTranslations;
    // The link's request log; goes after the core, whose link enters requests in it.
    std::unique_ptr<simlink::CountingRequestLog> mCountingLog;
    std::unique_ptr<AppCore> mCore;
    std::unique_ptr<simlink::CountRequests> mCounted;
    std::unique_ptr<QQmlApplicationEngine> mEngine;
    QPointer<QQuickWindow> mWindow;
    QList<QUrl> mOpenedUrls;
    // Pictures go to <software|opengl>/<flow>/<case>/<locale> (the case that takes them).
    QString mShotFlow;
    QString mShotLocale;
    QString mShotRenderer;
    QString mShotCase;
    QString mShotDir;
    int mShotNumber = 0;
    QString mLeftOutBecause;
    QString mLastListing;
    // Frames asked for by waitForFrame(), and the last of those asked for before a frame was
    // prepared and then shown; counted in the window's and the render thread's order.
    std::atomic<int> mFramesAsked{0};
    std::atomic<int> mAskedWhenPrepared{0};
    std::atomic<int> mAskedWhenShown{0};
    QList<QPointer<QObject>> mHeldMessages;
    // Messages let pass before a picture: the message and its text.
    QList<QPair<QPointer<QObject>, QString>> mPassedMessages;
};
