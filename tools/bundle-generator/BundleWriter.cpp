/*
 * Builds firmware bundles as zip files: a bundle.json descriptor followed by the images it lists.
 * The simulator's devices become a list of image references, from which the descriptor and the
 * entries are made separately. A variant starts from that matching pair and usually changes one
 * side only, or sets a field on an entry that makes its zip headers disagree with its data.
 * writeZip then turns the entries into a file and obeys those fields. Image bytes, times and build
 * data are fixed, so tests can rely on known content.
 */
#include "BundleWriter.h"

#include "Core/Communication/ProductType.h"
#include "PumpProfiles.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <minizip/zip.h>
#include <zlib.h>

#include <algorithm>

namespace bundlegen {

namespace {

// 32 MiB, or 33554432 bytes. The oversized-entry variant goes one byte past it, and over-total
// uses images of exactly this size.
constexpr qsizetype kEntryLimit = 32 * 1024 * 1024;

// Raw deflate (no zlib header), as a zip entry holds it.
std::optional<QByteArray> rawDeflate(const QByteArray& data)
{
    // Zeroed because deflateInit2 reads the allocator fields, where null selects zlib's defaults.
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        return std::nullopt;
    }
    // deflateBound gives the worst-case size for these settings, so it must follow deflateInit2.
    // With that much room a single deflate call can finish, and any result other than Z_STREAM_END
    // counts as failure.
    QByteArray out(static_cast<qsizetype>(deflateBound(&stream, static_cast<uLong>(data.size()))), Qt::Uninitialized);
    // zlib declares its input pointer non-const by default but does not write through it.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int rc = deflate(&stream, Z_FINISH);
    const auto produced = static_cast<qsizetype>(stream.total_out);
    deflateEnd(&stream);
    if (rc != Z_STREAM_END) {
        return std::nullopt;
    }
    out.truncate(produced);
    return out;
}

// Returns false whatever happens, so a caller can record the reason and return in one statement. A
// null error pointer drops the reason.
bool fail(QString* error, const QString& reason)
{
    if (error != nullptr) {
        *error = reason;
    }
    return false;
}

ZipEntry entry(const QString& name, const QByteArray& data)
{
    ZipEntry result;
    result.name = name.toUtf8();
    result.data = data;
    return result;
}

// The lower-case result matters to variant(), which upper-cases it to get a name that differs only
// in case.
QString imageFileName(const QString& device)
{
    return device.toLower() + QStringLiteral(".bin");
}

// One image in bank 0 for each simulator device, then one more in bank 1. The list is therefore
// never empty, which variant() depends on.
QList<ImageRef> simulatorImages()
{
    QList<ImageRef> images;
    for (const QString& device : simulatorDevices()) {
        images.append(ImageRef{device, 0, QStringLiteral("0x08000000"), QStringLiteral("0x08004000"),
                               imageFileName(device)});
    }
    // A pump the simulator never is, so a bundle always has an image that does not fit.
    const QString other = communication::productTypeName(1) + QLatin1Char('.')
        + QString::fromLatin1(communication::controlTypeName(10));
    images.append(ImageRef{other, 1, QStringLiteral("0x08000000"), QStringLiteral("0x08004000"), imageFileName(other)});
    return images;
}

// Puts bundle.json at index 0 and the first image at index 1, and variant() relies on both
// positions. Images that share a file name get one entry, holding the bytes of the first of them;
// the comparison is case-sensitive.
QList<ZipEntry> bundleOf(const QList<ImageRef>& images, qsizetype imageSize)
{
    QList<ZipEntry> entries{entry(QStringLiteral("bundle.json"), descriptor(images))};
    for (const ImageRef& image : images) {
        const QByteArray name = image.fileName.toUtf8();
        const bool written = std::any_of(entries.cbegin(), entries.cend(),
                                         [&name](const ZipEntry& e) { return e.name == name; });
        if (!written) {
            entries.append(entry(image.fileName, imageBytes(image.device, image.bank, imageSize)));
        }
    }
    return entries;
}

} // namespace

