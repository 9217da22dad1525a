/*
 * Supplies the fault names and the row handling for the fault models. A model fills its rows from
 * inactiveRows, which copies the texts out of PumpFaultNames, and checks view indexes with rowOf.
 * Since the texts are fixed at the first call, a translator must be installed before the first
 * model is built.
 */
#include "PumpFaultsModelsCommon.h"

#include <QCoreApplication>

#include <array>

namespace models {
namespace faults {

const PumpFaultsModelsCommon::FaultName& PumpFaultsModelsCommon::PumpFaultNames(std::int64_t index)
{
    // The texts stay literal here so that the translation tools find them.
    static const std::array<FaultName, kPumpFaultCount> names{
        FaultName{QString(), QCoreApplication::translate("PumpFaultsModel", "Overvoltage")},
        FaultName{QString(), QCoreApplication::translate("PumpFaultsModel", "Undervoltage")},
        FaultName{QString(), QCoreApplication::translate("PumpFaultsModel", "Overcurrent")},
        FaultName{QString(), QCoreApplication::translate("PumpFaultsModel", "Software")},
        FaultName{QString(), QCoreApplication::translate("PumpFaultsModel", "Stall")},
        FaultName{QString(), QCoreApplication::translate("PumpFaultsModel", "Over temperature")},
        FaultName{QString(), QCoreApplication::translate("PumpFaultsModel", "Hardware")},
    };
    //: A fault of a kind this application does not know: agrees with the word for a fault.
    static const FaultName unknown{QString(), QCoreApplication::translate("PumpFaultsModel", "Unknown")};

    // The sign is tested before the cast to std::size_t, where -1 would become a huge index.
    if (index < 0 || index >= std::int64_t(names.size()))
        return unknown;
    return names[std::size_t(index)];
}

QList<FaultRow> PumpFaultsModelsCommon::inactiveRows()
{
    QList<FaultRow> rows;
    rows.reserve(kFaultCount);
    for (int index = 0; index < kFaultCount; ++index) {
        const FaultName& name = PumpFaultNames(index);
        rows.append(FaultRow{name.first, name.second, false});
    }
    return rows;
}

int PumpFaultsModelsCommon::rowOf(const QModelIndex& index)
{
    // An invalid index, a child, another column or a row such as 7 gives -1, which data() answers
    // with an empty QVariant.
    if (!index.isValid() || index.parent().isValid() || index.column() != 0 || index.row() < 0
        || index.row() >= kFaultCount)
        return -1;
    return index.row();
}

} // namespace faults
} // namespace models
