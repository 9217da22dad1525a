#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

namespace communication {
class ControllerRegistry;
class PumpBound;
class PumpValues;
} // namespace communication

namespace models {

namespace pumpHeads {
class PumpHeadsModel;
class PumpHeadsSortFilterProxyModel;
} // namespace pumpHeads

namespace faults {
class PumpFaultsModel;
class PumpFaultsSortFilterProxyModel;
class PumpSimulatedFaultsModel;
} // namespace faults

namespace log {
class PumpLogModel;
} // namespace log

namespace torque {
class PumpTorqueTargetsModel;
} // namespace torque

// Creates the list models and publishes them to QML as singletons "cpp.<Class>";
// every model is deleted when the application is about to quit.
class ModelRegistry : public QObject {
    Q_OBJECT
public:
    ModelRegistry(communication::PumpValues* values, communication::ControllerRegistry* controllers,
                  QObject* application);
    // Deletes the models that aboutToQuit has not (a registry dropped without quitting).
    ~ModelRegistry() override;

    // Every model published to QML.
    QList<QObject*> published() const;
    // The published models and the source models behind the filters: all that hold rows of a pump.
    QList<QObject*> models() const;
    // Those of models() that hold values of a pump, in the same order.
    QList<communication::PumpBound*> pumpBound() const;

private:
    void RegisterPumpHeadsModel();
    void RegisterFaultsModel();
    void RegisterLogModel();
    void RegisterTorqueTargetsModel();
    void RegisterSimulatedFaultsModel();

    [[maybe_unused]] QObject* mApplication;
    QPointer<pumpHeads::PumpHeadsModel> mPumpHeadsModel;
    QPointer<pumpHeads::PumpHeadsSortFilterProxyModel> mPumpHeadsSortFilterProxyModel;
    QPointer<faults::PumpFaultsModel> mPumpFaultsModel;
    QPointer<log::PumpLogModel> mPumpLogModel;
    QPointer<torque::PumpTorqueTargetsModel> mPumpTorqueTargetsModel;
    QPointer<faults::PumpSimulatedFaultsModel> mPumpSimulatedFaultsModel;
    QPointer<faults::PumpFaultsSortFilterProxyModel> mPumpFaultsSortFilterProxyModel;
};

} // namespace models
