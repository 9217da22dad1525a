// Writes the QML stand-ins of the controller singletons from the controllers' own
// meta-objects, so a stand-in cannot drift from the class it stands for.
//
// A stand-in has every property (writable), signal and invokable method of its class.
// Each method call is logged in `calls` ({name, args}); `report(name, value)` sets a
// property and emits its notify signal even when the value is unchanged, as the real
// controllers do on every report from the pump.

#include "Controller/FirmwareUpdateController.h"
#include "Controller/PumpAnalogFilterController.h"
#include "Controller/PumpApplicationSpeedController.h"
#include "Controller/PumpDetailsController.h"
#include "Controller/PumpNetworkController.h"
#include "Controller/PumpSessionController.h"
#include "Controller/PumpSettingsController.h"
#include "Controller/PumpSpeedRangeController.h"
#include "Controller/PumpValuesController.h"

#include <QDir>
#include <QFile>
#include <QMetaEnum>
#include <QMetaMethod>
#include <QMetaObject>
#include <QMetaProperty>
#include <QSaveFile>
#include <QSet>
#include <QTextStream>

namespace {

QString qmlType(const QByteArray& cppType)
{
    static const QSet<QByteArray> integers = {"int", "uint", "short", "ushort", "uchar", "char",
        "qint8", "quint8", "qint16", "quint16", "qint32", "quint32", "int8_t", "uint8_t",
        "int16_t", "uint16_t", "int32_t", "uint32_t"};
    static const QSet<QByteArray> reals = {"double", "float", "qreal", "qint64", "quint64",
        "qlonglong", "qulonglong", "long long", "unsigned long long", "int64_t", "uint64_t",
        "size_t", "long", "ulong"};
    if (cppType == "bool") {
        return QStringLiteral("bool");
    }
    if (integers.contains(cppType)) {
        return QStringLiteral("int");
    }
    if (reals.contains(cppType)) {
        return QStringLiteral("real");
    }
    if (cppType == "QString") {
        return QStringLiteral("string");
    }
    if (cppType == "QColor") {
        return QStringLiteral("color");
    }
    if (cppType == "QUrl") {
        return QStringLiteral("url");
    }
    return QStringLiteral("var");
}

QString defaultValue(const QString& type)
{
    if (type == QLatin1String("bool")) {
        return QStringLiteral("false");
    }
    if (type == QLatin1String("int") || type == QLatin1String("real")) {
        return QStringLiteral("0");
    }
    if (type == QLatin1String("string") || type == QLatin1String("url")) {
        return QStringLiteral("\"\"");
    }
    return QStringLiteral("undefined");
}

bool isEnum(const QMetaProperty& property)
{
    return property.isEnumType();
}

QString parameterList(const QMetaMethod& method, bool typed)
{
    QStringList parameters;
    const QList<QByteArray> names = method.parameterNames();
    const QList<QByteArray> types = method.parameterTypes();
    for (int i = 0; i < types.size(); ++i) {
        const QString name = (i < names.size() && !names.at(i).isEmpty())
            ? QString::fromLatin1(names.at(i)) : QStringLiteral("arg%1").arg(i);
        parameters << (typed ? qmlType(types.at(i)) + QLatin1Char(' ') + name : name);
    }
    return parameters.join(QStringLiteral(", "));
}

QString standIn(const QMetaObject& meta)
{
    QString out;
    QTextStream s(&out);
    s << "// Generated from the meta-object of " << meta.className() << "; do not edit.\n"
      << "pragma Singleton\nimport QtQuick\n\nQtObject {\n    id: standIn\n\n"
      << "    // Calls made by the screens, oldest first: {name, args}.\n"
      << "    property var calls: []\n\n";

    // The class's enumerations, so that screens can compare with their values by name.
    for (int i = meta.enumeratorOffset(); i < meta.enumeratorCount(); ++i) {
        const QMetaEnum enumerator = meta.enumerator(i);
        QStringList values;
        for (int k = 0; k < enumerator.keyCount(); ++k) {
            values << QStringLiteral("%1 = %2").arg(QString::fromLatin1(enumerator.key(k))).arg(enumerator.value(k));
        }
        s << "    enum " << enumerator.name() << " { " << values.join(QStringLiteral(", ")) << " }\n";
    }

    QSet<QString> propertySignals;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        const QString type = isEnum(property) ? QStringLiteral("int") : qmlType(property.typeName());
        s << "    property " << type << ' ' << property.name() << ": " << defaultValue(type) << '\n';
        propertySignals << QString::fromLatin1(property.name()) + QStringLiteral("Changed");
    }
    s << '\n';

