/*
 * Shows the pump's fault reports as a list of fixed rows, each with a name and a live active flag.
 * Fault lists from PumpFaults arrive in updateFaults, which flips the rows they name and works out
 * the overall flag; forgetPump sets everything back to inactive. Rows are neither added nor
 * removed after construction, so views hear of dataChanged alone.
 */
#include "PumpFaultsModel.h"

#include "Model/PumpValues/PumpValues.h"

namespace models {
namespace faults {

PumpFaultsModel::PumpFaultsModel(communication::PumpValues* values, QObject* parent)
    : QAbstractListModel(parent)
    , mRows(inactiveRows())
{
    connect(values->pumpFaults(), &communication::PumpFaults::faultsChanged, this, &PumpFaultsModel::updateFaults);
}

int PumpFaultsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kFaultCount;
}

QVariant PumpFaultsModel::data(const QModelIndex& index, int role) const
{
    const int row = rowOf(index);
    if (row < 0)
        return {};
    switch (role) {
    case NameRole:
        return mRows.at(row).name;
    case ActiveRole:
        return mRows.at(row).active;
    default:
        return {};
    }
}

QHash<int, QByteArray> PumpFaultsModel::roleNames() const
{
    static const QHash<int, QByteArray> names{
        {NameRole, QByteArrayLiteral("name")},
        {ActiveRole, QByteArrayLiteral("active")},
    };
    return names;
}

void PumpFaultsModel::forgetPump()
{
    mRows = inactiveRows();
    mFaultActive = false;
    emit dataChanged(index(0), index(kFaultCount - 1));
    emit faultActiveChanged();
}

void PumpFaultsModel::updateFaults(QList<communication::PumpFaults::FaultStatus> faultList)
{
    // Worked out afresh from each list rather than carried over from the last one.
    bool anyActive = false;
    for (const communication::PumpFaults::FaultStatus& fault : faultList) {
        // An index with no row of its own neither changes a row nor counts as active.
        if (!isFaultIndex(fault.faultIndex))
            continue;
        const int row = int(fault.faultIndex);
        if (mRows.at(row).active != fault.active) {
            mRows[row].active = fault.active;
            emit dataChanged(index(row), index(row));
        }
        anyActive = anyActive || fault.active;
    }
    mFaultActive = anyActive;
    // Sent last, so a listener that reads faultActive or the rows finds the new state.
    emit faultActiveChanged();
}

} // namespace faults
} // namespace models
