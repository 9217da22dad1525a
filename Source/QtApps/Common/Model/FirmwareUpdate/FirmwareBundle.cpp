/*
 * Turns a zip archive into an in-memory set of build details and flashable images. A load clears
 * the old result, checks that the path opens as a regular file, then has the reader fetch the JSON
 * descriptor and the entry behind each image it lists. Small helpers read single descriptor
 * members and fall back to an empty or zero value, so only structural faults, such as no build
 * object or an unreadable entry, fail the load. Fields are filled in place as parsing goes on, and
 * the caller wipes them again on failure, so a half-read bundle is not left behind.
 */
#include "FirmwareBundle.h"

#include "ArchiveReaderInterface.h"
#include "Logger/Logger.h"
#include "Model/Files/RegularFile.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <algorithm>
#include <cmath>
#include <optional>

namespace firmwareUpdate {

namespace {

const QString kDescriptorName = QStringLiteral("bundle.json");

// A missing member and one of another JSON type both give an empty string, so the caller cannot
// tell them apart.
QString stringMember(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    return value.isString() ? value.toString() : QString();
}

// Only a JSON true counts: the number 1 or the string "true" gives false.
bool boolMember(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    return value.isBool() && value.toBool();
}

// C-style unsigned number: 0x or 0X hexadecimal, a leading 0 octal, otherwise decimal. Digits only,
// no sign, no spaces; 32 bits at most.
std::optional<std::uint32_t> parseAddress(const QString& text)
{
    int base = 10;
    qsizetype start = 0;
    // A bare "0x" is too short for this branch; it is taken as octal below and refused at the 'x'.
    if (text.size() > 2 && text.at(0) == QLatin1Char('0')
        && (text.at(1) == QLatin1Char('x') || text.at(1) == QLatin1Char('X'))) {
        base = 16;
        start = 2;
    } else if (text.size() > 1 && text.at(0) == QLatin1Char('0')) {
        base = 8;
        start = 1;
    }
    // True only for empty text, since each prefix branch requires at least one character after its
    // prefix.
    if (start >= text.size()) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (qsizetype i = start; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        int digit = -1;
        if (c >= u'0' && c <= u'9') {
            digit = c - u'0';
        } else if (c >= u'a' && c <= u'f') {
            digit = c - u'a' + 10;
        } else if (c >= u'A' && c <= u'F') {
            digit = c - u'A' + 10;
        }
        // The base decides which digits count: "08" is refused because 8 is no octal digit, and
        // "1F" because F is no decimal one.
        if (digit < 0 || digit >= base) {
            return std::nullopt;
        }
        value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
        // Checked after each digit, so the value is within 32 bits before the next multiplication
        // and the 64-bit sum cannot wrap.
        if (value > 0xFFFFFFFFULL) {
            return std::nullopt;
        }
    }
    return static_cast<std::uint32_t>(value);
}

// Addresses must be JSON strings; a JSON number, a missing member and text that does not parse all
// give 0, the same as a written "0".
std::uint32_t addressMember(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    return value.isString() ? parseAddress(value.toString()).value_or(0) : 0;
}

// The bank as the descriptor gives it: 0 when missing or not an integral number; any other integral
// value is kept (as a double) so that one outside the byte range can be told apart.
double bankMember(const QJsonObject& object)
{
    const QJsonValue value = object.value(QStringLiteral("bank"));
    if (!value.isDouble()) {
        return 0;
    }
    const double bank = value.toDouble();
    // For example 2.5 gives 0, while 256 and -1 come back unchanged for the range check in
    // loadFrom.
    return std::isfinite(bank) && std::trunc(bank) == bank ? bank : 0;
}

} // namespace

FirmwareBundle::FirmwareBundle(common::ArchiveReaderInterface* reader)
    : mReader(reader)
{
}

bool FirmwareBundle::load(const QString& path)
{
    reset();
    // Looked at without waiting, for the reason only: the reader refuses such a file itself.
    QFile file;
    const files::RegularFile::Status status = files::RegularFile::openForReading(file, path);
    file.close();
    if (status != files::RegularFile::Status::Opened) {
        mFailure = status == files::RegularFile::Status::NotRegular ? Failure::NotRegular : Failure::Unreadable;
        logInfo(QStringLiteral("Firmware bundle not loaded, %1: %2")
                    .arg(mFailure == Failure::NotRegular ? QStringLiteral("not a regular file")
                                                         : QStringLiteral("could not be opened"),
                         path));
        return false;
    }
    if (mReader == nullptr || !loadFrom(path)) {
        // Drops what loadFrom had already stored. The failure is set afterwards because reset()
        // puts it back to None.
        reset();
        mFailure = Failure::Invalid;
        return false;
    }
    mLoaded = true;
    return true;
}

void FirmwareBundle::reset()
{
    mLoaded = false;
    mFailure = Failure::None;
    mInfo = InfoType();
}

bool FirmwareBundle::loadFrom(const QString& path)
{
    // The reader's open gives true on failure.
    if (mReader->open(path)) {
        return false;
    }
    QByteArray descriptor;
    if (mReader->readFile(kDescriptorName, kMaxDescriptorSize, descriptor) != common::ArchiveReadStatus::Ok) {
        return false;
    }
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(descriptor, &parseError);
    descriptor.clear();
    if (parseError.error != QJsonParseError::NoError || document.isNull()) {
        return false;
    }
    // A document whose root is an array gives an empty object here and fails at the build check.
    const QJsonObject root = document.object();

    const QJsonValue buildValue = root.value(QStringLiteral("build"));
    const QJsonObject build = buildValue.toObject();
    if (!buildValue.isObject() || build.isEmpty()) {
        return false;
    }
    // A time that is missing or does not parse leaves an invalid QDateTime and does not fail the
    // load.
    mInfo.time = QDateTime::fromString(stringMember(build, QStringLiteral("time")), Qt::ISODateWithMs);
    mInfo.version = stringMember(build, QStringLiteral("version"));
    mInfo.name = stringMember(build, QStringLiteral("name"));
    mInfo.commit = stringMember(build, QStringLiteral("commit"));
    mInfo.branch = stringMember(build, QStringLiteral("branch"));
    mInfo.tag = stringMember(build, QStringLiteral("tag"));
    mInfo.isRelease = boolMember(build, QStringLiteral("isRelease"));
    mInfo.fromBuildServer = boolMember(build, QStringLiteral("fromBuildServer"));

    // A missing or non-array "images" gives an empty array, so the bundle loads with no images.
    const QJsonArray images = root.value(QStringLiteral("images")).toArray();
    if (images.size() > kMaxImageCount) {
        return false;
    }
    // Entries are keyed by their case-folded name, as the reader finds them ignoring case: an entry
    // named by many images is read and counted once, and its bytes are shared.
    QHash<QString, QByteArray> entries;
    qint64 total = 0;
    mInfo.images.clear();
    for (const QJsonValue& element : images) {
        if (!element.isObject()) {
            return false;
        }
        const QJsonObject object = element.toObject();
        const QString fileName = stringMember(object, QStringLiteral("filename"));
        if (fileName.isEmpty()) {
            return false;
        }
        ImageType image;
        image.device = stringMember(object, QStringLiteral("device"));
        const double bank = bankMember(object);
        image.base = addressMember(object, QStringLiteral("base"));
        image.target = addressMember(object, QStringLiteral("target"));

        const QString key = fileName.toCaseFolded();
        auto found = entries.constFind(key);
        if (found == entries.constEnd()) {
            QByteArray data;
            // The limit shrinks as the total grows: after 120 MiB of images the next new entry may
            // hold 8 MiB, not 32.
            const qint64 limit = std::min(kMaxEntrySize, kMaxTotalImageSize - total);
            if (mReader->readFile(fileName, limit, data) != common::ArchiveReadStatus::Ok) {
                return false;
            }
            total += data.size();
            found = entries.insert(key, data);
        }
        // Banks travel as one byte: a wider value would flash some other bank.
        if (bank < 0 || bank > kMaxBank) {
            logWarning(QStringLiteral("Firmware image \"%1\" for %2 names bank %3, outside 0 to %4; it is left out.")
                           .arg(fileName, image.device, QString::number(bank, 'f', 0), QString::number(kMaxBank)));
            // Only this image is skipped. Its entry was read above, so it counts towards the
            // total, and an unreadable one fails the whole load whatever its bank.
            continue;
        }
        // The cast is exact: the value is integral and between 0 and kMaxBank here.
        image.bank = static_cast<int>(bank);
        image.data = found.value();
        mInfo.images.append(image);
    }
    return true;
}

} // namespace firmwareUpdate
