#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>

#include <cstdint>
#include <optional>

#include "Controller/KnownValues.h"
#include "Controller/ReadAgain.h"
#include "Controller/SetOutcomes.h"
#include "Core/Communication/ProtocolObjects/CelerationLimits.h"
#include "Definitions/ControlInputType.h"
#include "Model/PumpSettings/PumpSettingsResult.h"
#include "Model/PumpValues/PumpReset.h"
#include "Controller/PumpBound.h"

namespace pumpSettings {
class PumpSettingsLoad;
class PumpSettingsSave;
} // namespace pumpSettings

namespace communication {

class PumpValues;

// The pump's configuration for the screens (control input, acceleration, deceleration
// and their limits, prime speed, stepper torque index, pumphead), the settings file's
// save and load with their results as texts, and the pump reset.
//
// Properties change only when the pump answers; every answer emits its signal, even
// unchanged, and so does every save and load result. A pumphead change made here is
// followed by a pump reset 1000 ms after the pump acknowledged it; a pumphead Set that
// cannot be sent, is refused or given up, or is lost with the connection cancels that
// reset, so that no later Set restarts the pump for it. The reset goes only on the
// connection the pumphead was set on: the end of that connection drops it.
//
// What it holds of a pump goes with the pump (forgetPump): every value reads as at start
// and is not known until the next pump reports it. A Set of a value the pump has not
// reported is refused (setFinished(value, NotKnown)). An operation the end of the
// connection cuts short (a settings save or load, a restart announced and not done, a reset
// asked for and unanswered, also one given up shortly before the end) is told in one
// sentence through operationCutShort.
//
// One restart at a time (resetBusy): while a settings save or load runs, while a pumphead
// change awaits its answer or its reset is due, and while a reset, whoever asked for it,
// awaits its answer (also late: see PumpValueBase) or, acknowledged, the end of its session,
// Reset pump does nothing, a load is refused and a pumphead change is not sent
// (setFinished(pumpHead, RestartUnderWay)). The answer to a reset goes to whoever asked, as the reset
// names them: resetFinished for the user's, the load result for a settings load's (a load
// whose Sets were all taken says nothing before its restart's answer), pumpHeadRestartFinished
// for a pumphead change's; an answer that comes late replaces the one said for its time-out,
// and a restart that was not sent is said too (a firmware update's by FirmwareUpdateController). A
// restart sent and not answered when the connection ended is reported through operationCutShort,
// whoever asked for it.
class PumpSettingsController : public QObject, public communication::PumpBound {
    Q_OBJECT
    Q_PROPERTY(QUrl settingsFolder READ settingsFolder NOTIFY settingsFolderChanged)
    Q_PROPERTY(float acceleration READ acceleration NOTIFY accelerationChanged)
    Q_PROPERTY(float deceleration READ deceleration NOTIFY decelerationChanged)
    Q_PROPERTY(communication::objects::CelerationLimits celerationLimits READ celerationLimits NOTIFY
                   celerationLimitsChanged)
    Q_PROPERTY(QString pumpControlInput READ pumpControlInput NOTIFY pumpControlInputChanged)
    Q_PROPERTY(int torqueIndex READ torqueIndex NOTIFY torqueIndexChanged)
    Q_PROPERTY(QString pumpHead READ pumpHead NOTIFY pumpHeadChanged)
    Q_PROPERTY(std::uint32_t primeSpeedDrpm READ primeSpeedDrpm NOTIFY primeSpeedChanged)
    Q_PROPERTY(bool configLoadSuccess READ configLoadSuccess NOTIFY configLoadResultReceived)
    Q_PROPERTY(QString configLoadResult READ configLoadResult NOTIFY configLoadResultReceived)
    Q_PROPERTY(bool configSaveSuccess READ configSaveSuccess NOTIFY configSaveResultReceived)
    Q_PROPERTY(QString configSaveResult READ configSaveResult NOTIFY configSaveResultReceived)
    Q_PROPERTY(bool settingsBusy READ settingsBusy NOTIFY settingsBusyChanged)
    Q_PROPERTY(bool resetBusy READ resetBusy NOTIFY resetBusyChanged)
    // The names of the properties above that the connected pump has reported (value true).
    Q_PROPERTY(QVariantMap known READ known NOTIFY knownChanged)
    Q_PROPERTY(QVariantMap reading READ reading NOTIFY readingChanged)
public:
    static constexpr std::uint32_t kResetDelayMs = 1000;
    // A reset given up unanswered this shortly before the connection ended was cut short by
    // it: a pulled cable fails the resends before the session notices.
    static constexpr qint64 kCutShortLookBackMs = 3000;

