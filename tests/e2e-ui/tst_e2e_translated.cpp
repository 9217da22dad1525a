// The back end's texts on the screens in the user's language: the fault tiles and the pumphead
// descriptions come from the back end's translators, a list of refused boxes is joined with
// the language's own separator, as is a list of boxes a lost connection left unanswered, and
// the status panel's direction does not hang on the back end's (translated) word for it.

#include <QtTest>

#include <QHash>
#include <QQuickItem>

#include "../values/ValuesTestSupport.h"
#include "Bytes.h"
#include "Controller/Models/Faults/PumpFaultsModelsCommon.h"
#include "Controller/Models/PumpHeads/PumpHeadsModel.h"
#include "Model/PumpValues/PumpValues.h"
#include "MotorSim.h"
#include "PumpSim.h"
#include "UiFlow.h"

class TestE2eTranslated : public QObject {
    Q_OBJECT

private slots:
    void faultTilesAndPumpHeads();
    void boxListsJoined();
    void directionRowOfEitherWay();
};

namespace {

const char* const kHeads[] = {"HA1", "HA2", "HA3", "HA4", "HB1", "HB2", "HB3", "HB4",
                              "HD1", "HB5", "HB6", "HC1", "HC2", "HC3", "HC4"};

// Every known head's description as the model gives it in the language of the moment.
QHash<QString, QString> headDescriptions()
{
    values::FakeLink link;
    communication::PumpValues values(&link);
    models::pumpHeads::PumpHeadsModel model(&values);
    QList<communication::objects::QPumpHeadParameterTypes> heads;
    for (const char* name : kHeads) {
        heads.append({QString::fromLatin1(name), 4100, true, true});
    }
    emit values.pumpHeads()->getPumpHeadsResponse(heads);
    const int idRole = model.roleNames().key("pumpheadid", -1);
    const int descriptionRole = model.roleNames().key("description", -1);
    QHash<QString, QString> descriptions;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        descriptions.insert(model.data(index, idRole).toString(), model.data(index, descriptionRole).toString());
    }
    return descriptions;
}

QList<QQuickItem*> itemsNamed(QQuickItem* root, const QString& name)
{
    QList<QQuickItem*> found;
    QList<QQuickItem*> pending{root};
    while (!pending.isEmpty()) {
        QQuickItem* item = pending.takeFirst();
        if (item == nullptr) {
            continue;
        }
        if (item->objectName() == name && item->isVisible()) {
            found.append(item);
        }
        pending.append(item->childItems());
    }
    return found;
}

QString applyMessage(UiFlow& flow, const char* group)
{
    QObject* groupItem = flow.object(QString::fromLatin1(group));
    QObject* snackbar = groupItem != nullptr ? groupItem->findChild<QObject*>(QStringLiteral("outcomeSnackbar")) : nullptr;
    if (snackbar == nullptr || !QTest::qWaitFor([&] { return snackbar->property("opened").toBool(); }, UiFlow::kConnectMs)) {
        return QStringLiteral("<no message>");
    }
    return snackbar->property("text").toString();
}

bool clickInSetup(UiFlow& flow, const char* name)
{
    QQuickItem* item = nullptr;
    const bool found = QTest::qWaitFor([&] {
        item = itemsNamed(flow.visibleItem(QStringLiteral("setupTab")), QString::fromLatin1(name)).value(0);
        return item != nullptr && item->isEnabled();
    }, UiFlow::kStepMs);
    return found && flow.clickAt(item);
}

} // namespace

void TestE2eTranslated::faultTilesAndPumpHeads()
{
    const QHash<QString, QString> english = headDescriptions();
    UiFlow flow;
    QVERIFY(flow.openPage(QStringLiteral("appOverrideTabButton"), QStringLiteral("overrideSpeedEdit")));
    const QHash<QString, QString> translated = headDescriptions();

    // The seven simulated-fault tiles, each in the translators' words.
    QList<QQuickItem*> tiles;
    QTRY_VERIFY_WITH_TIMEOUT(
        (tiles = itemsNamed(flow.visibleItem(QStringLiteral("overrideFaultList")), QStringLiteral("faultTile"))).size()
            == 7,
        UiFlow::kStepMs);
    for (int index = 0; index < 7; ++index) {
        const QString name = models::faults::PumpFaultsModelsCommon::PumpFaultNames(index).second;
        QCOMPARE(tiles.at(index)->property("name").toString(), name);
    }
    QVERIFY2(tiles.at(0)->property("name").toString() != QStringLiteral("Overvoltage"), "fault names in English");
    flow.shot(QStringLiteral("fault-tiles"));

    // Every pumphead card on the Setup tab describes its head in the user's language.
    QVERIFY(flow.click(QStringLiteral("tabLabel1")));
    QVERIFY(flow.waitForVisible(QStringLiteral("pumpHeadCard")));
    QList<QQuickItem*> cards;
    QTRY_VERIFY((cards = itemsNamed(flow.visibleItem(QStringLiteral("pumpHeadSelector")), QStringLiteral("pumpHeadCard")))
                    .size()
                > 0);
    for (QQuickItem* card : cards) {
        const QString head = card->property("pumpheadid").toString();
        QVERIFY2(english.contains(head), qPrintable(head));
        const QList<QQuickItem*> texts = itemsNamed(card, QStringLiteral("pumpHeadDescription"));
        QCOMPARE(texts.size(), 1);
        QCOMPARE(texts.first()->property("text").toString(), translated.value(head));
        QVERIFY2(translated.value(head) != english.value(head), qPrintable(head));
    }
    flow.shot(QStringLiteral("pump-heads"));
}

