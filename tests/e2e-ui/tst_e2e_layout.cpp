// The screens as laid out: no text is cut through a line, at the smallest and a large window, in
// the languages whose texts are longest or use other scripts; and the keyboard focus after Edit.

#include <QtTest>

#include <QQuickItem>

#include "MotorSim.h"
#include "PumpDevice.h"
#include "UiFlow.h"

class TestE2eLayout : public QObject {
    Q_OBJECT

private slots:
    void textsShowWholeLines();
    void focusAfterEdit();
    void useActualKeepsTheRow();
};

namespace {

bool waitForStatus(UiFlow& flow)
{
    return QTest::qWaitFor([&] {
        QObject* row = flow.object(QStringLiteral("speedStatus"));
        return row != nullptr && !row->property("secondaryText").toString().isEmpty();
    }, 10000);
}

QString describe(const QQuickItem* item)
{
    QStringList chain;
    for (const QQuickItem* it = item; it != nullptr && chain.size() < 6; it = it->parentItem()) {
        chain.append(it->objectName().isEmpty() ? QString::fromLatin1(it->metaObject()->className()) : it->objectName());
    }
    return chain.join(QStringLiteral(" < "));
}

// Where the laid-out lines of a Text begin, in its own coordinates.
qreal textTop(const QQuickItem* text)
{
    const qreal height = text->height();
    const qreal content = text->property("contentHeight").toReal();
    const qreal top = text->property("topPadding").toReal();
    const qreal bottom = text->property("bottomPadding").toReal();
    const int alignment = text->property("verticalAlignment").toInt();
    if ((alignment & Qt::AlignBottom) != 0) {
        return height - bottom - content;
    }
    if ((alignment & Qt::AlignVCenter) != 0) {
        return top + (height - top - bottom - content) / 2;
    }
    return top;
}

// Every shown line of text lies wholly inside what clips it (the window, a clipping box) or
// wholly outside it. A scrolling area that holds rows (a list, a column of tiles) may show a row
// in part at its edge while its scroll bar shows that the rows go on; with no bar in sight a row
// cut there reads as a drawing fault. A text that is itself the content of a scrolling area, or
// of any other clipping box, may not be cut.
struct Clip
{
    QRectF strict;    // what cuts every text
    QRectF scrolling; // the nearest scrolling area's; cuts its direct content, and its rows unless barShown
    int depth = -1;   // of this item below that area's content item (0: the content item; a list's is 1), -1 outside
    bool barShown = false; // that area's vertical scroll bar is in sight
};

// The vertical scroll bar attached to a scrolling area, or to the scroll view around it, is in sight.
bool verticalBarShown(const QQuickItem* flickable)
{
    for (const QObject* owner : {static_cast<const QObject*>(flickable), static_cast<const QObject*>(flickable->parentItem())}) {
        if (owner == nullptr) {
            continue;
        }
        const QObjectList children = owner->children();
        for (const QObject* child : children) {
            if (!child->inherits("QQuickScrollBarAttached")) {
                continue;
            }
            const auto* bar = qvariant_cast<QQuickItem*>(child->property("vertical"));
            if (bar == nullptr || !bar->isVisible() || bar->opacity() < 0.01 || bar->property("size").toReal() >= 1.0) {
                continue;
            }
            // The bar's own parts fade in; the handle is what the user sees.
            const auto* handle = qvariant_cast<QQuickItem*>(bar->property("contentItem"));
            if (handle == nullptr || handle->opacity() > 0.01) {
                return true;
            }
        }
    }
    return false;
}

void collectCuts(const QQuickItem* item, const Clip& clip, QStringList& cuts)
{
    if (!item->isVisible() || item->opacity() < 0.01) {
        return;
    }
    const QRectF own = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    const bool rowScrolls = clip.depth > 1 && clip.barShown;
    const QRectF visible = clip.depth >= 0 && !rowScrolls ? clip.strict.intersected(clip.scrolling) : clip.strict;
    // An area that does not clip is a part of what holds it; its rows scroll with the outer area's.
    const bool flickable = item->inherits("QQuickFlickable") && item->clip();

    const QString text = item->property("text").toString();
    const int lines = item->property("lineCount").toInt();
    if (item->inherits("QQuickText") && !text.trimmed().isEmpty() && lines > 0) {
        const QRectF shownPart = item->clip() ? visible.intersected(own) : visible;
        const qreal lineHeight = item->property("contentHeight").toReal() / lines;
        const qreal top = textTop(item);
        // Descenders may touch an edge: a line is cut when more than a sliver of it is lost.
        const qreal slack = qMin<qreal>(2.0, lineHeight / 4);
        for (int line = 0; line < lines; ++line) {
            const QRectF box = item->mapRectToScene(QRectF(0, top + line * lineHeight, item->width(), lineHeight));
            const auto overlap = [&box](const QRectF& area) {
                return qMax<qreal>(0, qMin(box.bottom(), area.bottom()) - qMax(box.top(), area.top()));
            };
            // A row's line at or beyond the edge of an area whose bar is in sight scrolls there: not a cut.
            if (rowScrolls && overlap(clip.scrolling) < lineHeight - slack) {
                continue;
            }
            const qreal shown = overlap(shownPart);
            if (shown > slack && shown < lineHeight - slack) {
                cuts.append(QStringLiteral("\"%1\" line %2 of %3 shows %4 of %5 px, within %7..%8 (%6)")
                                .arg(text.left(60))
                                .arg(line + 1)
                                .arg(lines)
                                .arg(shown, 0, 'f', 1)
                                .arg(lineHeight, 0, 'f', 1)
                                .arg(describe(item))
                                .arg(shownPart.top())
                                .arg(shownPart.bottom()));
                break;
            }
        }
    }

    const auto* content = flickable ? qvariant_cast<QQuickItem*>(item->property("contentItem")) : nullptr;
    const QList<QQuickItem*> children = item->childItems();
    for (const QQuickItem* child : children) {
        Clip inner;
        if (child == content) {
            // Rows of the area may scroll past its edge; what the area itself lies in still cuts.
            // A list's delegates are its rows, whatever they hold.
            inner = {visible, own, item->inherits("QQuickItemView") ? 1 : 0, verticalBarShown(item)};
        } else {
            inner = {item->clip() ? clip.strict.intersected(own) : clip.strict, clip.scrolling,
                     flickable || clip.depth < 0 ? -1 : clip.depth + 1, clip.barShown};
        }
        collectCuts(child, inner, cuts);
    }
}

QStringList cutTexts(QQuickWindow* window)
{
    QStringList cuts;
    const QRectF all(QPointF(0, 0), window->size());
    collectCuts(window->contentItem(), Clip{all, all, -1}, cuts);
    return cuts;
}

#define VERIFY_NO_CUT_TEXT(flow, where)                                                                       \
    do {                                                                                                      \
        QStringList cuts;                                                                                     \
        const bool whole = QTest::qWaitFor([&] {                                                              \
            cuts = cutTexts((flow).window());                                                                 \
            return cuts.isEmpty();                                                                            \
        }, 3000);                                                                                             \
        QVERIFY2(whole, qPrintable(QStringLiteral("%1: %2").arg(where, cuts.join(QStringLiteral("; "))))); \
    } while (false)

struct Page
{
    const char* tabButton;
    const char* name;
    bool editable;
};

const Page kControlPages[] = {
    {"currentTabButton", "current", true},       {"voltageTabButton", "voltage", true},
    {"frequencyTabButton", "frequency", true},   {"fixedSpeedTabButton", "fixed-speed", true},
    {"appOverrideTabButton", "app-override", false},
};

} // namespace

