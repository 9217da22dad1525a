#include "ModelRegistry.h"

#include "Controller/Models/PumpHeads/PumpHeadsModel.h"
#include "Controller/Models/PumpHeads/PumpHeadsSortFilterProxyModel.h"
#include "Controller/Models/Faults/PumpFaultsModel.h"
#include "Controller/Models/Faults/PumpFaultsSortFilterProxyModel.h"
#include "Controller/Models/Faults/PumpSimulatedFaultsModel.h"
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
    , mPumpSimulatedFaultsModel(new faults::PumpSimulatedFaultsModel(values, controllers->sessionController()))
    , mPumpFaultsSortFilterProxyModel(new faults::PumpFaultsSortFilterProxyModel(mPumpFaultsModel))
{
    Q_UNUSED(values);

    RegisterPumpHeadsModel();
    RegisterFaultsModel();
    RegisterSimulatedFaultsModel();
}

ModelRegistry::~ModelRegistry()
{
    delete mPumpHeadsSortFilterProxyModel;
    delete mPumpHeadsModel;
    delete mPumpFaultsSortFilterProxyModel;
    delete mPumpFaultsModel;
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

void ModelRegistry::RegisterSimulatedFaultsModel()
{
    communication::deleteOnQuit(mApplication, mPumpSimulatedFaultsModel);
    communication::publishQmlSingleton(mPumpSimulatedFaultsModel.data());
}

} // namespace models
