// The back end's texts that the screens show, through the translators the application installs
// at start-up for the system's language (LANGUAGE, one process per language): each comes from
// the real class that makes it, so a wrong context or a translator that does not load shows.

#include <QtTest>

#include <QFile>
#include <QTemporaryDir>

#include <cstring>

#include "../values/ValuesTestSupport.h"
#include "Controller/Models/Faults/PumpFaultsModelsCommon.h"
#include "Controller/Models/Log/PumpLogModel.h"
#include "Controller/Models/PumpHeads/PumpHeadsModel.h"
#include "Controller/PumpValuesController.h"
#include "Model/PumpValues/Logger/PumpLog.h"
#include "Model/PumpValues/PumpDetailsGetAll.h"
#include "Model/PumpValues/PumpValues.h"
#include "Translations.h"

namespace {

struct Expected {
    const char* locale;
    const char* fault;     // fault index 0
    const char* unknownFault;
    const char* head;      // HB1's description
    const char* stage;     // "Erasing"
    const char* forward;
    const char* reverse;
    const char* header;    // the export's first header label
    const char* separator; // between the labels of a list
};

const Expected kExpected[] = {
    {"en_GB", "Overvoltage", "Unknown",
     "3-roller flip-top pumps up to 2,000 ml/min. Reliable performance to low pressures", "Erasing", "Forward",
     "Reverse", "\"Pump serial number\",", ", "},
    {"de_DE", "Überspannung", "Unbekannt",
     "3-Rollen-Pumpen mit Klappdeckel, bis 2.000 ml/min. Zuverlässige Förderung bei niedrigen Drücken", "Wird gelöscht …",
     "Vorwärts", "Rückwärts", "\"Pumpen-Seriennummer\",", ", "},
    {"ja_JP", "過電圧", "不明", "3ローラーのフリップトップ式ポンプ、最大 2,000 ml/min。低圧で安定した性能", "消去中", "正転",
     "逆転", "\"ポンプのシリアル番号\",", "、"},
    {"zh_CN", "过压", "未知", "3滚轮翻盖泵，最高 2,000 ml/min。低压下性能可靠", "正在擦除", "正向", "反向",
     "\"泵序列号\",", "、"},
};

const Expected* expectedHere()
{
    const QString locale = qEnvironmentVariable("ORVANE_TEST_LOCALE");
    for (const Expected& row : kExpected) {
        if (locale == QLatin1String(row.locale))
            return &row;
    }
    return nullptr;
}

QString Utf8(const char* text)
{
    return QString::fromUtf8(text);
}

} // namespace

class TestTranslators : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void backEndTextsComeTranslated();
    void listSeparator();

private:
    translations::Translations mTranslations;
    const Expected* mExpected = nullptr;
};

void TestTranslators::initTestCase()
{
    mExpected = expectedHere();
    QVERIFY2(mExpected != nullptr, "ORVANE_TEST_LOCALE names no language of this test");
    mTranslations.InstallTranslators(QCoreApplication::instance());
}

void TestTranslators::backEndTextsComeTranslated()
{
    // Fault names: the "Model" translator, context "PumpFaultsModel".
    using models::faults::PumpFaultsModelsCommon;
    QCOMPARE(PumpFaultsModelsCommon::PumpFaultNames(0).second, Utf8(mExpected->fault));
    QCOMPARE(PumpFaultsModelsCommon::PumpFaultNames(99).second, Utf8(mExpected->unknownFault));

    values::FakeLink link;
    communication::PumpValues values(&link);

    // A pumphead's description, as the selector reads it from the model.
    models::pumpHeads::PumpHeadsModel heads(&values);
    emit values.pumpHeads()->getPumpHeadsResponse({{QStringLiteral("HB1"), 4100, false, true}});
    QCOMPARE(heads.rowCount(), 1);
    const int description = heads.roleNames().key("description", -1);
    QVERIFY(description >= 0);
    QCOMPARE(heads.data(heads.index(0, 0), description).toString(), Utf8(mExpected->head));

    // The direction: the "Controller" translator.
    communication::PumpValuesController controller(&link, &values, nullptr);
    emit values.pumpDirection()->directionChanged(baltrin::Direction::Forward);
    QCOMPARE(controller.direction(), Utf8(mExpected->forward));
    emit values.pumpDirection()->directionChanged(baltrin::Direction::Reverse);
    QCOMPARE(controller.direction(), Utf8(mExpected->reverse));

    // The firmware stages: the "Model.FirmwareUpdate" translator, in the context the controller uses.
    QCOMPARE(QCoreApplication::translate("FirmwareUpdateStageDescription", "Erasing"), Utf8(mExpected->stage));

    // The log export's header is in the user's language.
    models::log::PumpLogModel log(&values);
    // A whole read of the log of a pump that reported its serial number: what an export needs.
    communication::objects::PumpDetails details;
    std::memcpy(details.serialNumber, "S1", 2);
    details.serialNumberLength = 2;
    emit values.pumpDetailsGetAll()->getAllResponse(details);
    emit values.pumpLog()->readStarted();
    emit values.pumpLog()->readFinished(communication::LogReadOutcome::Complete);
    QStringList none;
    emit values.pumpLog()->logUpdated(none);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("export.log"));
    QVERIFY(log.writeExport(path, QStringLiteral("S1"), QStringLiteral("F1"), QStringLiteral("A1")));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(file.readLine()), Utf8(mExpected->header) + QStringLiteral("S1\n"));
}

void TestTranslators::listSeparator()
{
    // The screens' translator joins the labels of refused boxes with the language's separator.
    QCOMPARE(QCoreApplication::translate("EditButtonGroup", ", ", "list separator"), Utf8(mExpected->separator));
}

QTEST_MAIN(TestTranslators)
#include "tst_translators.moc"