namespace {

void visitPages(UiFlow& flow, const QString& at)
{
    QVERIFY(flow.click(QStringLiteral("tabLabel0")));
    for (const Page& page : kControlPages) {
        QVERIFY(flow.click(QString::fromLatin1(page.tabButton)));
        VERIFY_NO_CUT_TEXT(flow, at + QLatin1String(page.name));
        if (page.editable) {
            QVERIFY(flow.click(QStringLiteral("editButton")));
            VERIFY_NO_CUT_TEXT(flow, at + QLatin1String(page.name) + QStringLiteral(" editing"));
            QVERIFY(flow.click(QStringLiteral("cancelButton")));
            QVERIFY(flow.waitForVisible(QStringLiteral("editButton")));
        }
    }
    QVERIFY(flow.click(QStringLiteral("tabLabel2")));
    VERIFY_NO_CUT_TEXT(flow, at + QStringLiteral("maintenance"));
    QVERIFY(flow.click(QStringLiteral("tabLabel1")));
    QVERIFY(flow.waitForVisible(QStringLiteral("pumpHeadSelector")));
    QVERIFY(flow.click(QStringLiteral("editButton")));
    VERIFY_NO_CUT_TEXT(flow, at + QStringLiteral("setup editing"));
    QVERIFY(flow.click(QStringLiteral("cancelButton")));
    QVERIFY(flow.waitForVisible(QStringLiteral("editButton")));
    VERIFY_NO_CUT_TEXT(flow, at + QStringLiteral("setup"));
}

// The Setup tab's Apply waits for the pump's answer when the cable goes: the next pump's main
// screen shows what the loss cut short below the status rows, which give it their room.
bool cutAnApplyShort(UiFlow& flow)
{
    const sim::Address acceleration = sim::MotorSim::motor(sim::MotorSim::kAcceleration);
    if (!flow.click(QStringLiteral("tabLabel1")) || !flow.waitForVisible(QStringLiteral("pumpHeadSelector"))
        || !flow.click(QStringLiteral("editButton"))) {
        return false;
    }
    QQuickItem* box = flow.visibleItem(QStringLiteral("accelerationInput"));
    if (box == nullptr || !flow.clickAt(box)) {
        return false;
    }
    flow.replaceText(QStringLiteral("750"));
    flow.pump().device().withhold(acceleration);
    if (!flow.click(QStringLiteral("applyButton"))
        || !flow.waitForRequest(acceleration.object, acceleration.instance, acceleration.attribute, UiFlow::kSet)) {
        return false;
    }
    flow.unplug();
    if (!flow.waitForConnecting(10000)) {
        return false;
    }
    flow.pump().device().withhold(acceleration, false);
    return flow.plugIn() && flow.waitForMainScreen(30000) && waitForStatus(flow)
           && flow.waitForVisible(QStringLiteral("cutShortReports"));
}

} // namespace