    PumpSettingsController(PumpValues* values, QObject* parent);
    ~PumpSettingsController() override;

    float acceleration() const { return mPump.acceleration; }
    float deceleration() const { return mPump.deceleration; }
    objects::CelerationLimits celerationLimits() const { return mPump.celerationLimits; }
    QString pumpControlInput() const { return mPump.controlInput; }
    int torqueIndex() const { return mPump.torqueIndex; }
    QString pumpHead() const { return mPump.pumpHead; }
    std::uint32_t primeSpeedDrpm() const { return mPump.primeSpeedDrpm; }
    QVariantMap known() const { return mPump.known.map(); }
    // The properties asked of the pump again by readAgain and not answered yet.
    QVariantMap reading() const { return mPump.known.reading(); }
    bool configLoadSuccess() const { return mLoadSuccess; }
    QString configLoadResult() const { return mLoadResult; }
    bool configSaveSuccess() const { return mSaveSuccess; }
    QString configSaveResult() const { return mSaveResult; }
    // A settings save or load runs (a load until its pump reset): another start is refused.
    bool settingsBusy() const { return mSettingsBusy; }
    // A restart runs or is due: Reset pump, a load and a pumphead change would do nothing now (see above).
    bool resetBusy() const { return mResetBusy; }

    // Where the settings dialogs open: the folder of the last settings file of this run, else the home.
    QUrl settingsFolder() const;
    // The name a settings save proposes: the pump's serial number (when known) and the time, so
    // that accepting it replaces no earlier save.
    Q_INVOKABLE QString proposedSaveName(const QString& pumpSerial) const;

signals:
    void settingsFolderChanged();
    void pumpControlInputChanged();
    void accelerationChanged();
    void decelerationChanged();
    void celerationLimitsChanged();
    void torqueIndexChanged();
    void pumpHeadChanged();
    void primeSpeedChanged();
    void configLoadResultReceived();
    void configSaveResultReceived();
    void settingsBusyChanged();
    void resetBusyChanged();
    void knownChanged();
    void readingChanged();
    // The reads of readAgain of these properties got no answer: each keeps the pump's last
    // answer. Emitted before the readingChanged that ends them.
    void readLost(const QStringList& names);
    // The pump refused the reads of readAgain of these properties; as readLost otherwise.
    void readRefused(const QStringList& names);
    // A Set for the named value (acceleration, deceleration, primeSpeed, pumpHead,
    // controlInput) ended: Accepted, Refused or TimedOut; NotKnown when it
    // was not sent because the pump has not reported what it needs.
    void setFinished(QString value, communication::SetOutcome::Value outcome);
    // The reset asked for by resetPump() ended: Accepted (the pump restarts), Refused,
    // TimedOut (no answer) or NotSent.
    void resetFinished(communication::SetOutcome::Value outcome);
    // The end of the connection cut an operation short; the report says what did not complete.
    void operationCutShort(QString report);
    // The reset after a pumphead change ended: restarted (acknowledged), or not, with the
    // sentence that says so.
    void pumpHeadRestartFinished(bool restarted, QString message);

public slots:
    void subscribe();
    void unsubscribe();
    // One save or load at a time: a start while one runs is refused, logged and reported
    // as its result. A save writes only while the file's name holds what `agreed` (the
    // files::AgreedFile the dialog took) says the user agreed to.
    void save(QUrl filePath, QVariant agreed = QVariant());
    void load(QUrl filePath);
    void resetPump();
    void getPumpHead();
    void setPumpHead(QString pumpHead);
    void getControlInput();
    // By name; the first input whose name starts with the text, None when none does.
    // The empty text names nothing and is refused.
    void setControlInput(QString controlInput);
    void getAcceleration();
    void getDeceleration();
    // Sent as a 32-bit float: a value below 0 or above 2^24, or not finite, is refused.
    void setAcceleration(double accelerationRpmPerSec);
    void setDeceleration(double decelerationRpmPerSec);
    void getCelerationLimits();
    void getTorqueIndex();
    // A whole number from 0 to 255, or nothing is sent.
    void setTorqueIndexAndReboot(double torqueIndex);
    void getPrimeSpeed();
    // Reads the named properties again (acceleration, deceleration, celerationLimits, primeSpeedDrpm,
    // pumpHead), each in `reading` until the pump answers.
    void readAgain(const QStringList& names);
    // A whole number from 0 to 2^32 - 1, or nothing is sent.
    void setPrimeSpeedDrpm(double primeSpeedDrpm);

