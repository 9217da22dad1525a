#pragma once

#include <QString>
#include <QVariantMap>

#include <initializer_list>

namespace communication {

// Which of a controller's properties the connected pump has reported, by property name, as
// the screens read it (a controller's "known" property): a value not in it is shown as not
// known and never sent. Empty at start and once the pump has gone.
class KnownValues {
public:
    // True when this added a name.
    bool mark(std::initializer_list<const char*> names)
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
    bool contains(const char* name) const { return mKnown.contains(QString::fromLatin1(name)); }
    // The first of the names not reported, or null when every one was.
    const char* firstMissing(std::initializer_list<const char*> names) const
    {
        for (const char* name : names) {
            if (!contains(name))
                return name;
        }
        return nullptr;
    }
    // True when anything was known. Nothing is being read again after it.
    bool clear()
    {
        const bool any = !mKnown.isEmpty();
        mKnown.clear();
        mReading.clear();
        return any;
    }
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
    QVariantMap mKnown;
    QVariantMap mReading;
};

} // namespace communication
