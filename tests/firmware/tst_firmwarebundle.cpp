/*
 * Checks how FirmwareBundle loads and refuses bundles. The tests write real ZIP files into a
 * temporary directory, load them through a MiniZipReader and compare info(), isLoaded() and, in
 * places, failure() with what is expected. Slots ending in _data supply the rows for the slot
 * named without that suffix. The rule throughout is all or nothing: a refused bundle leaves the
 * object as if nothing had ever been loaded, while odd values of optional members fall back to
 * defaults. Other tests cover the size limits, the sharing of entries between images and paths
 * that are not ordinary files.
 */
#include <QtTest>

#include <QTemporaryDir>
#include <QUrl>

#include "../values/ValuesTestSupport.h"
#include "BundleWriter.h"
#include "NamedPipe.h"
#include "Core/Communication/ProductType.h"
#include "Model/Files/DialogFile.h"
#include "Model/FirmwareUpdate/FirmwareBundle.h"
#include "Model/FirmwareUpdate/MiniZipReader.h"

using bundlegen::ZipEntry;
using firmwareUpdate::FirmwareBundle;

namespace {

// Largest sizes that must still load, for an image entry and for bundle.json. entrySizeLimit()
// tries each size and one byte more, so these have to match the loader's limits exactly.
constexpr qint64 kEntryLimit = 32 * 1024 * 1024;
constexpr qint64 kDescriptorLimit = 1024 * 1024;

ZipEntry entry(const QByteArray& name, const QByteArray& data)
{
    ZipEntry e;
    e.name = name;
    e.data = data;
    return e;
}

// A bare member without the outer braces, so callers can splice further members in after it. A
// descriptor without a usable build object is refused, so a row that tests its images needs this.
// loadReplacesThePreviousBundle() relies on the version given here.
QByteArray build()
{
    return R"("build": {"version": "2.1.0", "time": "2024-05-17T09:30:00Z"})";
}

// Forwards to a real reader and counts the reads of each entry.
class CountingReader : public common::ArchiveReaderInterface
{
public:
    bool open(const QString& path) override { return mReader.open(path); }
    void close() override { mReader.close(); }
    bool list(QStringList& names) override { return mReader.list(names); }
    common::ArchiveReadStatus readFile(const QString& name, qint64 sizeLimit, QByteArray& data) override
    {
        // Counted before reading, so a failed read counts too. The key is in lower case because
        // entries are found regardless of case: reads of "B.BIN" and "b.bin" must add up to 2
        // rather than stand as two single reads.
        ++reads[name.toLower()];
        return mReader.readFile(name, sizeLimit, data);
    }

    QHash<QString, int> reads;

private:
    common::MiniZipReader mReader;
};

} // namespace

// One object serves the whole run, so the directory, the files in it and the reader are shared by
// all tests and rows. A test must not assume an empty directory.
class tst_FirmwareBundle : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir mDir;
    common::MiniZipReader mReader;

    // Calls that leave the file name out use the same path, so a test that needs several bundles
    // at once has to name them.
    QString write(const QList<ZipEntry>& entries, const QString& fileName = QStringLiteral("test.bundle"))
    {
        const QString path = mDir.filePath(fileName);
        QString error;
        if (!bundlegen::writeZip(path, entries, &error)) {
            // Aborts the run, because QVERIFY cannot be used in a function that returns a value.
            // Carrying on without the file would let the tests that expect a refusal pass for the
            // wrong reason.
            qFatal("%s", qPrintable(error));
        }
        return path;
    }

    // A bundle whose descriptor is the given JSON, with entries a.bin and b.bin.
    QString withDescriptor(const QByteArray& json, const QString& fileName = QStringLiteral("test.bundle"))
    {
        // The entries differ in length, 4 and 2 bytes, so the size in an expected string tells
        // which one was read.
        return write({entry("bundle.json", json), entry("a.bin", "AAAA"), entry("b.bin", "BB")}, fileName);
    }

