// The file dialogs opened and closed again and again, as a user browsing and changing their mind
// does: every opening draws the dialog whole (its type filter's box among it), every closing by
// Escape or by the dialog's Cancel sends nothing to the pump.

#include <QtTest>

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

#include <atomic>

#include "UiFlow.h"

namespace {

// Connecting and building the main screen with all its tabs, on a loaded machine.
constexpr int kMainScreenMs = 30000;
constexpr int kExportOpenings = 100;
constexpr int kOtherOpenings = 8;

void itemsUnder(QQuickItem* item, const char* className, QList<QQuickItem*>& found)
{
    if (item->inherits(className)) {
        found.append(item);
    }
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children) {
        itemsUnder(child, className, found);
    }
}

// The shown popups' items of a class: a file dialog draws in the window, as a popup.
QList<QQuickItem*> inPopups(QQuickWindow* window, const char* className)
{
    QQuickItem* root = window->contentItem();
    while (root->parentItem() != nullptr) {
        root = root->parentItem();
    }
    QList<QQuickItem*> overlays;
    itemsUnder(root, "QQuickOverlay", overlays);
    QList<QQuickItem*> found;
    for (QQuickItem* overlay : std::as_const(overlays)) {
        const QList<QQuickItem*> popups = overlay->childItems();
        for (QQuickItem* popup : popups) {
            if (popup->isVisible()) {
                itemsUnder(popup, className, found);
            }
        }
    }
    return found;
}

enum class Close { Escape, Cancel };

} // namespace

class TestE2eDialogs : public QObject {
    Q_OBJECT

private slots:
    void fileDialogsOpenAgainAndAgain();

private:
    // Opens the dialog with its button, waits for a frame that draws it with its type filter,
    // and closes it; false, with the step in the log, where that fails.
    bool openAndClose(UiFlow& flow, const QString& button, QObject* dialog, Close close);
    bool frameDrawn(UiFlow& flow);

    std::atomic<int> mFrames{0};
};

bool TestE2eDialogs::frameDrawn(UiFlow& flow)
{
    const int before = mFrames;
    flow.window()->update();
    return QTest::qWaitFor([this, before] { return mFrames > before; }, UiFlow::kStepMs);
}

bool TestE2eDialogs::openAndClose(UiFlow& flow, const QString& button, QObject* dialog, Close close)
{
    if (dialog == nullptr || !flow.click(button)
        || !QTest::qWaitFor([dialog] { return dialog->property("visible").toBool(); }, UiFlow::kStepMs)) {
        qWarning("%s: no dialog", qPrintable(button));
        return false;
    }
    // The type filter (a combo box of the application's style) is in the window and drawn.
    QQuickItem* filter = nullptr;
    const bool filterShown = QTest::qWaitFor([&] {
        const QList<QQuickItem*> boxes = inPopups(flow.window(), "QQuickComboBox");
        filter = boxes.isEmpty() ? nullptr : boxes.constFirst();
        return filter != nullptr && filter->isVisible() && filter->window() == flow.window();
    }, UiFlow::kStepMs);
    if (!filterShown || !frameDrawn(flow)) {
        qWarning("%s: the dialog's type filter is not drawn", qPrintable(button));
        return false;
    }
    if (close == Close::Escape) {
        flow.key(Qt::Key_Escape);
    } else {
        // The dialog's own label for it where it has one.
        QString cancel = dialog->property("rejectLabel").toString();
        if (cancel.isEmpty()) {
            cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
        }
        QQuickItem* pressed = nullptr;
        const QList<QQuickItem*> buttons = inPopups(flow.window(), "QQuickAbstractButton");
        for (QQuickItem* candidate : buttons) {
            if (candidate->isVisible() && candidate->property("text").toString() == cancel) {
                pressed = candidate;
            }
        }
        if (pressed == nullptr || !flow.clickAt(pressed)) {
            qWarning("%s: no \"%s\" in the dialog", qPrintable(button), qPrintable(cancel));
            return false;
        }
    }
    if (!QTest::qWaitFor([dialog] { return !dialog->property("visible").toBool(); }, UiFlow::kStepMs)
        || !frameDrawn(flow)) {
        qWarning("%s: the dialog stays", qPrintable(button));
        return false;
    }
    return true;
}

void TestE2eDialogs::fileDialogsOpenAgainAndAgain()
{
    UiFlow flow;
    QVERIFY(flow.start());
    QVERIFY(flow.plugIn());
    QVERIFY(flow.waitForMainScreen(kMainScreenMs));
    QVERIFY(flow.openMaintenanceTab());
    QVERIFY(flow.waitForLogRead());
    connect(flow.window(), &QQuickWindow::afterRendering, this, [this] { ++mFrames; }, Qt::DirectConnection);
    QTRY_VERIFY_WITH_TIMEOUT(flow.item(QStringLiteral("exportLogButton"))->isEnabled(), 10000);

    QObject* firmware = flow.object(QStringLiteral("firmwareUpgrade"));
    QVERIFY(firmware != nullptr);
    struct Case {
        QString button;
        QObject* dialog;
        int openings;
    };
    const QList<Case> cases{
        {QStringLiteral("exportLogButton"), flow.object(QStringLiteral("exportLogFileDialog")), kExportOpenings},
        {QStringLiteral("saveConfigButton"), flow.object(QStringLiteral("pumpSaveSettingsFileDialog")), kOtherOpenings},
        {QStringLiteral("loadConfigButton"), flow.object(QStringLiteral("pumpLoadSettingsFileDialog")), kOtherOpenings},
        {QStringLiteral("browseButton"), firmware->property("bundleFileDialog").value<QObject*>(), kOtherOpenings},
    };
    flow.clearReceived();
    for (const Case& c : cases) {
        for (int opening = 1; opening <= c.openings; ++opening) {
            const Close close = opening % 2 == 1 ? Close::Escape : Close::Cancel;
            QVERIFY2(openAndClose(flow, c.button, c.dialog, close),
                     qPrintable(QStringLiteral("%1, opening %2").arg(c.button).arg(opening)));
        }
    }
    // Nothing chosen: the pump was sent nothing, and the tab is as it was.
    QCOMPARE(flow.setsReceived(), QStringList());
    QVERIFY(flow.visibleItem(QStringLiteral("applyFirmwareButton")) == nullptr);
    // The log, read again as the pump adds to it meanwhile, is pictured whole.
    QVERIFY(flow.waitForLogRead());
    QTRY_VERIFY_WITH_TIMEOUT(flow.item(QStringLiteral("exportLogButton"))->isEnabled(), 10000);
    // The pointer, last on the dialog's Cancel, leaves the button beneath it.
    QTest::mouseMove(flow.window(), QPoint(1, 1));
    flow.shot(QStringLiteral("after-the-dialogs"));
}

QTEST_MAIN(TestE2eDialogs)
#include "tst_e2e_dialogs.moc"