    // Notify signals of the class that QML does not declare by itself with the properties.
    QSet<QString> seen;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        const QString name = QString::fromLatin1(method.name());
        if (method.access() == QMetaMethod::Private || seen.contains(name)) {
            continue;
        }
        if (method.methodType() == QMetaMethod::Signal) {
            seen << name;
            if (propertySignals.contains(name)) {
                continue;
            }
            s << "    signal " << name << '(' << parameterList(method, true) << ")\n";
        }
    }
    s << '\n';
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        const QString name = QString::fromLatin1(method.name());
        const bool callable = method.methodType() == QMetaMethod::Slot
            || method.methodType() == QMetaMethod::Method;
        if (!callable || method.access() != QMetaMethod::Public || seen.contains(name)) {
            continue;
        }
        seen << name;
        const QString returnType = qmlType(method.typeName());
        const QString params = parameterList(method, false);
        s << "    function " << name << '(' << params << ") {\n"
          << "        log(\"" << name << "\", [" << params << "])\n";
        if (QByteArray(method.typeName()) != "void") {
            s << "        return " << defaultValue(returnType) << '\n';
        }
        s << "    }\n";
    }

    // Overloads share one JavaScript function, so arguments are taken from `arguments`.
    s << "\n    function log(name, args) {\n"
      << "        var all = calls.slice()\n"
      << "        all.push({ name: name, args: args })\n"
      << "        calls = all\n"
      << "    }\n"
      << "    function callsOf(name) { return calls.filter(function (c) { return c.name === name }) }\n"
      << "    function clearCalls() { calls = [] }\n"
      << "    // Sets a property as the pump would report it: the notify signal fires even when the\n"
      << "    // value is unchanged.\n"
      << "    function report(name, value) {\n"
      << "        var changed = standIn[name] !== value\n"
      << "        standIn[name] = value\n"
      << "        var notify = notifySignals[name]\n"
      << "        if (notify !== undefined && notify !== name + \"Changed\" && notifyTakesValue[name])\n"
      << "            standIn[notify](value)\n"
      << "        else if (notify !== undefined && notify !== name + \"Changed\")\n"
      << "            standIn[notify]()\n"
      << "        else if (!changed)\n"
      << "            standIn[name + \"Changed\"]()\n"
      << "    }\n"
      << "    readonly property var notifySignals: ({";
    QStringList pairs;
    QStringList takingValue;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        if (property.hasNotifySignal()) {
            pairs << QStringLiteral("\"%1\": \"%2\"").arg(QString::fromLatin1(property.name()),
                QString::fromLatin1(property.notifySignal().name()));
            // A signal is called with as many arguments as it has: more is a warning.
            if (property.notifySignal().parameterCount() > 0)
                takingValue << QStringLiteral("\"%1\": true").arg(QString::fromLatin1(property.name()));
        }
    }
    s << pairs.join(QStringLiteral(", ")) << "})\n";
    s << "    readonly property var notifyTakesValue: ({" << takingValue.join(QStringLiteral(", ")) << "})\n}\n";
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    const QList<const QMetaObject*> metas = {
        &communication::PumpAnalogFilterController::staticMetaObject,
        &communication::PumpApplicationSpeedController::staticMetaObject,
        &communication::PumpDetailsController::staticMetaObject,
        &communication::PumpSessionController::staticMetaObject,
        &communication::PumpNetworkController::staticMetaObject,
        &communication::PumpValuesController::staticMetaObject,
        &communication::PumpSpeedRangeController::staticMetaObject,
        &communication::PumpSettingsController::staticMetaObject,
        &firmwareUpdate::FirmwareUpdateController::staticMetaObject,
    };
    for (const QMetaObject* meta : metas) {
        QByteArray name = meta->className();
        name = name.mid(name.lastIndexOf("::") + 2);
        QSaveFile file(dir.filePath(QString::fromLatin1(name) + QStringLiteral(".qml")));
        if (!file.open(QIODevice::WriteOnly) || file.write(standIn(*meta).toUtf8()) < 0 || !file.commit()) {
            return 1;
        }
    }
    return 0;
}
