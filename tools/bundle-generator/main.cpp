// Writes a firmware bundle for the simulated pumps, or a damaged one, for tests and for trying
// the firmware update by hand against the simulator.
#include "BundleWriter.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

// Parses the options, has variant() build the named bundle's entries in memory, and passes them to
// writeZip(). Nothing is written until every option has been checked. Returns 0 when the list was
// printed or the bundle written, 1 when writing failed, and 2 for a wrong argument count, image
// size or variant name.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("orvane-bundle-generator"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Writes a firmware bundle (zip) for the simulated pumps: %1.")
            .arg(bundlegen::simulatorDevices().join(QStringLiteral(", "))));
    parser.addHelpOption();
    const QCommandLineOption variantOption(QStringLiteral("variant"),
                                           QStringLiteral("Bundle to write: %1 (default valid).")
                                               .arg(bundlegen::variantNames().join(QStringLiteral(", "))),
                                           QStringLiteral("name"), QStringLiteral("valid"));
    const QCommandLineOption sizeOption(QStringLiteral("image-size"),
                                        QStringLiteral("Bytes per image (default 65536)."), QStringLiteral("bytes"),
                                        QStringLiteral("65536"));
    const QCommandLineOption listOption(QStringLiteral("list"), QStringLiteral("Print the variant names."));
    parser.addOptions({variantOption, sizeOption, listOption});
    parser.addPositionalArgument(QStringLiteral("output"), QStringLiteral("The bundle file to write."));
    parser.process(app);

    QTextStream out(stdout);
    QTextStream err(stderr);
    // Handled before the positional check, so --list works without an output path.
    if (parser.isSet(listOption)) {
        out << bundlegen::variantNames().join(QLatin1Char('\n')) << '\n';
        return 0;
    }
    if (parser.positionalArguments().size() != 1) {
        // showHelp() ends the process with status 2, so the code below can rely on exactly one
        // output path.
        parser.showHelp(2);
    }
    bool sizeOk = false;
    const qlonglong imageSize = parser.value(sizeOption).toLongLong(&sizeOk);
    // toLongLong() gives 0 for text that is not a number, and 0 is an accepted size, so only
    // sizeOk tells "abc" from "0". Both ends are included: 33554432 passes, 33554433 does not.
    if (!sizeOk || imageSize < 0 || imageSize > 32 * 1024 * 1024) {
        err << "image-size must be 0 to 33554432\n";
        return 2;
    }
    const auto entries = bundlegen::variant(parser.value(variantOption), imageSize);
    if (!entries) {
        err << "unknown variant " << parser.value(variantOption) << '\n';
        return 2;
    }
    QString error;
    if (!bundlegen::writeZip(parser.positionalArguments().first(), *entries, &error)) {
        err << error << '\n';
        return 1;
    }
    return 0;
}
