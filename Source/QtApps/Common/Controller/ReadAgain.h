#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

#include "Controller/KnownValues.h"
#include "Logger/Logger.h"
#include "Model/PumpValues/PumpValueBase.h"

namespace communication {

// The properties a controller reads again when a page asks (its readAgain slot, as the page
// is about to be edited). Each one asked for is in the controller's `reading` until the pump
// answers it (KnownValues::mark), refuses it (the controller's readRefused) or its value gives
// the read up (readLost); a read that ends without a value keeps the pump's last answer.
// readRefused and readLost come before the readingChanged that ends the read: a page waiting
// for the answer never takes the end of a read without one for one.
template <typename Controller>
class ReadAgain {
public:
    // `known` is the one in the controller's pump state: what is being read goes with the pump.
    ReadAgain(Controller* controller, KnownValues* known)
        : mController(controller)
        , mKnown(known)
    {
    }

    // The property `name` is read again with `read`; `value` is the value that answers it.
    void add(const char* name, PumpValueBase* value, std::function<void()> read)
    {
        mReads.insert(QString::fromLatin1(name), std::move(read));
        QObject::connect(value, &PumpValueBase::getValueAborted, mController,
                         [controller = mController, known = mKnown, name] {
                             if (!known->finishReading({name}))
                                 return;
                             emit controller->readLost(QStringList{QString::fromLatin1(name)});
                             emit controller->readingChanged();
                         });
        QObject::connect(value, &PumpValueBase::getValueRefused, mController,
                         [controller = mController, known = mKnown, name] {
                             if (!known->finishReading({name}))
                                 return;
                             emit controller->readRefused(QStringList{QString::fromLatin1(name)});
                             emit controller->readingChanged();
                         });
    }

    // Reads the named properties again; a name not added is logged and skipped.
    void read(const QStringList& names)
    {
        bool started = false;
        for (const QString& name : names) {
            const auto found = mReads.constFind(name);
            if (found == mReads.cend()) {
                logWarning(QStringLiteral("%1 readAgain, no such value: %2")
                               .arg(QString::fromLatin1(Controller::staticMetaObject.className())
                                        .section(QStringLiteral("::"), -1),
                                    name));
                continue;
            }
            started = mKnown->startReading(name) || started;
            found.value()();
        }
        if (started)
            emit mController->readingChanged();
    }

private:
    Controller* mController;
    KnownValues* mKnown;
    QHash<QString, std::function<void()>> mReads;
};

} // namespace communication
