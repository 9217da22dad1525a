#include "ModelRegistry.h"

#include "Controller/Models/PumpHeads/PumpHeadsModel.h"
#include "Controller/Models/PumpHeads/PumpHeadsSortFilterProxyModel.h"
#include "Controller/Models/Faults/PumpFaultsModel.h"
#include "Controller/Models/Faults/PumpFaultsSortFilterProxyModel.h"
#include "Controller/Models/Faults/PumpSimulatedFaultsModel.h"
#include "Controller/Models/Log/PumpLogModel.h"
#include "Controller/Models/Torque/PumpTorqueTargetsModel.h"
#include "Controller/ControllerRegistry.h"
#include "Controller/QmlSingleton.h"

namespace models {

ModelRegistry::ModelRegistry(communication::PumpValues* values, communication::ControllerRegistry* controllers,
                             QObject* application)
    : QObject(nullptr)
    , mApplication(application)
    , mPumpHeadsModel(new pumpHeads::PumpHeadsModel(values))
    , mPumpHeadsSortFilterProxyModel(new pumpHeads::PumpHeadsSortFilterProxyModel(mPumpHeadsModel, this))
    , mPumpFaultsModel(new faults::PumpFaultsModel(values))
    , mPumpLogModel(new log::PumpLogModel(values))
    , mPumpTorqueTargetsModel(new torque::PumpTorqueTargetsModel(values))
    , mPumpSimulatedFaultsModel(new faults::PumpSimulatedFaultsModel(values, controllers->sessionController()))
    , mPumpFaultsSortFilterProxyModel(new faults::PumpFaultsSortFilterProxyModel(mPumpFaultsModel))
{
    Q_UNUSED(values);

    RegisterPumpHeadsModel();
    RegisterFaultsModel();
    RegisterLogModel();
    RegisterTorqueTargetsModel();
    RegisterSimulatedFaultsModel();
}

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
    communication::deleteOnQuit(mApplication, mPumpLogModel);
    communication::publishQmlSingleton(mPumpLogModel.data());
}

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
