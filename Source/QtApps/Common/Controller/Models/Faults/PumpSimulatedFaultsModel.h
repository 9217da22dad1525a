#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QPointer>

#include "Controller/Models/Faults/PumpFaultsModelsCommon.h"
// Declares PumpFaultType to the meta-type system, which the slots below need.
#include "Core/Communication/ProtocolObjects/PumpObject.h"
#include "Definitions/PumpFaultType.h"
#include "Model/PumpValues/PumpFaults.h"

namespace communication {
class PumpSessionController;
class PumpValues;
} // namespace communication

namespace models {
namespace faults {

// The seven faults for the fault simulation: a row becomes active when the pump
// confirms that fault's simulation, and inactive when the pump reports the fault
// cleared or the connection is lost. The rows stay; changes come as dataChanged.
class PumpSimulatedFaultsModel : public QAbstractListModel, public PumpFaultsModelsCommon {
    Q_OBJECT
public:
    enum Roles {
        NameRole = 0,
        ActiveRole = 1,
        TitleRole = 2,
    };
    Q_ENUM(Roles)

    PumpSimulatedFaultsModel(communication::PumpValues* values,
                             communication::PumpSessionController* sessionController, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

public slots:
    // Asks the pump to raise the fault of that row; the row follows the pump's answer.
    void enableFault(double index);

private slots:
    void onSetFaultAck(PumpFaultType type);
    void onPumpConnectedChanged();
    void updateFaults(QList<communication::PumpFaults::FaultStatus> faultList);

private:
    void resetRows();
    void setRowActive(int row, bool active);

    QList<FaultRow> mRows;
    communication::PumpValues* mValues;
    QPointer<communication::PumpSessionController> mSessionController;
};

} // namespace faults
} // namespace models
