#include "ModelRegistry.h"

#include "Controller/Models/PumpHeads/PumpHeadsModel.h"
#include "Controller/Models/PumpHeads/PumpHeadsSortFilterProxyModel.h"
#include "Controller/QmlSingleton.h"

namespace models {

ModelRegistry::ModelRegistry(communication::PumpValues* values, communication::ControllerRegistry* controllers,
                             QObject* application)
    : QObject(nullptr)
    , mApplication(application)
    , mPumpHeadsModel(new pumpHeads::PumpHeadsModel(values))
    , mPumpHeadsSortFilterProxyModel(new pumpHeads::PumpHeadsSortFilterProxyModel(mPumpHeadsModel, this))
{
    Q_UNUSED(values);
    Q_UNUSED(controllers);

    RegisterPumpHeadsModel();
}

ModelRegistry::~ModelRegistry()
{
    delete mPumpHeadsSortFilterProxyModel;
    delete mPumpHeadsModel;
}

// The filter is released before its source model.
void ModelRegistry::RegisterPumpHeadsModel()
{
    communication::deleteOnQuit(mApplication, mPumpHeadsSortFilterProxyModel);
    communication::deleteOnQuit(mApplication, mPumpHeadsModel);
    communication::publishQmlSingleton(mPumpHeadsSortFilterProxyModel.data());
}

} // namespace models
