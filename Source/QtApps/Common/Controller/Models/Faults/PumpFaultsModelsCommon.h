#pragma once

#include <QList>
#include <QModelIndex>
#include <QPair>
#include <QString>

#include <cstdint>

#include "Definitions/PumpFaultType.h"

namespace models {
namespace faults {

// One fault kind as the lists show it.
struct FaultRow
{
    QString title; // always empty
    QString name;
    bool active = false;
};

// What both fault models share: the fault names and their seven rows. Row i stands
// for fault index i, and for the pump's fault kind i + 1.
class PumpFaultsModelsCommon {
public:
    // (title, name)
    using FaultName = QPair<QString, QString>;

    static constexpr int kFaultCount = int(kPumpFaultCount);

    // Translated on first use, in the language of that moment; any index outside 0 to 6
    // gives the "Unknown" pair.
    static const FaultName& PumpFaultNames(std::int64_t index);

protected:
    PumpFaultsModelsCommon() = default;
    ~PumpFaultsModelsCommon() = default;

    // The seven rows in index order, all inactive.
    static QList<FaultRow> inactiveRows();
    static bool isFaultIndex(std::uint64_t index) { return index < std::uint64_t(kFaultCount); }
    // The row a model index of a flat seven-row list points at, or -1.
    static int rowOf(const QModelIndex& index);
};

} // namespace faults
} // namespace models
