#pragma once

// Shared by the firmware tests: bundles written to disk and a simulated pump with its
// firmware loader, found by a real session over a pseudo-terminal.

#include <QtTest>

#include <QTemporaryDir>

#include <utility>

#include "BundleWriter.h"
#include "Core/Communication/ProductType.h"
#include "FirmwareSim.h"
#include "Protocol/ProtocolMessage.h"
#include "PumpDevice.h"
#include "PumpProfiles.h"
#include "SimulatedPump.h"

namespace firmwaretest {

namespace bp = baltrin::protocol;
namespace msg = baltrin::protocol::message;

// The device string of the simulated analogue pump, which its images must carry.
inline QString analogueDevice()
{
    const sim::PumpProfile profile = sim::PumpProfile::analoguePump();
    return communication::productTypeName(profile.productType) + QLatin1Char('.')
        + QString::fromLatin1(communication::controlTypeName(profile.pumpType));
}

// A pump the simulator never is.
inline QString otherDevice()
{
    return communication::productTypeName(1) + QStringLiteral(".StepperFocNetwork");
}

struct Image {
    QString device;
    int bank;
    QByteArray data;
};

// Writes a bundle with these images into the directory; returns its path.
inline QString writeBundle(const QTemporaryDir& dir, const QString& name, const QList<Image>& images)
{
    QList<bundlegen::ImageRef> refs;
    QList<bundlegen::ZipEntry> entries;
    for (int i = 0; i < images.size(); ++i) {
        const QString fileName = QStringLiteral("image%1.bin").arg(i);
        refs.append(bundlegen::ImageRef{images[i].device, images[i].bank, QStringLiteral("0x08000000"),
                                        QStringLiteral("0x08004000"), fileName});
        bundlegen::ZipEntry entry;
        entry.name = fileName.toUtf8();
        entry.data = images[i].data;
        entries.append(entry);
    }
    bundlegen::ZipEntry descriptor;
    descriptor.name = "bundle.json";
    descriptor.data = bundlegen::descriptor(refs);
    entries.prepend(descriptor);
    const QString path = dir.filePath(name);
    QString error;
    if (!bundlegen::writeZip(path, entries, &error)) {
        qWarning("%s", qPrintable(error));
    }
    return path;
}

// The simulated analogue pump behind a pty, in a thread of its own, recording (in the test's
// thread) what reaches its loader and its resets.
struct Pump {
    Pump()
    {
        pump.runInOwnThread();
        ok = pump.open({}, &error);
        pump.device().setProfile(sim::PumpProfile::analoguePump());
        loader = sim::FirmwareSim::install(pump.device());
        loader->setStepMs(2);
        loader->setRebootMs(0);
        QObject::connect(&pump.device(), &sim::PumpDevice::requestReceived, &here, [this](const sim::Request& r) {
            if (r.object == 1 && r.instance == 1 && r.operation == bp::Reset) {
                ++resets;
            }
            if (r.object == 1 && r.instance == 3 && r.attribute == 0) {
                control << (r.operation == bp::Start ? QStringLiteral("start") : QStringLiteral("stop"));
            }
        });
        QObject::connect(&pump.device(), &sim::PumpDevice::updateAnswered, &here,
                         [this](const sim::Address& address, quint8 status) {
                             if (address == sim::FirmwareSim::address(sim::FirmwareSim::kData)) {
                                 dataAnswers << status;
                             }
                         });
    }

    // A message of the pump's own to the loader's attribute, as if it came from the loader.
    bool send(quint8 attribute, quint8 operation, const QByteArray& payload)
    {
        return pump.device().sendRequest(sim::FirmwareSim::address(attribute), operation, payload);
    }
    bool report(quint8 stage, quint8 progress)
    {
        QByteArray payload;
        payload.append(char(stage));
        payload.append(char(progress));
        return send(sim::FirmwareSim::kStatus, bp::Update, payload);
    }

    QObject here; // the recording's context: the test's thread
    sim::SimulatedPump pump;
    sim::FirmwareSim* loader = nullptr;
    int resets = 0;
    QStringList control; // "start" / "stop", as the loader received them
    QList<quint8> dataAnswers; // statuses of the answers to requests sent with send()
    bool ok = false;
    QString error;
};

// u8 bank, u32 offset, u16 size, little-endian: a data request of the pump's.
inline QByteArray dataRequest(quint8 bank, quint32 offset, quint16 size)
{
    QByteArray payload;
    payload.append(char(bank));
    for (int i = 0; i < 4; ++i) {
        payload.append(char((offset >> (8 * i)) & 0xFF));
    }
    payload.append(char(size & 0xFF));
    payload.append(char(size >> 8));
    return payload;
}

// Bytes that differ by position, so a misplaced piece shows.
inline QByteArray imageData(int size, int seed = 0)
{
    return bundlegen::imageBytes(QStringLiteral("test%1").arg(seed), seed, size);
}

} // namespace firmwaretest