private slots:
    void descriptor_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("loaded");
        // device:bank:base:target:size of each image, in order
        QTest::addColumn<QStringList>("images");

        const QByteArray b = build();
        // Wraps one or more comma-separated elements into a complete descriptor with a valid
        // build, so that only the elements decide the result.
        const auto one = [&b](const QByteArray& image) { return "{" + b + R"(, "images": [)" + image + "]}"; };
        // Images are optional: when the member is absent or of the wrong type the bundle loads
        // with none, unlike the build object, whose absence refuses it.
        QTest::newRow("no images member") << "{" + b + "}" << true << QStringList{};
        QTest::newRow("images not an array") << "{" + b + R"(, "images": {}})" << true << QStringList{};
        // Addresses are strings whose prefix picks the base: "0x1F" is 31 and "010" is octal,
        // hence 8. The second image leaves out bank and addresses, which become 0, and its "B.BIN"
        // must find b.bin with its 2 bytes.
        QTest::newRow("two images, one entry in capitals")
            << one(R"({"device": "Varnel.BldcAnalog", "bank": 2, "base": "0x1F", "target": "010", "filename": "a.bin"},
                      {"device": "Varnel.StepperNetwork", "filename": "B.BIN"})")
            << true << QStringList{"Varnel.BldcAnalog:2:31:8:4", "Varnel.StepperNetwork:0:0:0:2"};
        // An address that cannot be read becomes 0 and the image is kept. 4294967295 is the
        // largest 32-bit value and passes, while 0x100000000 is one more and gives 0. So do "09"
        // (9 is no octal digit), a sign, a leading space, a prefix without digits, "0b1" and
        // values that are not strings.
        QTest::newRow("addresses")
            << one(R"({"filename": "a.bin", "base": "0X1f", "target": "4294967295"},
                      {"filename": "a.bin", "base": "12", "target": "0"},
                      {"filename": "a.bin", "base": "0x100000000", "target": "09"},
                      {"filename": "a.bin", "base": "-1", "target": " 12"},
                      {"filename": "a.bin", "base": "0x", "target": "0b1"},
                      {"filename": "a.bin", "base": 31, "target": true})")
            << true
            << QStringList{":0:31:4294967295:4", ":0:12:0:4", ":0:0:0:4", ":0:0:0:4", ":0:0:0:4", ":0:0:0:4"};
        // Four elements but three results: a fraction or a string counts as bank 0 and 255 is
        // kept, while the image with 1e300 is left out and the bundle still loads.
        QTest::newRow("banks")
            << one(R"({"filename": "a.bin", "bank": 1.5}, {"filename": "a.bin", "bank": "3"},
                      {"filename": "a.bin", "bank": 255}, {"filename": "a.bin", "bank": 1e300})")
            << true << QStringList{":0:0:0:4", ":0:0:0:4", ":255:0:0:4"};
        QTest::newRow("empty build") << QByteArray(R"({"build": {}, "images": []})") << false << QStringList{};
        QTest::newRow("build not an object") << QByteArray(R"({"build": "x"})") << false << QStringList{};
        QTest::newRow("no build") << QByteArray(R"({"images": []})") << false << QStringList{};
        QTest::newRow("top level an array") << QByteArray("[]") << false << QStringList{};
        QTest::newRow("not JSON") << QByteArray("{\"build\": ") << false << QStringList{};
        QTest::newRow("empty descriptor") << QByteArray() << false << QStringList{};
        // In this row and the next three the first element is good, so keeping the images read
        // before the bad one would show up as a difference. One bad element refuses the whole
        // bundle.
        QTest::newRow("element not an object") << one(R"({"filename": "a.bin"}, 7)") << false << QStringList{};
        QTest::newRow("empty filename") << one(R"({"filename": "a.bin"}, {"filename": ""})") << false << QStringList{};
        QTest::newRow("no filename") << one(R"({"filename": "a.bin"}, {"device": "x"})") << false << QStringList{};
        QTest::newRow("missing entry") << one(R"({"filename": "a.bin"}, {"filename": "c.bin"})") << false
                                       << QStringList{};
    }

    void descriptor()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, loaded);
        QFETCH(QStringList, images);

        FirmwareBundle bundle(&mReader);
        QCOMPARE(bundle.load(withDescriptor(json)), loaded);
        QCOMPARE(bundle.isLoaded(), loaded);
        QStringList got;
        // Flattened to strings so that a mismatch shows the values of the image rather than just
        // that two lists differ.
        for (const FirmwareBundle::ImageType& image : bundle.info().images) {
            got.append(QStringLiteral("%1:%2:%3:%4:%5")
                           .arg(image.device)
                           .arg(image.bank)
                           .arg(image.base)
                           .arg(image.target)
                           .arg(image.data.size()));
        }
        QCOMPARE(got, images);
        if (!loaded) {
            // The list above covers only the images; this also catches build details left behind
            // by a refused load.
            QCOMPARE(bundle.info(), FirmwareBundle::InfoType());
        }
    }

    void buildInformation_data()
    {
        QTest::addColumn<QByteArray>("buildJson");
        QTest::addColumn<FirmwareBundle::InfoType>("info");

        FirmwareBundle::InfoType full;
        // The milliseconds and the UTC zone of the "Z" suffix both have to survive parsing.
        full.time = QDateTime(QDate(2024, 5, 17), QTime(9, 30, 15, 250), Qt::UTC);
        full.version = QStringLiteral("2.1.0");
        full.name = QStringLiteral("Pump firmware");
        full.isRelease = true;
        full.fromBuildServer = true;
        full.commit = QStringLiteral("abc123");
        full.branch = QStringLiteral("release/2.1");
        full.tag = QStringLiteral("v2.1.0");
        QTest::newRow("every member")
            << QByteArray(R"({"time": "2024-05-17T09:30:15.250Z", "version": "2.1.0", "name": "Pump firmware",
                             "commit": "abc123", "branch": "release/2.1", "tag": "v2.1.0",
                             "isRelease": true, "fromBuildServer": true})")
            << full;

        // Only the version is set, so each member of a wrong type must end up at its default:
        // neither the string "true" nor the number 1 turns a flag on, and no such member refuses
        // the bundle.
        FirmwareBundle::InfoType defaults;
        defaults.version = QStringLiteral("3");
        QTest::newRow("members of other types")
            << QByteArray(R"({"time": 5, "version": "3", "name": 1, "commit": null, "branch": [],
                             "tag": {}, "isRelease": "true", "fromBuildServer": 1})")
            << defaults;
        QTest::newRow("unparsable time") << QByteArray(R"({"time": "yesterday", "version": "3"})") << defaults;
    }

    void buildInformation()
    {
        QFETCH(QByteArray, buildJson);
        QFETCH(FirmwareBundle::InfoType, info);

        FirmwareBundle bundle(&mReader);
        QVERIFY(bundle.load(withDescriptor(R"({"build": )" + buildJson + "}")));
        // Compared alone first, so that a wrong time is reported with both values before the whole
        // structure is compared.
        QCOMPARE(bundle.info().time, info.time);
        QCOMPARE(bundle.info(), info);
    }

    // The generator's bundles: the good ones load with the simulator's images, every damaged one is refused.
    void generatedBundles_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<int>("imageCount");

        const int good = int(bundlegen::simulatorDevices().size()) + 1;
        QTest::newRow("valid") << "valid" << true << good;
        QTest::newRow("shared-entry") << "shared-entry" << true << 64;
        QTest::newRow("bank-out-of-range") << "bank-out-of-range" << true << good;
        // Every other variant the generator knows is expected to be refused. A new damaged variant
        // is therefore covered by itself, but a new one that should load needs its own row above
        // and an exception in this condition.
        for (const QString& name : bundlegen::variantNames()) {
            if (name != QLatin1String("valid") && name != QLatin1String("shared-entry")
                && name != QLatin1String("bank-out-of-range")) {
                QTest::newRow(qPrintable(name)) << name << false << 0;
            }
        }
    }

    void generatedBundles()
    {
        QFETCH(QString, variant);
        QFETCH(bool, loaded);
        QFETCH(int, imageCount);

        // Has to exist before load() runs, since the warnings checked below are logged during it.
        values::LogCapture capture;
        CountingReader reader;
        FirmwareBundle bundle(&reader);
        QCOMPARE(bundle.load(write(*bundlegen::variant(variant, 4096))), loaded);
        QCOMPARE(bundle.isLoaded(), loaded);
        QCOMPARE(bundle.info().images.size(), imageCount);
        // Holds for refused bundles as well. For "shared-entry" it means that 64 images cost a
        // single read of their entry.
        for (auto it = reader.reads.cbegin(); it != reader.reads.cend(); ++it) {
            QVERIFY2(it.value() == 1, qPrintable(it.key())); // every entry read at most once
        }
        const QStringList warnings = capture.take().filter(QStringLiteral("WARN"));
        QCOMPARE(warnings.size(), variant == QLatin1String("bank-out-of-range") ? 1 : 0);
        if (!warnings.isEmpty()) {
            QVERIFY2(warnings.first().contains(QStringLiteral("bank 256")), qPrintable(warnings.first()));
        }
    }

    void simulatorImagesFitTheSimulatedPumps()
    {
        FirmwareBundle bundle(&mReader);
        QVERIFY(bundle.load(write(bundlegen::simulatorBundle(1000))));
        // Built from productTypeName() rather than written out, so a product name changed there
        // but not in the generator's bundle fails here.
        const QString analogue = communication::productTypeName(1) + QStringLiteral(".BldcAnalog");
        const QString network = communication::productTypeName(1) + QStringLiteral(".StepperNetwork");
        QStringList devices;
        for (const FirmwareBundle::ImageType& image : bundle.info().images) {
            devices.append(image.device);
            QCOMPARE(image.data, bundlegen::imageBytes(image.device, image.bank, 1000));
        }
        QVERIFY2(devices.contains(analogue) && devices.contains(network), qPrintable(devices.join(' ')));
    }

    void sharedEntryIsHeldOnce()
    {
        FirmwareBundle bundle(&mReader);
        QVERIFY(bundle.load(write(*bundlegen::variant(QStringLiteral("shared-entry"), 4096))));
        const auto& images = bundle.info().images;
        for (const FirmwareBundle::ImageType& image : images) {
            // Compares addresses, not contents: equal bytes in separate copies would not do. For
            // 64 images on one entry of 32 MiB, copies would take 2 GiB. constData() is used
            // because it never detaches shared data.
            QCOMPARE(image.data.constData(), images.first().data.constData());
        }
    }

    void entrySizeLimit_data()
    {
        QTest::addColumn<bool>("descriptorEntry");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("loaded");

        QTest::newRow("image at the limit") << false << kEntryLimit << true;
        QTest::newRow("image one byte over") << false << kEntryLimit + 1 << false;
        QTest::newRow("descriptor at its limit") << true << kDescriptorLimit << true;
        // Deflated, as entries are written by default: a few KB on disk, well inside the image limit.
        QTest::newRow("deflated descriptor one byte over") << true << kDescriptorLimit + 1 << false;
    }

    void entrySizeLimit()
    {
        QFETCH(bool, descriptorEntry);
        QFETCH(qint64, size);
        QFETCH(bool, loaded);

        QByteArray json = "{" + build() + R"(, "images": [{"filename": "fw.bin"}]})";
        // Pads the chosen entry with spaces up to the exact size and leaves the other one small,
        // so just one limit is tested. White space after the closing brace is valid JSON, so the
        // descriptor can be refused only for its length.
        QByteArray image("fw");
        (descriptorEntry ? json : image).append(QByteArray(size - (descriptorEntry ? json : image).size(), ' '));
        FirmwareBundle bundle(&mReader);
        QCOMPARE(bundle.load(write({entry("bundle.json", json), entry("fw.bin", image)})), loaded);
        QCOMPARE(bundle.info().images.size(), loaded ? 1 : 0);
    }

    void totalSizeCountsDistinctEntries()
    {
        // Four distinct entries at the per-entry limit fill the total exactly; a fifth one byte long is over.
        for (const bool withFifth : {false, true}) {
            QByteArray images;
            // Holds the first place for the descriptor, whose text is known only once the loop has
            // collected the images.
            QList<ZipEntry> entries{ZipEntry{}};
            for (int i = 0; i < (withFifth ? 5 : 4); ++i) {
                const QByteArray name = "big" + QByteArray::number(i) + ".bin";
                const QByteArray element = "{\"filename\": \"" + name + "\"}";
                // Each entry is listed twice. Four entries of 32 MiB make 128 MiB, but counted per
                // image they would make 256 MiB and the first pass would be refused.
                images += (i == 0 ? QByteArray() : QByteArray(",")) + element + "," + element;
                entries.append(entry(name, QByteArray(i == 4 ? 1 : kEntryLimit, char(i))));
            }
            entries.first() = entry("bundle.json", "{" + build() + R"(, "images": [)" + images + "]}");
            FirmwareBundle bundle(&mReader);
            QCOMPARE(bundle.load(write(entries)), !withFifth);
        }
    }

    void loadReplacesThePreviousBundle()
    {
        const QString first = write(bundlegen::simulatorBundle(100), QStringLiteral("first.bundle"));
        const QString second = withDescriptor("{" + build() + R"(, "images": [{"filename": "b.bin"}]})",
                                              QStringLiteral("second.bundle"));
        // Refused because it has no build object.
        const QString broken = withDescriptor(R"({"images": []})", QStringLiteral("broken.bundle"));

        FirmwareBundle bundle(&mReader);
        QVERIFY(bundle.load(first));
        QVERIFY(bundle.load(second));
        QCOMPARE(bundle.info().version, QStringLiteral("2.1.0"));
        // Exactly one image proves that the second load replaced the list instead of adding to it.
        QCOMPARE(bundle.info().images.size(), 1);
        QCOMPARE(bundle.info().images.first().data, QByteArray("BB"));

        // Loaded again so that the failing load has something to clear.
        QVERIFY(bundle.load(first));
        QVERIFY(!bundle.load(broken));
        QVERIFY(!bundle.isLoaded());
        QCOMPARE(bundle.info(), FirmwareBundle::InfoType());

        QVERIFY(bundle.load(first));
        bundle.reset();
        QVERIFY(!bundle.isLoaded());
        QCOMPARE(bundle.info(), FirmwareBundle::InfoType());
    }

    // What the path names: a named pipe, a device or a link to one is no regular file, a path
    // that does not open is not called invalid; none is waited on.
    void failure_data()
    {
        using Failure = FirmwareBundle::Failure;
        QTest::addColumn<QString>("kind");
        QTest::addColumn<Failure>("failure");
        QTest::newRow("named pipe") << QStringLiteral("pipe") << Failure::NotRegular;
        QTest::newRow("link to a named pipe") << QStringLiteral("link to pipe") << Failure::NotRegular;
        QTest::newRow("device") << QStringLiteral("/dev/zero") << Failure::NotRegular;
        QTest::newRow("missing") << QStringLiteral("missing") << Failure::Unreadable;
        QTest::newRow("dangling link") << QStringLiteral("dangling link") << Failure::Unreadable;
        // A folder is expected as Unreadable, like a path that does not exist, although it is no
        // regular file either.
        QTest::newRow("folder") << QStringLiteral("folder") << Failure::Unreadable;
        QTest::newRow("not a bundle") << QStringLiteral("broken") << Failure::Invalid;
    }

    void failure()
    {
        using Failure = FirmwareBundle::Failure;
        QFETCH(QString, kind);
        QFETCH(Failure, failure);
        // Made anew for each row. Its destructor removes it at the end of the row, which frees the
        // name for the next mkfifo().
        firmwaretest::NamedPipe pipe(mDir.filePath(QStringLiteral("pipe.bundle")));
        QVERIFY(pipe.ok());
        const QString toPipe = mDir.filePath(QStringLiteral("to pipe.bundle"));
        const QString dangling = mDir.filePath(QStringLiteral("dangling.bundle"));
        // The links outlive the row and QFile::link() does not overwrite, so each is made only
        // once. exists() follows a link, which works here because the pipe is there, but it would
        // report the dangling one as absent; that one is tested with isSymLink().
        QVERIFY(QFile::exists(toPipe) || QFile::link(pipe.path(), toPipe));
        QVERIFY(QFileInfo(dangling).isSymLink() || QFile::link(mDir.filePath(QStringLiteral("gone")), dangling));
        // A kind not listed here is itself the path, as with "/dev/zero".
        const QString path = kind == QLatin1String("pipe")     ? pipe.path()
            : kind == QLatin1String("link to pipe")            ? toPipe
            : kind == QLatin1String("missing")                 ? mDir.filePath(QStringLiteral("missing.bundle"))
            : kind == QLatin1String("dangling link")           ? dangling
            : kind == QLatin1String("folder")                  ? mDir.path()
            : kind == QLatin1String("broken")                  ? withDescriptor("[]", QStringLiteral("broken.bundle"))
                                                               : kind;
        FirmwareBundle bundle(&mReader);
        // Starts from a loaded bundle, so that the checks below show the failing load clearing the
        // old contents and setting the failure.
        QVERIFY(bundle.load(write(bundlegen::simulatorBundle(100))));
        QCOMPARE(bundle.failure(), Failure::None);
        QVERIFY(!bundle.load(path));
        // Meaningful only after load() has returned: it tells whether that call was stuck on the
        // pipe until the releaser let it go.
        QVERIFY(!pipe.released());
        QCOMPARE(bundle.failure(), failure);
        QVERIFY(!bundle.isLoaded());
        QCOMPARE(bundle.info(), FirmwareBundle::InfoType());
        // A load after it starts afresh.
        QVERIFY(bundle.load(write(bundlegen::simulatorBundle(100))));
        QCOMPARE(bundle.failure(), Failure::None);
    }

    void loadsFromTheUrlOfAPathWithSpaces()
    {
        QVERIFY(QDir(mDir.path()).mkpath(QStringLiteral("My Bundles")));
        // Both the space and the "#" matter: in a URL the "#" has to be encoded as %23, or it
        // would begin the fragment and cut the path short. The path must come back decoded for the
        // file to be found.
        const QString file = write(bundlegen::simulatorBundle(100), QStringLiteral("My Bundles/pump #1.bundle"));
        FirmwareBundle bundle(&mReader);
        QVERIFY(bundle.load(files::DialogFile::localPath(QUrl::fromLocalFile(file)).path));
    }
};

// Runs with a QCoreApplication, so no display is needed. The moc output is included after it
// because the Q_OBJECT class is defined in this source file rather than in a header.
QTEST_GUILESS_MAIN(tst_FirmwareBundle)
#include "tst_firmwarebundle.moc"
