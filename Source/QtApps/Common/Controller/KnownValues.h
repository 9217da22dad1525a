#pragma once

#include <QString>
#include <QVariantMap>

#include <initializer_list>
#include <type_traits>

#include "Controller/SetOutcomes.h"

namespace communication {

namespace detail {
// A controller with a `reading` property (see ReadAgain) announces its changes too.
template <typename Controller, typename = void>
struct ReadsAgain : std::false_type {};
template <typename Controller>
struct ReadsAgain<Controller, std::void_t<decltype(&Controller::readingChanged)>> : std::true_type {};
} // namespace detail

// Which of a controller's properties the connected pump has reported, by property name, as
// the screens read it (a controller's "known" property): a value not in it is shown as not
// known and never sent. Held in the controller's pump state: empty at start and once the pump
// has gone. The controller's signals go through here: its knownChanged, its setFinished for a
// Set refused as not known, and its readingChanged where it reads values again.
class KnownValues {
public:
    // The pump reported the names: knownChanged when one is new; a read of one asked for
    // again has ended.
    template <typename Controller>
    void mark(Controller* controller, std::initializer_list<const char*> names)
    {
        if (add(names))
            emit controller->knownChanged();
        if constexpr (detail::ReadsAgain<Controller>::value) {
            if (finishReading(names))
                emit controller->readingChanged();
        }
    }

    // True when the pump has reported every name. Otherwise the slot sends nothing: the Set of
    // `value` (when null, of the first name not reported) is logged and reported as
    // setFinished(value, NotKnown) once the caller has returned, as every controller reports it.
    template <typename Controller>
    bool require(Controller* controller, const char* slot, const QString& value,
                 std::initializer_list<const char*> names) const
    {
        for (const char* name : names) {
            if (!contains(name)) {
                refuseNotKnown(controller, value.isNull() ? QString::fromLatin1(name) : value, slot, name);
                return false;
            }
        }
        return true;
    }

    // What resetting the state that held these forgot, announced: knownChanged when anything
    // was known, readingChanged when anything was being read. Called on the values taken out
    // of the state, once the controller reads as reset.
    template <typename Controller>
    void announceForgotten(Controller* controller) const
    {
        if (!mKnown.isEmpty())
            emit controller->knownChanged();
        if constexpr (detail::ReadsAgain<Controller>::value) {
            if (!mReading.isEmpty())
                emit controller->readingChanged();
        }
    }

    bool contains(const char* name) const { return mKnown.contains(QString::fromLatin1(name)); }
    QVariantMap map() const { return mKnown; }

    // Names asked of the pump again (a page about to be edited): until the answer, a page
    // that would send them back does not take the last answer for what the pump holds.
    // True when this added a name.
    bool startReading(const QString& name)
    {
        if (mReading.contains(name))
            return false;
        mReading.insert(name, true);
        return true;
    }
    // True when this removed a name (the answer came, or the read was given up).
    bool finishReading(std::initializer_list<const char*> names)
    {
        bool removed = false;
        for (const char* name : names)
            removed = mReading.remove(QString::fromLatin1(name)) > 0 || removed;
        return removed;
    }
    QVariantMap reading() const { return mReading; }

private:
    // True when this added a name.
    bool add(std::initializer_list<const char*> names)
    {
        bool added = false;
        for (const char* name : names) {
            const QString key = QString::fromLatin1(name);
            if (!mKnown.contains(key)) {
                mKnown.insert(key, true);
                added = true;
            }
        }
        return added;
    }

    QVariantMap mKnown;
    QVariantMap mReading;
};

} // namespace communication
