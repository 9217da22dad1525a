#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>

#include <cstdint>

namespace common {
class ArchiveReaderInterface;
}

namespace firmwareUpdate {

// A firmware bundle file read into memory: a zip archive with the descriptor "bundle.json" and one
// entry per image. A load is all or nothing; failure() says whether the file could not be opened,
// was no regular file or did not hold a bundle.
class FirmwareBundle
{
public:
    // Why the last load failed.
    enum class Failure {
        None,       // it loaded, or nothing was loaded yet
        Unreadable, // missing, unreadable, or a folder
        NotRegular, // a named pipe, a device or a socket
        Invalid,    // a file that holds no valid bundle
    };

    struct ImageType
    {
        QString device; // product identifier "." control-type name, e.g. "Varnel.StepperAnalog"
        int bank = 0;
        std::uint32_t base = 0;
        std::uint32_t target = 0;
        QByteArray data; // the whole uncompressed entry

        friend bool operator==(const ImageType& a, const ImageType& b)
        {
            return a.device == b.device && a.bank == b.bank && a.base == b.base && a.target == b.target
                && a.data == b.data;
        }
        friend bool operator!=(const ImageType& a, const ImageType& b) { return !(a == b); }
    };

    struct InfoType
    {
        QDateTime time;
        QString version;
        QString name;
        bool isRelease = false;
        bool fromBuildServer = false;
        QString commit;
        QString branch;
        QString tag;
        QList<ImageType> images; // in descriptor order

        friend bool operator==(const InfoType& a, const InfoType& b)
        {
            return a.time == b.time && a.version == b.version && a.name == b.name && a.isRelease == b.isRelease
                && a.fromBuildServer == b.fromBuildServer && a.commit == b.commit && a.branch == b.branch
                && a.tag == b.tag && a.images == b.images;
        }
        friend bool operator!=(const InfoType& a, const InfoType& b) { return !(a == b); }
    };

    // Bounds on what one bundle may hold in memory. Entries named more than once are read once and
    // counted once towards the total.
    static constexpr qint64 kMaxEntrySize = 32 * 1024 * 1024;   // one image, inclusive
    // The descriptor is a few KB; parsed JSON takes many times its text, and text of tiny values
    // compresses a thousandfold, so it gets a cap of its own far below an image's.
    static constexpr qint64 kMaxDescriptorSize = 1024 * 1024;   // inclusive
    static constexpr qint64 kMaxTotalImageSize = 128 * 1024 * 1024;
    static constexpr int kMaxImageCount = 64;                    // elements of "images"
    static constexpr int kMaxBank = 255;                         // banks travel as one byte

    // The reader is not owned and must outlive the bundle.
    explicit FirmwareBundle(common::ArchiveReaderInterface* reader);

    // Replaces whatever was loaded; on false the bundle is empty and not loaded, and failure() says
    // why. The archive stays open until the reader's next open.
    bool load(const QString& path);
    void reset();

    const InfoType& info() const { return mInfo; }
    bool isLoaded() const { return mLoaded; }
    Failure failure() const { return mFailure; }

private:
    bool loadFrom(const QString& path);

    common::ArchiveReaderInterface* mReader = nullptr;
    bool mLoaded = false;
    Failure mFailure = Failure::None;
    InfoType mInfo;
};

} // namespace firmwareUpdate

Q_DECLARE_METATYPE(firmwareUpdate::FirmwareBundle::ImageType)
Q_DECLARE_METATYPE(firmwareUpdate::FirmwareBundle::InfoType)
Q_DECLARE_METATYPE(firmwareUpdate::FirmwareBundle::Failure)