    // The value objects' and the settings file's reports; QML does not call these.
    void pumpControlInput_getControlInputResponse(baltrin::pump::ControlInput controlInput);
    void pumpAcceleration_getAccelerationResponse(float acceleration);
    void pumpDeceleration_getDecelerationResponse(float deceleration);
    void pumpCelerationLimits_getLimitsResponse(communication::objects::CelerationLimits limits);
    void pumpTorqueIndex_getTorqueIndexResponse(int torqueIndex);
    void pumpHead_getPumpHeadResponse(QString pumpHead);
    void pumpHead_setHeadAck();
    void pumpHead_setValueAborted();
    void pumpPrimeSpeed_getPrimeSpeedResponse(uint32_t primeSpeed);
    void pumpSettings_loadResult(bool success, pumpSettings::PumpSettingsResultType result);
    void pumpSettingsSave_saveResult(bool success, pumpSettings::PumpSettingsResultType result);
    // Forgets what it holds of the pump whose session ended, and drops a pumphead reset
    // still due; reports what that connection's end cut short.
    void forgetPump() override;

private slots:
    void onResetTimer();

private:
    void rememberFolder(const QUrl& filePath);
    // Everything held of the connected pump, forgotten as a whole.
    struct PumpState {
        float acceleration = 0.0F;
        float deceleration = 0.0F;
        objects::CelerationLimits celerationLimits;
        QString controlInput;
        int torqueIndex = 0;
        std::uint32_t primeSpeedDrpm = 0;
        QString pumpHead;
        KnownValues known;
    };

    void onResetFinished(PumpReset::Asker asker, SetOutcome::Value outcome);
    void onResetNotSent(PumpReset::Asker asker);
    void updateResetBusy();

    pumpSettings::PumpSettingsLoad* mSettingsLoad;
    pumpSettings::PumpSettingsSave* mSettingsSave;
    PumpValues* mValues;
    QTimer mResetTimer;
    std::uint32_t mResetDelayMs = kResetDelayMs;
    PumpState mPump;
    ReadAgain<PumpSettingsController> mReadAgain{this, &mPump.known};
    QString mLoadResult;
    bool mLoadSuccess = false;
    QString mSaveResult;
    bool mSaveSuccess = false;
    bool mSettingsBusy = false;
    bool mResetBusy = false;
    // A pumphead Set of this controller awaits its answer: its reset follows an acknowledgement.
    bool mResetPending = false;
    // The connection the pumphead Set went out on, which its reset belongs to.
    std::uint64_t mResetConnection = 0;
    // Who asked for the reset that went out and awaits the pump's answer.
    std::optional<PumpReset::Asker> mRestartAwaited;
    // The last settings file a dialog answered with; kept over pumps for the run.
    QString mLastSettingsFile;
    // Since a reset ended without an answer (invalid when it was answered), and who asked for it.
    QElapsedTimer mRestartUnanswered;
    PumpReset::Asker mRestartUnansweredAsker = PumpReset::Asker::User;
    OwnSets mOwnSets;
};

} // namespace communication
