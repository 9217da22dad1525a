#include "ControllerRegistry.h"

#include "Controller/PumpDetailsController.h"
#include "Controller/PumpNetworkController.h"
#include "Controller/PumpSessionController.h"
#include "Controller/QmlSingleton.h"
#include "Core/Communication/ProtocolCommsInterface.h"

namespace communication {

ControllerRegistry::ControllerRegistry(ProtocolCommsInterface* comms, PumpValues* values, QObject* application)
    : QObject(nullptr)
    , mApplication(application)
    , mValues(values)
    , mDetailsController(new PumpDetailsController(this, comms->protocolObjects(), values))
    , mSessionController(new PumpSessionController(comms, mDetailsController, this))
    , mNetworkController(new PumpNetworkController(comms, values, this))
{
    RegisterDetailsController();
    RegisterNetworkController();
    RegisterSessionController();
}

void ControllerRegistry::RegisterDetailsController()
{
    deleteOnQuit(mApplication, mDetailsController);
    publishQmlSingleton(mDetailsController);
}

void ControllerRegistry::RegisterNetworkController()
{
    deleteOnQuit(mApplication, mNetworkController);
    publishQmlSingleton(mNetworkController);
}

void ControllerRegistry::RegisterSessionController()
{
    deleteOnQuit(mApplication, mSessionController);
    publishQmlSingleton(mSessionController);
}

} // namespace communication
