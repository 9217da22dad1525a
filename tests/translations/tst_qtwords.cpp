// Qt's own words of its widget file dialog, which the screens' file dialogs are: in every language
// of the screens the dialog speaks that language, from Qt's translation where Qt ships one and from
// ours where it does not. The label is read from a real dialog, as the user sees it. Ours are
// Qt's own source texts, or Qt would never ask for them. The QML engine installs a catalogue of
// Qt's own as it loads (for Swedish an older Qt's, with other words): the application's order of
// start-up keeps Qt's words first all the same.

#include <QtTest>

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QDirIterator>
#include <QLibraryInfo>
#include <QQmlApplicationEngine>
#include <QScopeGuard>
#include <QTranslator>
#include <QXmlStreamReader>

#include <memory>
#include <vector>

#include "Translations.h"

namespace {

// What "File name" reads in each language of the screens (ORVANE_UI_LOCALES).
const QHash<QString, QString>& fileNameLabels()
{
    static const QHash<QString, QString> labels = {
        {QStringLiteral("en_GB"), QStringLiteral("File &name:")},
        {QStringLiteral("de_DE"), QStringLiteral("Datei&name:")},
        {QStringLiteral("fr_FR"), QStringLiteral("&Nom de fichier :")},
        {QStringLiteral("es_ES"), QStringLiteral("&Nombre de fichero:")},
        {QStringLiteral("it_IT"), QStringLiteral("&Nome del file:")},
        {QStringLiteral("pt_BR"), QStringLiteral("&Nome do arquivo:")},
        {QStringLiteral("nl_NL"), QStringLiteral("Bestands&naam:")},
        {QStringLiteral("sv_SE"), QStringLiteral("Fil&namn:")},
        {QStringLiteral("da_DK"), QStringLiteral("&Filnavn:")},
        {QStringLiteral("nb_NO"), QStringLiteral("Fil&navn:")},
        {QStringLiteral("fi_FI"), QStringLiteral("Tiedosto&nimi:")},
        {QStringLiteral("pl_PL"), QStringLiteral("Nazwa &pliku:")},
        {QStringLiteral("cs_CZ"), QStringLiteral("Název &souboru:")},
        {QStringLiteral("hu_HU"), QStringLiteral("Fájl &neve:")},
        {QStringLiteral("ro_RO"), QStringLiteral("&Nume fișier:")},
        {QStringLiteral("ru_RU"), QStringLiteral("&Имя файла:")},
        {QStringLiteral("tr_TR"), QStringLiteral("Dosya a&dı:")},
        {QStringLiteral("ja_JP"), QStringLiteral("ファイル名(&N):")},
        {QStringLiteral("ko_KR"), QStringLiteral("파일 이름(&N):")},
        {QStringLiteral("zh_CN"), QStringLiteral("文件名称(&N)：")},
        {QStringLiteral("zh_TW"), QStringLiteral("檔名(&N)：")},
    };
    return labels;
}

// A label's text as the dialog shows it (Qt names them fileNameLabel, fileTypeLabel...); empty
// where there is none.
QString labelOf(const QFileDialog& dialog, const char* name)
{
    const auto* label = dialog.findChild<QLabel*>(QString::fromLatin1(name));
    return label != nullptr ? label->text() : QString();
}

} // namespace

class TestQtWords : public QObject {
    Q_OBJECT

private slots:
    void fileDialogSpeaksEveryLanguage_data();
    void fileDialogSpeaksEveryLanguage();
    void oursAreQtsOwnWords();
    void qtWordsOutrankTheQmlEngines_data();
    void qtWordsOutrankTheQmlEngines();
};

void TestQtWords::fileDialogSpeaksEveryLanguage_data()
{
    QTest::addColumn<QString>("locale");
    const QStringList locales = QStringLiteral(ORVANE_UI_LOCALES).split(QLatin1Char(','));
    for (const QString& locale : locales)
        QTest::newRow(qPrintable(locale)) << locale;
}

void TestQtWords::fileDialogSpeaksEveryLanguage()
{
    QFETCH(QString, locale);
    QVERIFY2(fileNameLabels().contains(locale), "a language of the screens this test does not know: add its row");

    QTranslator translator;
    QVERIFY2(translations::Translations::LoadQtWords(translator, QLocale(locale)),
             "neither Qt nor the application has Qt's words in this language");
    // Refused when empty (Qt's English, whose words are the source texts).
    QCoreApplication::installTranslator(&translator);
    const auto removed = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });

    QFileDialog dialog(nullptr, QString(), QDir::tempPath());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    QCOMPARE(labelOf(dialog, "fileNameLabel"), fileNameLabels().value(locale));
}

void TestQtWords::oursAreQtsOwnWords()
{
    // Qt's translations, each language it ships: a message one of them translates is one Qt asks for.
    std::vector<std::unique_ptr<QTranslator>> qt;
    QDirIterator it(QLibraryInfo::path(QLibraryInfo::TranslationsPath), {QStringLiteral("qtbase_*.qm")});
    while (it.hasNext()) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(it.next()))
            qt.push_back(std::move(translator));
    }
    QVERIFY2(qt.size() >= 10, "Qt's translations are not installed");

    QStringList unknown;
    int count = 0;
    const QStringList files = QStringLiteral(ORVANE_QT_WORDS_TS).split(QLatin1Char(','));
    for (const QString& path : files) {
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        QXmlStreamReader xml(&file);
        QString context;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (xml.name() == QLatin1String("source")) {
                const QByteArray source = xml.readElementText().toUtf8();
                const QByteArray name = context.toUtf8();
                ++count;
                const bool known = std::any_of(qt.begin(), qt.end(), [&](const auto& translator) {
                    return !translator->translate(name.constData(), source.constData()).isEmpty();
                });
                if (!known)
                    unknown << QFileInfo(path).fileName() + QStringLiteral(": ") + context + QStringLiteral(": ")
                                   + QString::fromUtf8(source);
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(path + QStringLiteral(": ") + xml.errorString()));
    }
    QVERIFY2(count > 0, "no messages read");
    QVERIFY2(unknown.isEmpty(), qPrintable(QStringLiteral("not Qt's words: ") + unknown.join(QStringLiteral("; "))));
}

void TestQtWords::qtWordsOutrankTheQmlEngines_data()
{
    fileDialogSpeaksEveryLanguage_data();
}

void TestQtWords::qtWordsOutrankTheQmlEngines()
{
    QFETCH(QString, locale);
    // What Qt's words say for "Files of type:" in the language.
    QTranslator words;
    translations::Translations::LoadQtWords(words, QLocale(locale));
    const char* const source = "Files of type:";
    QString expected = words.translate("QFileDialog", source);
    if (expected.isEmpty())
        expected = QString::fromLatin1(source);

    // The application's start-up: its translators, then the engine with its document (the engine
    // follows the default locale, which the application leaves as the system's).
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    const auto restored = qScopeGuard([&] { QLocale::setDefault(before); });
    translations::Translations installed;
    installed.InstallTranslators(QCoreApplication::instance(), QLocale(locale));
    QQmlApplicationEngine engine;
    engine.loadData(QByteArrayLiteral("import QtQml\nQtObject {}"));
    QCOMPARE(engine.rootObjects().size(), 1);
    installed.PutQtWordsFirst();

    QFileDialog dialog(nullptr, QString(), QDir::tempPath());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    QCOMPARE(labelOf(dialog, "fileTypeLabel"), expected);
}

QTEST_MAIN(TestQtWords)
#include "tst_qtwords.moc"