quint32 crcOf(const QByteArray& data)
{
    // With a null buffer crc32 returns the starting value for a new checksum.
    const uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes at most 4 GiB per call; entries here are far smaller.
    return static_cast<quint32>(
        crc32(crc, reinterpret_cast<const Bytef*>(data.constData()), static_cast<uInt>(data.size())));
}

// Writes entries in list order and stops at the first failure. A false return can leave an
// incomplete file at the path.
bool writeZip(const QString& path, const QList<ZipEntry>& entries, QString* error)
{
    QFile::remove(path);
    zipFile zip = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    if (zip == nullptr) {
        return fail(error, QStringLiteral("cannot create %1").arg(path));
    }
    bool ok = true;
    for (const ZipEntry& e : entries) {
        zip_fileinfo info{};
        // A fixed date keeps the time of writing out of the headers. Months count from 0, so this
        // is 1 January 2024.
        info.tmz_date.tm_year = 2024;
        info.tmz_date.tm_mon = 0;
        info.tmz_date.tm_mday = 1;
        const int method = e.deflate ? Z_DEFLATED : 0;
        const int level = e.deflate ? Z_DEFAULT_COMPRESSION : 0;
        // Taken over the uncompressed data, as the zip format requires, unless the entry brings
        // its own value.
        const uLong crc = e.crc.value_or(crcOf(e.data));
        // On this path minizip works out size and checksum itself, so declaredSize and badCrc have
        // no effect. The CRC passed in only feeds the encryption header, which is written before
        // the data.
        if (!e.password.isEmpty()) {
            // Encrypted entries go through the library's own compression and encryption.
            ok = zipOpenNewFileInZip3_64(zip, e.name.constData(), &info, nullptr, 0, nullptr, 0, nullptr, method,
                                         level, 0, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY, e.password.constData(), crc, 0)
                    == ZIP_OK
                && zipWriteInFileInZip(zip, e.data.constData(), static_cast<unsigned>(e.data.size())) == ZIP_OK
                && zipCloseFileInZip(zip) == ZIP_OK;
        } else {
            // Raw writes let the headers say what we choose about size and CRC.
            const std::optional<QByteArray> payload = e.deflate ? rawDeflate(e.data) : e.data;
            // A negative declaredSize means the true size. For 1000 bytes of data, -1 declares
            // 1000 and 1001 declares 1001.
            const ZPOS64_T declared = e.declaredSize >= 0 ? static_cast<ZPOS64_T>(e.declaredSize)
                                                          : static_cast<ZPOS64_T>(e.data.size());
            // The has_value test comes first so that a failed deflate never reaches the
            // dereference below. The raw flag, 1, makes minizip store the payload untouched and
            // take size and CRC from the closing call. XOR with a non-zero constant changes any
            // CRC, so badCrc cannot match by chance.
            ok = payload.has_value()
                && zipOpenNewFileInZip2_64(zip, e.name.constData(), &info, nullptr, 0, nullptr, 0, nullptr, method,
                                           level, 1, 0)
                    == ZIP_OK
                && zipWriteInFileInZip(zip, payload->constData(), static_cast<unsigned>(payload->size())) == ZIP_OK
                && zipCloseFileInZipRaw64(zip, declared, e.badCrc ? crc ^ 0x5A5A5A5AUL : crc) == ZIP_OK;
        }
        if (!ok) {
            break;
        }
    }
    // zipClose stands first so that it also runs after a failed entry; with the operands swapped,
    // the || would skip it and leave the archive open.
    if (zipClose(zip, nullptr) != ZIP_OK || !ok) {
        return fail(error, QStringLiteral("cannot write %1").arg(path));
    }
    return true;
}

