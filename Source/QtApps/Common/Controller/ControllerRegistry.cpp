/*
 * Builds the controllers over one shared set of pump values, publishes them to QML and wires them
 * together. Construction comes first, then publication, then the connections between sessions,
 * values and speed resolutions. When the session controller reports a disconnected pump, the
 * registry passes the notice to the pump-bound controllers, so one pump's data does not stay for
 * the next.
 */
#include "ControllerRegistry.h"

#include "Controller/PumpAnalogFilterController.h"
#include "Controller/FirmwareUpdateController.h"
#include "Controller/PumpApplicationSpeedController.h"
#include "Controller/PumpDetailsController.h"
#include "Controller/PumpNetworkController.h"
#include "Controller/PumpSessionController.h"
#include "Controller/PumpSettingsController.h"
#include "Controller/PumpSpeedRangeController.h"
#include "Controller/PumpValuesController.h"
#include "Controller/QmlSingleton.h"
#include "Core/Communication/ProtocolCommsInterface.h"
#include "Model/FirmwareUpdate/MiniZipReader.h"
#include "Model/PumpValues/PumpValueBase.h"
#include "Model/PumpValues/PumpValues.h"
#include "Model/SpeedResolution/SpeedResolution.h"

namespace communication {

// Several controllers take others as arguments, such as the session controller, which needs the
// details controller. C++ initialises members in the order the class declares them, not the order
// of this list, so the declarations must keep providers before their users. Both comms and values
// are dereferenced during construction and must not be null. The registry has no QObject parent,
// so its creator must see to its deletion.
ControllerRegistry::ControllerRegistry(ProtocolCommsInterface* comms, PumpValues* values,
                                       common::MiniZipReader* zipReader, QObject* application)
    : QObject(nullptr)
    , mApplication(application)
    , mValues(values)
    , mAnalogFilterController(new PumpAnalogFilterController(comms, values, this))
    , mApplicationSpeedController(new PumpApplicationSpeedController(comms, values, this))
    , mDetailsController(new PumpDetailsController(this, comms->protocolObjects(), values))
    , mSessionController(new PumpSessionController(comms, mDetailsController, this))
    , mNetworkController(new PumpNetworkController(comms, values, this))
    , mValuesController(new PumpValuesController(comms, values, this))
    , mSpeedResolutionCurrent(new speedResolution::SpeedResolutionCurrent(values))
    , mSpeedResolutionVoltage(new speedResolution::SpeedResolutionVoltage(values))
    , mSpeedResolutionFrequency(new speedResolution::SpeedResolutionFrequency())
    , mSpeedRangeController(new PumpSpeedRangeController(comms, values, mSpeedResolutionCurrent,
                                                         mSpeedResolutionVoltage, mSpeedResolutionFrequency, this))
    , mSettingsController(new PumpSettingsController(values, this))
    , mFirmwareUpdateController(new firmwareUpdate::FirmwareUpdateController(
          this, zipReader, mDetailsController, mSessionController, comms->protocolObjects(), values, comms))
{
    // The type of the outcomes the controllers' signals carry, for the screens to compare with.
    publishQmlEnum<SetOutcome>();
    // Runs once every controller exists, so no published singleton can lead QML to a half-built
    // set.
    RegisterPumpAnalogFilterController();
    RegisterApplicationSpeedController();
    RegisterDetailsController();
    RegisterFirmwareUpdateController();
    RegisterNetworkController();
    RegisterSessionController();
    RegisterSettingsController();
    RegisterValuesController();
    RegisterSpeedRangeController();

    // What the controllers keep of one pump goes with its session: each forgets it at the one notice.
    connect(mSessionController, &PumpSessionController::pumpDisconnected, this, [this] { forgetPump(pumpBound()); });
    forwardCutShortReports(mSessionController, mSettingsController, mFirmwareUpdateController);
    // Every restart the application asks for (the user's, a settings load's, a pumphead
    // change's, the firmware's) goes through the one reset value.
    mSessionController->endSessionOnRestart(values->pumpReset());

    // After the speed range controller: its frequency profile signal comes before the resolution.
    connect(mValues->pumpFrequencySpeedRange(), &PumpSpeedRangeBase::getSpeedRangeResponse, mSpeedResolutionFrequency,
            &speedResolution::SpeedResolutionFrequency::onSpeedRangeUpdate);
}

// Lists the same nine controllers that the Register methods publish. The pointers are borrowed,
// and a controller added to one place belongs in the other as well.
QList<QObject*> ControllerRegistry::published() const
{
    return {mAnalogFilterController, mApplicationSpeedController, mDetailsController, mFirmwareUpdateController,
            mNetworkController,      mSessionController,          mSettingsController, mValuesController,
            mSpeedRangeController};
}

// Leaves out the session controller, which sends the disconnect notice, and the firmware update
// controller. The list is built afresh at each notice. A new controller that keeps data of one
// pump must be added here, or that data will outlast the session.
QList<PumpBound*> ControllerRegistry::pumpBound() const
{
    return {mAnalogFilterController, mApplicationSpeedController, mDetailsController, mNetworkController,
            mSettingsController,     mValuesController,           mSpeedRangeController};
}

// Clears in list order. Entries are used without a null check, so each must point to a live
// object.
void forgetPump(const QList<PumpBound*>& objects)
{
    for (PumpBound* object : objects)
        object->forgetPump();
}

// These three are created without the registry as an argument, unlike the controllers, so they are
// deleted by hand. The speed range controller holds a constructor's view of them and must not use
// them after this point. Deleting the frequency object also ends its connection to the speed range
// value.
ControllerRegistry::~ControllerRegistry()
{
    delete mSpeedResolutionCurrent;
    delete mSpeedResolutionVoltage;
    delete mSpeedResolutionFrequency;
}

// The pattern of all nine Register methods: the controller is handed to deleteOnQuit() together
// with the application, then the same pointer is published to QML. The constructor calls each
// method once.
void ControllerRegistry::RegisterPumpAnalogFilterController()
{
    deleteOnQuit(mApplication, mAnalogFilterController);
    publishQmlSingleton(mAnalogFilterController);
}

void ControllerRegistry::RegisterApplicationSpeedController()
{
    deleteOnQuit(mApplication, mApplicationSpeedController);
    publishQmlSingleton(mApplicationSpeedController);
}

void ControllerRegistry::RegisterDetailsController()
{
    deleteOnQuit(mApplication, mDetailsController);
    publishQmlSingleton(mDetailsController);
}

// This controller is published like the rest but is absent from pumpBound(), so forgetPump() does
// not reach it on a disconnect.
void ControllerRegistry::RegisterFirmwareUpdateController()
{
    deleteOnQuit(mApplication, mFirmwareUpdateController);
    publishQmlSingleton(mFirmwareUpdateController);
}

void ControllerRegistry::RegisterNetworkController()
{
    deleteOnQuit(mApplication, mNetworkController);
    publishQmlSingleton(mNetworkController);
}

// QML gets the very object whose pumpDisconnected signal the constructor connects, so a session
// ended from a screen reaches the same clearing step.
void ControllerRegistry::RegisterSessionController()
{
    deleteOnQuit(mApplication, mSessionController);
    publishQmlSingleton(mSessionController);
}

void ControllerRegistry::RegisterSettingsController()
{
    deleteOnQuit(mApplication, mSettingsController);
    publishQmlSingleton(mSettingsController);
}

void ControllerRegistry::RegisterValuesController()
{
    deleteOnQuit(mApplication, mValuesController);
    publishQmlSingleton(mValuesController);
}

// The last one the constructor calls. The frequency resolution is connected only afterwards, and
// Qt runs directly connected slots in the order they were connected.
void ControllerRegistry::RegisterSpeedRangeController()
{
    deleteOnQuit(mApplication, mSpeedRangeController);
    publishQmlSingleton(mSpeedRangeController);
}

} // namespace communication