// Every screen in view and edit mode at 960 x 540, then with a notice of what a loss cut short
// below the status rows, then at 1920 x 1080.
void TestE2eLayout::textsShowWholeLines()
{
    UiFlow flow;
    QVERIFY(flow.start());
    VERIFY_NO_CUT_TEXT(flow, QStringLiteral("start-up"));
    QVERIFY(flow.plugIn());
    QVERIFY(flow.waitForMainScreen());
    QVERIFY(waitForStatus(flow));
    visitPages(flow, QStringLiteral("960x540 "));
    if (QTest::currentTestFailed()) {
        return;
    }
    flow.shot(QStringLiteral("setup-960x540"));
    QVERIFY(cutAnApplyShort(flow));
    VERIFY_NO_CUT_TEXT(flow, QStringLiteral("960x540 cut-short notice"));
    flow.shot(QStringLiteral("cut-short-960x540"));
    QVERIFY(flow.resize(QSize(1920, 1080)));
    VERIFY_NO_CUT_TEXT(flow, QStringLiteral("1920x1080 setup"));
    flow.shot(QStringLiteral("setup-1920x1080"));
    visitPages(flow, QStringLiteral("1920x1080 "));
}

// Edit hides itself: the focus goes to the first box of the page it edits, which is a box of that
// page, and Tab goes on inside the page, not to Cancel.
void TestE2eLayout::focusAfterEdit()
{
    UiFlow flow;
    QVERIFY(flow.start());
    QVERIFY(flow.plugIn());
    QVERIFY(flow.waitForMainScreen());
    QVERIFY(waitForStatus(flow));
    flow.window()->requestActivate();
    QTRY_VERIFY(flow.window()->isActive());
    const struct {
        const char* tab;
        const char* subTab; // empty on the Setup tab
        const char* firstBoxIn; // the page, or on the Setup tab the box of its first value
    } pages[] = {
        {"tabLabel0", "currentTabButton", "currentChart"},
        {"tabLabel0", "voltageTabButton", "voltageChart"},
        {"tabLabel0", "frequencyTabButton", "frequencyChart"},
        {"tabLabel0", "fixedSpeedTabButton", "fixedSpeedBody"},
        {"tabLabel1", "", "celerationLayout"},
    };
    for (const auto& page : pages) {
        const QString where = QString::fromLatin1(page.firstBoxIn);
        QVERIFY(flow.click(QString::fromLatin1(page.tab)));
        if (*page.subTab != '\0') {
            QVERIFY(flow.click(QString::fromLatin1(page.subTab)));
        }
        QVERIFY(flow.waitForVisible(QStringLiteral("editButton")));
        QQuickItem* edit = flow.visibleItem(QStringLiteral("editButton"));
        QVERIFY(edit != nullptr);
        // By keyboard: the Edit button has the focus and Space presses it.
        edit->forceActiveFocus(Qt::TabFocusReason);
        QTRY_VERIFY(edit->hasActiveFocus());
        flow.key(Qt::Key_Space);
        QVERIFY2(flow.waitForVisible(QStringLiteral("cancelButton")), qPrintable(where));
        QQuickItem* cancel = flow.visibleItem(QStringLiteral("cancelButton"));
        QQuickItem* focused = flow.window()->activeFocusItem();
        QVERIFY2(focused != nullptr && focused->inherits("QQuickTextInput"),
                 qPrintable(where + QStringLiteral(": ") + describe(focused)));
        QVERIFY2(focused->isEnabled() && focused->isVisible(), qPrintable(where));
        QQuickItem* owner = flow.visibleItem(where);
        QVERIFY2(owner != nullptr, qPrintable(where));
        QVERIFY2(owner->isAncestorOf(focused), qPrintable(where + QStringLiteral(": ") + describe(focused)));
        flow.shot(where + QStringLiteral("-editing"));
        flow.key(Qt::Key_Tab);
        QQuickItem* next = flow.window()->activeFocusItem();
        QVERIFY2(next != cancel, qPrintable(where + QStringLiteral(": Tab went to Cancel")));
        QVERIFY(flow.click(QStringLiteral("cancelButton")));
        QVERIFY(flow.waitForVisible(QStringLiteral("editButton")));
    }
}

