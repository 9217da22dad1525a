#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QString>
#include "Controller/PumpBound.h"

namespace communication {
class PumpTorqueTargets;
class PumpValues;
} // namespace communication

namespace models {
namespace torque {

// One torque index of the stepper motor and the current it stands for.
struct TorqueTargetRow
{
    int index = 0;       // the torque index, equal to the row
    float target = 0.0F; // amperes
    QString text;        // "2 (0.7A)"
};

// The stepper motor's torque targets, one row per torque index; replaced whole on each
// answer of the pump, left as they are when a read fails; none once the pump has gone
// (forgetPump).
class PumpTorqueTargetsModel : public QAbstractListModel, public communication::PumpBound {
    Q_OBJECT
public:
    enum Roles {
        IndexRole = 0,
        TargetRole,
        TextRole,
    };
    Q_ENUM(Roles)

    explicit PumpTorqueTargetsModel(communication::PumpValues* values, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

public slots:
    // Asks the pump; the rows change when its answer arrives.
    void getTorqueTargets();
    void forgetPump() override;

private slots:
    void updateTorqueTargets(QList<float> targetsA);

private:
    QList<TorqueTargetRow> mRows;
    communication::PumpTorqueTargets* mTorqueTargets;
};

} // namespace torque
} // namespace models
