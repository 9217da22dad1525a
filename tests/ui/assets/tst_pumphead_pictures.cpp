// Every head that the pumphead list can offer has its picture under the name the selector asks for.
#include <QtTest>

#include <QImage>

#include "../../values/ValuesTestSupport.h"
#include "Controller/Models/PumpHeads/PumpHeadsModel.h"
#include "Definitions/PumpHeadType.h"
#include "Model/PumpValues/PumpValues.h"

class TestPumpHeadPictures : public QObject {
    Q_OBJECT

private slots:
    void everySelectableHeadHasAPicture();
};

void TestPumpHeadPictures::everySelectableHeadHasAPicture()
{
    values::FakeLink link;
    communication::PumpValues pumpValues{&link};
    const models::pumpHeads::PumpHeadsModel model(&pumpValues);

    QStringList withPicture;
    for (std::size_t i = 0; i < baltrin::pump::kPumpHeadCount; ++i) {
        const QString name = QString::fromLatin1(baltrin::pump::PumpHeadName(static_cast<baltrin::pump::PumpHead>(i)));
        // "None" shows the filler picture, under a name of its own.
        if (name == QLatin1String("None") || !model.pumpHeadInLaunch(name))
            continue;
        const QImage picture(QStringLiteral(":/images/%1.png").arg(name));
        QVERIFY2(!picture.isNull(), qPrintable(name));
        QCOMPARE(picture.size(), QSize(100, 100));
        withPicture << name;
    }
    QCOMPARE(withPicture.size(), 15);
    for (const char* generic : {"filler-pump-image", "pump-image"})
        QCOMPARE(QImage(QStringLiteral(":/images/%1.png").arg(QLatin1String(generic))).size(), QSize(100, 100));
}

QTEST_MAIN(TestPumpHeadPictures)
#include "tst_pumphead_pictures.moc"