// The "Use actual" buttons keep the style's button height at 960 x 540, their label in at most
// the two lines that height holds, however long it is in the language shown.
void TestE2eLayout::useActualKeepsTheRow()
{
    UiFlow flow;
    QVERIFY(flow.start());
    QVERIFY(flow.plugIn());
    QVERIFY(flow.waitForMainScreen());
    QVERIFY(waitForStatus(flow));
    QVERIFY(flow.click(QStringLiteral("tabLabel0")));
    for (const char* page : {"currentTabButton", "voltageTabButton"}) {
        QVERIFY(flow.click(QString::fromLatin1(page)));
        QVERIFY(flow.click(QStringLiteral("editButton")));
        // A plain button of the style, as tall as every button of it.
        QVERIFY(flow.waitForVisible(QStringLiteral("cancelButton")));
        const QQuickItem* cancel = flow.visibleItem(QStringLiteral("cancelButton"));
        for (const char* side : {"Low", "High"}) {
            const QString name = QStringLiteral("useActual%1InputButton").arg(QLatin1String(side));
            QVERIFY(flow.waitForVisible(name));
            const QQuickItem* button = flow.visibleItem(name);
            const QQuickItem* label = nullptr;
            const auto* content = qvariant_cast<QQuickItem*>(button->property("contentItem"));
            for (const QQuickItem* child : content->childItems()) {
                label = child->inherits("QQuickText") ? child : label;
            }
            QVERIFY(label != nullptr);
            const QString what = QStringLiteral("%1 on %2: %3 px, %4 lines (\"%5\")")
                                     .arg(name, QLatin1String(page))
                                     .arg(button->height())
                                     .arg(label->property("lineCount").toInt())
                                     .arg(label->property("text").toString());
            QVERIFY2(qFuzzyCompare(button->height(), cancel->height()), qPrintable(what));
            QVERIFY2(label->property("lineCount").toInt() <= 2, qPrintable(what));
        }
        if (qstrcmp(page, "currentTabButton") == 0) {
            flow.shot(QStringLiteral("current-editing"));
        }
        QVERIFY(flow.click(QStringLiteral("cancelButton")));
        QVERIFY(flow.waitForVisible(QStringLiteral("editButton")));
    }
}

QTEST_MAIN(TestE2eLayout)
#include "tst_e2e_layout.moc"
