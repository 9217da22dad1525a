#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>

#include "Controller/Models/Faults/PumpFaultsModelsCommon.h"
// Declares PumpFaultType to the meta-type system, which the slots below need.
#include "Core/Communication/ProtocolObjects/PumpObject.h"
#include "Definitions/PumpFaultType.h"
#include "Model/PumpValues/PumpFaults.h"
#include "Controller/PumpBound.h"

namespace communication {
class PumpValues;
} // namespace communication

namespace models {
namespace faults {

// The seven faults for the fault simulation: a row becomes active when the pump
// confirms that fault's simulation, and inactive when the pump reports the fault
// cleared or the pump goes (forgetPump). The rows stay; changes come as dataChanged.
class PumpSimulatedFaultsModel : public QAbstractListModel, public PumpFaultsModelsCommon, public communication::PumpBound {
    Q_OBJECT
public:
    enum Roles {
        NameRole = 0,
        ActiveRole = 1,
        TitleRole = 2,
    };
    Q_ENUM(Roles)

    explicit PumpSimulatedFaultsModel(communication::PumpValues* values, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

public slots:
    // Asks the pump to raise the fault of that row; the row follows the pump's answer.
    void enableFault(double index);
    void forgetPump() override;

private slots:
    void onSetFaultAck(PumpFaultType type);
    void updateFaults(QList<communication::PumpFaults::FaultStatus> faultList);

private:
    void resetRows();
    void setRowActive(int row, bool active);

    QList<FaultRow> mRows;
    communication::PumpValues* mValues;
};

} // namespace faults
} // namespace models