// Lists the images exactly as given, repeats included, and does not check that a matching entry
// exists. Only the version and the tag, which is the version after a "v", vary in the build part.
QByteArray descriptor(const QList<ImageRef>& images, const QString& version)
{
    QJsonArray array;
    for (const ImageRef& image : images) {
        array.append(QJsonObject{{QStringLiteral("device"), image.device},
                                 {QStringLiteral("bank"), image.bank},
                                 {QStringLiteral("base"), image.base},
                                 {QStringLiteral("target"), image.target},
                                 {QStringLiteral("filename"), image.fileName}});
    }
    const QJsonObject build{{QStringLiteral("time"), QStringLiteral("2024-05-17T09:30:00Z")},
                            {QStringLiteral("version"), version},
                            {QStringLiteral("name"), QStringLiteral("Simulator firmware")},
                            {QStringLiteral("commit"), QStringLiteral("0123456789abcdef")},
                            {QStringLiteral("branch"), QStringLiteral("main")},
                            {QStringLiteral("tag"), QStringLiteral("v") + version},
                            {QStringLiteral("isRelease"), true},
                            {QStringLiteral("fromBuildServer"), false}};
    return QJsonDocument(QJsonObject{{QStringLiteral("build"), build}, {QStringLiteral("images"), array}})
        .toJson(QJsonDocument::Indented);
}

// The seed is device/bank, so the same image in another bank gets different bytes. Each SHA-256
// block adds 32 bytes and the last is cut to fit: size 100 takes three whole blocks and 4 bytes of
// a fourth. Size 0 gives an empty array.
QByteArray imageBytes(const QString& device, int bank, qsizetype size)
{
    // A hash chain: cheap, deterministic and without long repeats.
    QByteArray out;
    out.reserve(size);
    QByteArray block = (device + QLatin1Char('/') + QString::number(bank)).toUtf8();
    while (out.size() < size) {
        // Hashed before appending, so the readable seed itself does not enter the image.
        block = QCryptographicHash::hash(block, QCryptographicHash::Sha256);
        out.append(block.left(size - out.size()));
    }
    return out;
}

// Names each device as product type, dot, control type. Profile names that cannot be looked up are
// skipped.
QStringList simulatorDevices()
{
    QStringList devices;
    for (const QString& name : sim::PumpProfile::names()) {
        const std::optional<sim::PumpProfile> profile = sim::PumpProfile::named(name);
        if (profile) {
            devices.append(communication::productTypeName(profile->productType) + QLatin1Char('.')
                           + QString::fromLatin1(communication::controlTypeName(profile->pumpType)));
        }
    }
    return devices;
}

QList<ZipEntry> simulatorBundle(qsizetype imageSize)
{
    return bundleOf(simulatorImages(), imageSize);
}

// Kept by hand in step with the comparisons in variant(): a name listed here without a branch
// there would yield nullopt.
QStringList variantNames()
{
    return {QStringLiteral("valid"),           QStringLiteral("shared-entry"),    QStringLiteral("bank-out-of-range"),
            QStringLiteral("no-descriptor"),   QStringLiteral("bad-json"),        QStringLiteral("empty-build"),
            QStringLiteral("missing-entry"),   QStringLiteral("empty-filename"),  QStringLiteral("oversized-entry"),
            QStringLiteral("over-total"),      QStringLiteral("too-many-images"), QStringLiteral("bad-crc"),
            QStringLiteral("short-entry"),     QStringLiteral("long-entry"),      QStringLiteral("case-clash"),
            QStringLiteral("encrypted")};
}

