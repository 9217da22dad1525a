/*
 * Lists the torque currents the pump reports, a value's position in the answer being its torque
 * index. getTorqueTargets() only sends the request; updateTorqueTargets() builds the rows when the
 * response signal arrives, and forgetPump() calls it with an empty list to clear them.
 */
#include "PumpTorqueTargetsModel.h"

#include <QMetaObject>

#include "Model/PumpValues/PumpValues.h"

namespace models {
namespace torque {

PumpTorqueTargetsModel::PumpTorqueTargetsModel(communication::PumpValues* values, QObject* parent)
    : QAbstractListModel(parent)
    , mTorqueTargets(values->pumpTorqueTargets())
{
    connect(mTorqueTargets, &communication::PumpTorqueTargets::getTorqueTargetsResponse, this,
            &PumpTorqueTargetsModel::updateTorqueTargets);
}

int PumpTorqueTargetsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(mRows.size());
}

QVariant PumpTorqueTargetsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.parent().isValid() || index.column() != 0 || index.row() < 0
        || index.row() >= mRows.size())
        return {};

    const TorqueTargetRow& row = mRows.at(index.row());
    switch (role) {
    case IndexRole:
        return row.index;
    case TargetRole:
        return row.target;
    case TextRole:
        return row.text;
    default:
        return {};
    }
}

QHash<int, QByteArray> PumpTorqueTargetsModel::roleNames() const
{
    return {{IndexRole, QByteArrayLiteral("index")},
            {TargetRole, QByteArrayLiteral("target")},
            {TextRole, QByteArrayLiteral("text")}};
}

void PumpTorqueTargetsModel::getTorqueTargets()
{
    // Queued when the value object lives in another thread, so the request may go out after this
    // returns.
    QMetaObject::invokeMethod(mTorqueTargets, &communication::PumpTorqueTargets::getTorqueTargets,
                              Qt::AutoConnection);
}

void PumpTorqueTargetsModel::forgetPump()
{
    updateTorqueTargets({});
}

void PumpTorqueTargetsModel::updateTorqueTargets(QList<float> targetsA)
{
    // Old rows go before new ones come, so the two lists may differ in length; the check avoids
    // announcing a last row of -1.
    if (!mRows.isEmpty()) {
        beginRemoveRows(QModelIndex(), 0, int(mRows.size()) - 1);
        mRows.clear();
        endRemoveRows();
    }
    if (targetsA.isEmpty())
        return;

    beginInsertRows(QModelIndex(), 0, int(targetsA.size()) - 1);
    mRows.reserve(targetsA.size());
    for (int i = 0; i < targetsA.size(); ++i) {
        const float amperes = targetsA.at(i);
        // Six significant digits hide the float's rounding: 0.7 widens to about 0.69999999, yet
        // index 2 reads "2 (0.7A)".
        mRows.append({i, amperes,
                      QStringLiteral("%1 (%2A)").arg(i).arg(double(amperes), 0, 'g', 6)});
    }
    endInsertRows();
}

} // namespace torque
} // namespace models
