/*
 * Filters the fault rows by their active flag and passes on the source's overall flag, relaying
 * its change signal so that bindings to the filter update too.
 */
#include "PumpFaultsSortFilterProxyModel.h"

#include "Controller/Models/Faults/PumpFaultsModel.h"

namespace models {
namespace faults {

PumpFaultsSortFilterProxyModel::PumpFaultsSortFilterProxyModel(PumpFaultsModel* source, QObject* parent)
    : QSortFilterProxyModel(parent)
    , mSource(source)
{
    setSourceModel(source);
    setFilterRole(PumpFaultsModel::ActiveRole);
    setFilterCaseSensitivity(Qt::CaseInsensitive);
    connect(source, &PumpFaultsModel::faultActiveChanged, this,
            &PumpFaultsSortFilterProxyModel::listenForFaultActiveChanged);
}

bool PumpFaultsSortFilterProxyModel::faultActive() const
{
    // The QPointer turns null when the source is deleted, which the first test catches.
    return mSource && mSource->faultActive();
}

void PumpFaultsSortFilterProxyModel::listenForFaultActiveChanged()
{
    emit faultActiveChanged();
}

} // namespace faults
} // namespace models
