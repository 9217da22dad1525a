#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QObject>

#include <functional>
#include <map>
#include <tuple>

#include "Bytes.h"

namespace sim {

// One attribute of one (object, instance) pair of the pump.
struct Address {
    quint8 object = 0;
    quint8 instance = 0;
    quint8 attribute = 0;

    friend bool operator<(const Address& a, const Address& b)
    {
        return std::tie(a.object, a.instance, a.attribute) < std::tie(b.object, b.instance, b.attribute);
    }
    friend bool operator==(const Address& a, const Address& b)
    {
        return a.object == b.object && a.instance == b.instance && a.attribute == b.attribute;
    }
};

// The pump's attribute values: what Get reads, Set writes, SetDef restores
// and subscriptions report. Knows nothing of the protocol; PumpDevice serves it.
class ValueStore : public QObject {
    Q_OBJECT

public:
    // Decides whether a Set payload is acceptable.
    using Validator = std::function<bool(const QByteArray& payload)>;

    // One attribute; the setters chain after define().
    class Entry {
    public:
        Entry& validator(Validator check)
        {
            mValidator = std::move(check);
            return *this;
        }
        Entry& readOnly(bool on = true)
        {
            mReadOnly = on;
            return *this;
        }

        const QByteArray& value() const { return mValue; }
        const QByteArray& defaultValue() const { return mDefault; }
        bool isReadOnly() const { return mReadOnly; }
        // Without a validator a Set must keep the value's length.
        bool accepts(const QByteArray& payload) const
        {
            return mValidator ? mValidator(payload) : payload.size() == mValue.size();
        }

    private:
        friend class ValueStore;
        QByteArray mValue;
        QByteArray mDefault;
        Validator mValidator;
        bool mReadOnly = false;
    };

    explicit ValueStore(QObject* parent = nullptr);

    // Adds (or redefines) an attribute. The reference stays valid for the store's life.
    Entry& define(const Address& address, const QByteArray& initial, const QByteArray& defaultValue);
    Entry& define(const Address& address, const QByteArray& initial) { return define(address, initial, initial); }

    bool contains(const Address& address) const { return mEntries.count(address) != 0; }
    bool servesPair(quint8 object, quint8 instance) const;
    const Entry* entry(const Address& address) const;
    // Empty for an attribute that is not defined.
    QByteArray value(const Address& address) const;

    // Stores a value without validation (the pump's own changes as well as
    // accepted Sets); valueChanged follows when the bytes differ. False when
    // the attribute is not defined.
    bool set(const Address& address, const QByteArray& value);
    bool restoreDefault(const Address& address);

signals:
    void valueChanged(const sim::Address& address, const QByteArray& value);
    // The first attribute of a new (object, instance) pair was defined.
    void pairDefined(quint8 object, quint8 instance);

private:
    std::map<Address, Entry> mEntries;
};

// Set validators for fixed-width numbers.
template <typename T>
ValueStore::Validator inRange(T minimum, T maximum)
{
    return [minimum, maximum](const QByteArray& payload) {
        T value{};
        return bytes::read(payload, value) && value >= minimum && value <= maximum;
    };
}

} // namespace sim

Q_DECLARE_METATYPE(sim::Address)
