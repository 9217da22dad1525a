/*
 * Keeps attribute values in an ordered map and signals when one changes. Calls that define, read
 * or change values run in the store's own thread: from another thread they repeat themselves
 * through callIn() and hand back the result. restoreDefault() goes through set(), so it signals
 * like any other change, while define() overwrites silently.
 */
#include "ValueStore.h"

#include "CallIn.h"

namespace sim {

ValueStore::ValueStore(QObject* parent)
    : QObject(parent)
{
    qRegisterMetaType<sim::Address>();
}

ValueStore::Entry& ValueStore::define(const Address& address, const QByteArray& initial,
                                      const QByteArray& defaultValue)
{
    if (!inThreadOf(this))
        return *callIn(this, [&] { return &define(address, initial, defaultValue); });
    // Asked before the map's operator[] inserts the entry, after which the pair would always seem
    // known.
    const bool newPair = !servesPair(address.object, address.instance);
    Entry& entry = mEntries[address];
    entry.mValue = initial;
    entry.mDefault = defaultValue;
    if (newPair) {
        emit pairDefined(address.object, address.instance);
    }
    return entry;
}

bool ValueStore::servesPair(quint8 object, quint8 instance) const
{
    if (!inThreadOf(this))
        return callIn(this, [&] { return servesPair(object, instance); });
    // Attribute 0 sorts first in a pair: with only 5/1/3 defined, the search for 5/1/0 lands on
    // it.
    const auto it = mEntries.lower_bound(Address{object, instance, 0});
    return it != mEntries.end() && it->first.object == object && it->first.instance == instance;
}

// Looks in the map directly, without callIn(), so call it from the store's thread.
const ValueStore::Entry* ValueStore::entry(const Address& address) const
{
    const auto it = mEntries.find(address);
    return it != mEntries.end() ? &it->second : nullptr;
}

QByteArray ValueStore::value(const Address& address) const
{
    if (!inThreadOf(this))
        return callIn(this, [&] { return value(address); });
    const Entry* found = entry(address);
    return found != nullptr ? found->mValue : QByteArray();
}

bool ValueStore::set(const Address& address, const QByteArray& value)
{
    if (!inThreadOf(this))
        return callIn(this, [&] { return set(address, value); });
    const auto it = mEntries.find(address);
    if (it == mEntries.end()) {
        return false;
    }
    // Silence on equal bytes lets two attributes that update each other settle.
    if (it->second.mValue != value) {
        it->second.mValue = value;
        emit valueChanged(address, value);
    }
    return true;
}

bool ValueStore::restoreDefault(const Address& address)
{
    if (!inThreadOf(this))
        return callIn(this, [&] { return restoreDefault(address); });
    const Entry* found = entry(address);
    return found != nullptr && set(address, found->mDefault);
}

} // namespace sim
