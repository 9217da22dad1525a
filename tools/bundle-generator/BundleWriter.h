#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Writes firmware bundles: good ones for the simulated pumps and damaged ones that a reader must refuse.
namespace bundlegen {

struct ZipEntry
{
    QByteArray name; // stored as given (UTF-8)
    QByteArray data;
    bool deflate = true;
    // Damage, for bundles that must be refused:
    bool badCrc = false;      // the headers carry a CRC that does not match the data
    std::optional<quint32> crc; // the CRC the headers carry, when not the data's own
    qint64 declaredSize = -1; // uncompressed size written in the headers; -1 for the true one
    QByteArray password;      // non-empty: the entry is encrypted with it
};

// CRC-32 as zip headers carry it.
quint32 crcOf(const QByteArray& data);

// Writes the entries, in order, as a new zip archive at the path; false (with the reason) on failure.
bool writeZip(const QString& path, const QList<ZipEntry>& entries, QString* error = nullptr);

// One element of "images" in the descriptor. Numbers are written as the descriptor carries them:
// bank as a JSON number, base and target as strings.
struct ImageRef
{
    QString device;
    int bank = 0;
    QString base = QStringLiteral("0x08000000");
    QString target = QStringLiteral("0x08000000");
    QString fileName;
};

// "bundle.json" with a build block and the given images.
QByteArray descriptor(const QList<ImageRef>& images, const QString& version = QStringLiteral("1.18.0"));

// Bytes that depend on the device, bank and position, so a receiver can tell images and offsets apart.
QByteArray imageBytes(const QString& device, int bank, qsizetype size);

// The device string of each built-in simulator profile ("Varnel.BldcAnalog", ...), in profile order.
QStringList simulatorDevices();

// A valid bundle: one image per simulator profile (bank 0) and one for a pump the simulator is not.
QList<ZipEntry> simulatorBundle(qsizetype imageSize = 64 * 1024);

// Named variants of the simulator bundle; all but "valid" and "shared-entry" must be refused.
QStringList variantNames();
std::optional<QList<ZipEntry>> variant(const QString& name, qsizetype imageSize = 64 * 1024);

} // namespace bundlegen
