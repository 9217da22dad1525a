#include "PumpSimulatedFaultsModel.h"

#include <QMetaObject>

#include <cmath>

#include "Logger/Logger.h"
#include "Model/PumpValues/PumpValues.h"

namespace models {
namespace faults {

using communication::PumpFaults;

PumpSimulatedFaultsModel::PumpSimulatedFaultsModel(communication::PumpValues* values, QObject* parent)
    : QAbstractListModel(parent)
    , mRows(inactiveRows())
    , mValues(values)
{
    connect(mValues->pumpFaults(), &PumpFaults::setFaultAck, this, &PumpSimulatedFaultsModel::onSetFaultAck);
    connect(mValues->pumpFaults(), &PumpFaults::faultsChanged, this, &PumpSimulatedFaultsModel::updateFaults);
}

int PumpSimulatedFaultsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kFaultCount;
}

QVariant PumpSimulatedFaultsModel::data(const QModelIndex& index, int role) const
{
    const int row = rowOf(index);
    if (row < 0)
        return {};
    switch (role) {
    case NameRole:
        return mRows.at(row).name;
    case ActiveRole:
        return mRows.at(row).active;
    case TitleRole:
        return mRows.at(row).title;
    default:
        return {};
    }
}

QHash<int, QByteArray> PumpSimulatedFaultsModel::roleNames() const
{
    static const QHash<int, QByteArray> names{
        {NameRole, QByteArrayLiteral("name")},
        {ActiveRole, QByteArrayLiteral("active")},
        {TitleRole, QByteArrayLiteral("title")},
    };
    return names;
}

void PumpSimulatedFaultsModel::enableFault(double index)
{
    // Taken as QML has it: an unsigned parameter would wrap -1, or 2^32 + 1 to 1. Kind
    // index + 1 would name no fault, or wrap to "no fault" at the top of the range.
    if (!(index >= 0 && index < double(kFaultCount) && std::trunc(index) == index)) {
        logWarning(QStringLiteral("enableFault: no fault at index %1").arg(QString::number(index, 'g', 17)));
        return;
    }
    const auto type = PumpFaultType(int(index) + 1);
    QMetaObject::invokeMethod(
        mValues->pumpFaults(), [this, type] { mValues->pumpFaults()->set(type); }, Qt::AutoConnection);
}

void PumpSimulatedFaultsModel::onSetFaultAck(PumpFaultType type)
{
    if (!IsValidPumpFaultType(type))
        return;
    // Reported even when the row was active already: the pump took the simulation again.
    setRowActive(int(type) - 1, true);
}

// A new connection changes nothing: only a confirmed simulation marks a row.
void PumpSimulatedFaultsModel::forgetPump()
{
    resetRows();
}

void PumpSimulatedFaultsModel::updateFaults(QList<communication::PumpFaults::FaultStatus> faultList)
{
    // Only clears: a fault the pump reports active is not necessarily one it simulates.
    for (const PumpFaults::FaultStatus& fault : faultList) {
        if (fault.active || !isFaultIndex(fault.faultIndex))
            continue;
        const int row = int(fault.faultIndex);
        if (mRows.at(row).active)
            setRowActive(row, false);
    }
}

// The rows are replaced in place: the count stays seven, so views hear only of data.
void PumpSimulatedFaultsModel::resetRows()
{
    mRows = inactiveRows();
    emit dataChanged(index(0), index(kFaultCount - 1));
}

void PumpSimulatedFaultsModel::setRowActive(int row, bool active)
{
    mRows[row].active = active;
    emit dataChanged(index(row), index(row));
}

} // namespace faults
} // namespace models