// Both values refused, then both left unanswered by a pump pulled out: each message lists
// both boxes, joined as the language joins a list.
void TestE2eTranslated::boxListsJoined()
{
    UiFlow flow;
    flow.pump().device().refuseSets(sim::MotorSim::motor(sim::MotorSim::kAcceleration));
    flow.pump().device().refuseSets(sim::MotorSim::motor(sim::MotorSim::kDeceleration));
    QVERIFY(flow.openPage(QStringLiteral("tabLabel1"), QStringLiteral("pumpHeadCard")));
    QVERIFY(clickInSetup(flow, "editButton"));
    QVERIFY(clickInSetup(flow, "accelerationInput"));
    flow.replaceText(QStringLiteral("750"));
    QVERIFY(clickInSetup(flow, "decelerationInput"));
    flow.replaceText(QStringLiteral("600"));
    QVERIFY(clickInSetup(flow, "applyButton"));

    const QString separator = QCoreApplication::translate("EditButtonGroup", ", ", "list separator");
    const QString language = QLocale().name();
    if (language == QLatin1String("ja_JP") || language.startsWith(QLatin1String("zh_"))) {
        QCOMPARE(separator, QStringLiteral("、"));
    }
    const QString acceleration = QCoreApplication::translate("SetupTabForm.ui", "Acceleration");
    const QString deceleration = QCoreApplication::translate("SetupTabForm.ui", "Deceleration");
    const QString refused = QCoreApplication::translate("Outcome", "Not applied: the pump refused %1");
    const QString message = applyMessage(flow, "setupEditButtons");
    flow.shot(QStringLiteral("both-refused"));
    QVERIFY2(message == refused.arg(acceleration + separator + deceleration)
                 || message == refused.arg(deceleration + separator + acceleration),
             qPrintable(message));

    // The same two boxes waiting for answers when the cable goes.
    QVERIFY(flow.waitForMessageToPass());
    const sim::Address accelerationAddress = sim::MotorSim::motor(sim::MotorSim::kAcceleration);
    const sim::Address decelerationAddress = sim::MotorSim::motor(sim::MotorSim::kDeceleration);
    for (const sim::Address& address : {accelerationAddress, decelerationAddress}) {
        flow.pump().device().refuseSets(address, false);
    }
    // Edit reads both again first; the pump stops answering once the boxes are open.
    QVERIFY(clickInSetup(flow, "editButton"));
    for (const sim::Address& address : {accelerationAddress, decelerationAddress}) {
        flow.pump().device().withhold(address);
    }
    QVERIFY(clickInSetup(flow, "accelerationInput"));
    flow.replaceText(QStringLiteral("760"));
    QVERIFY(clickInSetup(flow, "decelerationInput"));
    flow.replaceText(QStringLiteral("610"));
    flow.clearReceived();
    QVERIFY(clickInSetup(flow, "applyButton"));
    for (const sim::Address& address : {accelerationAddress, decelerationAddress}) {
        QVERIFY(flow.waitForRequest(address.object, address.instance, address.attribute, UiFlow::kSet));
    }
    flow.unplug();
    QVERIFY(flow.waitForConnecting(10000));
    const QString lost =
        QCoreApplication::translate("EditButtonGroup", "Not applied: the connection was lost before the pump answered for %1");
    QObject* session = flow.singleton("PumpSessionController");
    QVERIFY(session != nullptr);
    QStringList reports;
    QTRY_VERIFY_WITH_TIMEOUT(!(reports = session->property("cutShortReports").toStringList()).isEmpty(), UiFlow::kStepMs);
    const QStringList joined{lost.arg(acceleration + separator + deceleration)};
    const QStringList otherWay{lost.arg(deceleration + separator + acceleration)};
    QVERIFY2(reports == joined || reports == otherWay, qPrintable(reports.join(QLatin1Char('|'))));
}

// A pump turning clockwise, then anticlockwise: the status panel's direction row says so in the
// user's language, whatever the back end calls the direction in it.
void TestE2eTranslated::directionRowOfEitherWay()
{
    UiFlow flow;
    QVERIFY(flow.start() && flow.plugIn() && flow.waitForMainScreen());
    QObject* values = flow.singleton("PumpValuesController");
    QVERIFY(values != nullptr);
    struct Way {
        quint8 reported;
        const char* shown;
        const char* shot;
    };
    for (const Way& way : {Way{1, "Counter-clockwise", "anticlockwise"}, Way{0, "Clockwise", "clockwise"}}) {
        QVERIFY(flow.pump().device().store().set(sim::PumpSim::pump(sim::PumpSim::kDirection), sim::bytes::u8(way.reported)));
        QTRY_COMPARE(values->property("directionIsForward").toBool(), way.reported == 0);
        // The back end's word is in the language too: the row must not hang on the English one.
        QVERIFY2(!values->property("direction").toString().startsWith(QLatin1String("Forward"))
                     && !values->property("direction").toString().startsWith(QLatin1String("Reverse")),
                 qPrintable(values->property("direction").toString()));
        const QString expected = QCoreApplication::translate("PumpStatus", way.shown);
        QVERIFY2(expected != QLatin1String(way.shown), way.shown);
        QTRY_COMPARE(flow.object(QStringLiteral("directionStatus"))->property("secondaryText").toString(), expected);
        flow.shot(QString::fromLatin1(way.shot));
    }
}

QTEST_MAIN(TestE2eTranslated)
#include "tst_e2e_translated.moc"