// Returns the entries for one named variant, or nullopt for an unknown name. Changing the images
// list alone has no effect on the result; a branch must also rebuild the descriptor, because
// entries was made from the earlier list.
std::optional<QList<ZipEntry>> variant(const QString& name, qsizetype imageSize)
{
    QList<ImageRef> images = simulatorImages();
    QList<ZipEntry> entries = bundleOf(images, imageSize);
    // Refers into the list, so it must not be used after an operation that adds or removes
    // entries. Index 1 exists because simulatorImages() returns at least one image.
    ZipEntry& firstImage = entries[1];

    if (name == QLatin1String("valid")) {
        return entries;
    }
    if (name == QLatin1String("shared-entry")) {
        // Every element names the first image's entry: 64 images, one read.
        QList<ImageRef> shared;
        for (int i = 0; i < 64; ++i) {
            ImageRef image = images.first();
            // Even elements keep the lower-case name and odd ones use upper case, while the zip
            // holds only the lower-case entry. Finding it for all 64 takes a lookup that ignores
            // case.
            image.fileName = i % 2 == 0 ? image.fileName : image.fileName.toUpper();
            shared.append(image);
        }
        return QList<ZipEntry>{entry(QStringLiteral("bundle.json"), descriptor(shared)), firstImage};
    }
    if (name == QLatin1String("bank-out-of-range")) {
        ImageRef wide = images.first();
        // 256 is one more than eight bits can hold. The copy keeps the first image's file name, so
        // no further zip entry is needed.
        wide.bank = 256;
        images.append(wide);
        entries.first().data = descriptor(images);
        return entries;
    }
    if (name == QLatin1String("no-descriptor")) {
        entries.removeFirst();
        return entries;
    }
    if (name == QLatin1String("bad-json")) {
        // Indented JSON ends with a closing brace and a newline; cutting both leaves the outer
        // object open.
        entries.first().data.chop(2);
        return entries;
    }
    if (name == QLatin1String("empty-build")) {
        // Still well-formed JSON; the image entries stay in the zip although nothing lists them.
        entries.first().data = R"({"build": {}, "images": []})";
        return entries;
    }
    if (name == QLatin1String("missing-entry")) {
        // The descriptor is left alone and still names the removed image.
        entries.removeLast();
        return entries;
    }
    if (name == QLatin1String("empty-filename")) {
        // Only the descriptor loses the name; the image's bytes remain in the zip under the old
        // one.
        images.last().fileName.clear();
        entries.first().data = descriptor(images);
        return entries;
    }
    if (name == QLatin1String("oversized-entry")) {
        firstImage.data = QByteArray(kEntryLimit + 1, '\0');
        return entries;
    }
    if (name == QLatin1String("over-total")) {
        // Five distinct images of the largest size: each is fine, together they are too much.
        QList<ImageRef> big;
        // The empty first entry holds the place of bundle.json, whose content is known only once
        // the loop has filled the image list.
        QList<ZipEntry> bigEntries{ZipEntry{}};
        for (int i = 0; i < 5; ++i) {
            ImageRef image = images.first();
            image.bank = i;
            image.fileName = QStringLiteral("big%1.bin").arg(i);
            big.append(image);
            QByteArray data(kEntryLimit, '\0');
            // A different first byte keeps the five images from being identical.
            data[0] = char(i);
            bigEntries.append(entry(image.fileName, data));
        }
        bigEntries.first() = entry(QStringLiteral("bundle.json"), descriptor(big));
        return bigEntries;
    }
    if (name == QLatin1String("too-many-images")) {
        // Ends at 65 images, one more than the shared-entry variant lists. The repeats point at
        // the first image's entry, so the zip itself does not grow.
        while (images.size() <= 64) {
            images.append(images.first());
        }
        entries.first().data = descriptor(images);
        return entries;
    }
    if (name == QLatin1String("bad-crc")) {
        // The data stays intact; writeZip alters only the checksum it records.
        firstImage.badCrc = true;
        return entries;
    }
    if (name == QLatin1String("short-entry")) {
        // The header promises one byte more than the data holds, for example 1001 for 1000.
        firstImage.declaredSize = firstImage.data.size() + 1;
        return entries;
    }
    if (name == QLatin1String("long-entry")) {
        // One byte fewer than the data holds. It needs an imageSize of at least 1: with 0 the
        // result is -1, which writeZip takes as the true size.
        firstImage.declaredSize = firstImage.data.size() - 1;
        return entries;
    }
    if (name == QLatin1String("case-clash")) {
        // Copied before the append, which may move the list's storage and leave firstImage
        // dangling.
        ZipEntry twin = firstImage;
        twin.name = twin.name.toUpper();
        // Different bytes from the original, so a reader's choice between the two entries can be
        // told from the content.
        twin.data = imageBytes(QStringLiteral("twin"), 0, imageSize);
        entries.append(twin);
        return entries;
    }
    if (name == QLatin1String("encrypted")) {
        // A non-empty password is what sends the entry down writeZip's encrypted path; the other
        // entries stay plain.
        firstImage.password = "secret";
        return entries;
    }
    return std::nullopt;
}

} // namespace bundlegen
