#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>

#include "Controller/Models/Faults/PumpFaultsModelsCommon.h"
#include "Model/PumpValues/PumpFaults.h"
#include "Controller/PumpBound.h"

namespace communication {
class PumpValues;
}

namespace models {
namespace faults {

// The seven faults with the pump's live active flags, and whether any is active.
// The rows stay; a row whose flag changes is reported by dataChanged. forgetPump() (the
// pump went) makes every row inactive again.
class PumpFaultsModel : public QAbstractListModel, public PumpFaultsModelsCommon, public communication::PumpBound {
    Q_OBJECT
    Q_PROPERTY(bool faultActive READ faultActive NOTIFY faultActiveChanged)
public:
    enum Roles {
        NameRole = 0,
        ActiveRole = 1,
    };
    Q_ENUM(Roles)

    explicit PumpFaultsModel(communication::PumpValues* values, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool faultActive() const { return mFaultActive; }

signals:
    // After every fault list, whether or not anything changed.
    void faultActiveChanged();

public slots:
    void forgetPump() override;

private slots:
    void updateFaults(QList<communication::PumpFaults::FaultStatus> faultList);

private:
    QList<FaultRow> mRows;
    bool mFaultActive = false;
};

} // namespace faults
} // namespace models
