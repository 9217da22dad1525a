/*
 * Creates the models that hold a pump's rows, puts sort and filter proxies over two of them, and
 * publishes the results to QML. For pump heads and faults the proxy is published and the source
 * stays behind it; the other three models are published themselves. When the session controller
 * reports the pump gone, the source models forget their rows. The objects are released when the
 * application quits, or by the destructor.
 */
#include "ModelRegistry.h"

#include "Controller/Models/PumpHeads/PumpHeadsModel.h"
#include "Controller/Models/PumpHeads/PumpHeadsSortFilterProxyModel.h"
#include "Controller/Models/Faults/PumpFaultsModel.h"
#include "Controller/Models/Faults/PumpFaultsSortFilterProxyModel.h"
#include "Controller/Models/Faults/PumpSimulatedFaultsModel.h"
#include "Controller/Models/Log/PumpLogModel.h"
#include "Controller/Models/Torque/PumpTorqueTargetsModel.h"
#include "Controller/ControllerRegistry.h"
#include "Controller/PumpSessionController.h"
#include "Controller/QmlSingleton.h"

namespace models {

// Each proxy takes its source model in this list, and members are initialised in the order the
// class declares them, so a source has to be declared before its proxy. The controllers must be
// given, as their session controller is used at once.
ModelRegistry::ModelRegistry(communication::PumpValues* values, communication::ControllerRegistry* controllers,
                             QObject* application)
    : QObject(nullptr)
    , mApplication(application)
    , mPumpHeadsModel(new pumpHeads::PumpHeadsModel(values))
    , mPumpHeadsSortFilterProxyModel(new pumpHeads::PumpHeadsSortFilterProxyModel(mPumpHeadsModel, this))
    , mPumpFaultsModel(new faults::PumpFaultsModel(values))
    , mPumpLogModel(new log::PumpLogModel(values))
    , mPumpTorqueTargetsModel(new torque::PumpTorqueTargetsModel(values))
    , mPumpSimulatedFaultsModel(new faults::PumpSimulatedFaultsModel(values))
    , mPumpFaultsSortFilterProxyModel(new faults::PumpFaultsSortFilterProxyModel(mPumpFaultsModel))
{
    Q_UNUSED(values);

    // The rows of one pump go with its session, at the same notice as the controllers' values.
    connect(controllers->sessionController(), &communication::PumpSessionController::pumpDisconnected, this,
            [this] { communication::forgetPump(pumpBound()); });

    RegisterPumpHeadsModel();
    RegisterFaultsModel();
    RegisterLogModel();
    RegisterTorqueTargetsModel();
    RegisterSimulatedFaultsModel();
}

// Lists proxies for heads and faults, not their sources; a model already gone is left out.
QList<QObject*> ModelRegistry::published() const
{
    QList<QObject*> all;
    for (QObject* model : std::initializer_list<QObject*>{mPumpHeadsSortFilterProxyModel, mPumpFaultsSortFilterProxyModel,
                                                          mPumpLogModel, mPumpTorqueTargetsModel,
                                                          mPumpSimulatedFaultsModel}) {
        if (model != nullptr)
            all << model;
    }
    return all;
}

// Holds the five models with pump values and no proxy, since the proxies take their rows from a
// source in this list.
QList<communication::PumpBound*> ModelRegistry::pumpBound() const
{
    QList<communication::PumpBound*> all;
    for (communication::PumpBound* model : std::initializer_list<communication::PumpBound*>{
             mPumpLogModel.data(), mPumpTorqueTargetsModel.data(), mPumpSimulatedFaultsModel.data(),
             mPumpHeadsModel.data(), mPumpFaultsModel.data()}) {
        if (model != nullptr)
            all << model;
    }
    return all;
}

// The five published objects plus the two sources behind proxies: seven while all exist.
QList<QObject*> ModelRegistry::models() const
{
    QList<QObject*> all = published();
    for (QObject* source : std::initializer_list<QObject*>{mPumpHeadsModel, mPumpFaultsModel}) {
        if (source != nullptr)
            all << source;
    }
    return all;
}

// Both proxies go before their sources. The pump heads proxy is also a child of this object;
// deleting it here takes it off the child list, so the base destructor does not delete it again.
// Deleting a null pointer does nothing, so models already gone need no test.
ModelRegistry::~ModelRegistry()
{
    delete mPumpHeadsSortFilterProxyModel;
    delete mPumpHeadsModel;
    delete mPumpFaultsSortFilterProxyModel;
    delete mPumpFaultsModel;
    delete mPumpLogModel;
    delete mPumpTorqueTargetsModel;
    delete mPumpSimulatedFaultsModel;
}

// The filter is released before its source model.
void ModelRegistry::RegisterPumpHeadsModel()
{
    communication::deleteOnQuit(mApplication, mPumpHeadsSortFilterProxyModel);
    communication::deleteOnQuit(mApplication, mPumpHeadsModel);
    communication::publishQmlSingleton(mPumpHeadsSortFilterProxyModel.data());
}

// The model is released before its filter; the filter copes with a missing source.
void ModelRegistry::RegisterFaultsModel()
{
    communication::deleteOnQuit(mApplication, mPumpFaultsModel);
    communication::deleteOnQuit(mApplication, mPumpFaultsSortFilterProxyModel);
    communication::publishQmlSingleton(mPumpFaultsSortFilterProxyModel.data());
}

void ModelRegistry::RegisterLogModel()
{
    // The type of the read outcomes its signal carries, for the screens to compare with.
    communication::publishQmlEnum<communication::LogReadOutcome>();
    communication::deleteOnQuit(mApplication, mPumpLogModel);
    communication::publishQmlSingleton(mPumpLogModel.data());
}

// There is no proxy in between, so QML sees the rows in the model's own order; the simulated
// faults are published the same way.
void ModelRegistry::RegisterTorqueTargetsModel()
{
    communication::deleteOnQuit(mApplication, mPumpTorqueTargetsModel);
    communication::publishQmlSingleton(mPumpTorqueTargetsModel.data());
}

void ModelRegistry::RegisterSimulatedFaultsModel()
{
    communication::deleteOnQuit(mApplication, mPumpSimulatedFaultsModel);
    communication::publishQmlSingleton(mPumpSimulatedFaultsModel.data());
}

} // namespace models
