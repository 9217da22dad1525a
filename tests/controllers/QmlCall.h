#pragma once

#include <QJSEngine>
#include <QJSValue>
#include <QQmlEngine>
#include <QString>

// Calls a slot the way QML does, with its arguments converted by the QML engine:
// call("setPrimeSpeedDrpm(-10)") on the object published as "c". Empty when the call
// ran, else the script error.
class QmlCall {
public:
    explicit QmlCall(QObject* object)
    {
        // Not the engine's to delete: the test owns it.
        QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
        mEngine.globalObject().setProperty(QStringLiteral("c"), mEngine.newQObject(object));
    }

    QString operator()(const QString& expression)
    {
        const QJSValue result = mEngine.evaluate(QStringLiteral("c.") + expression);
        return result.isError() ? result.toString() : QString();
    }

private:
    QJSEngine mEngine;
};
