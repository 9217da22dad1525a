#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QPointer>
#include <QQmlEngine>

namespace communication {

// The class name without its namespaces: what a published type is called in QML.
inline QByteArray qmlTypeName(const QMetaObject& metaObject)
{
    QByteArray typeName = metaObject.className();
    const int separator = typeName.lastIndexOf("::");
    return separator >= 0 ? typeName.mid(separator + 2) : typeName;
}

// Publishes an existing object as the QML singleton "cpp.<Class>" 1.0 named <Class>.
// The object stays owned by C++: the engine must never delete it. After the object
// is gone, the factory hands out null instead of a dangling pointer.
template <typename T>
void publishQmlSingleton(T* object)
{
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);

    const QByteArray typeName = qmlTypeName(T::staticMetaObject);
    // The registration keeps the texts it is given, so they must live as long as the process.
    static QList<QByteArray>* names = new QList<QByteArray>();
    names->append(QByteArrayLiteral("cpp.") + typeName);
    const char* uri = names->constLast().constData();
    names->append(typeName);
    const char* name = names->constLast().constData();

    const QPointer<T> guarded(object);
    qmlRegisterSingletonType<T>(uri, 1, 0, name, [guarded](QQmlEngine*, QJSEngine*) -> QObject* {
        T* instance = guarded.data();
        if (instance != nullptr) {
            QQmlEngine::setObjectOwnership(instance, QQmlEngine::CppOwnership);
        }
        return instance;
    });
}

// Publishes a gadget's enum Value to QML as it is, as the uncreatable type "cpp.<Gadget>" 1.0
// named <Gadget> (`Gadget.Key` there), and registers the enum for queued connections. Once per
// process; later calls do nothing.
template <typename Gadget>
void publishQmlEnum()
{
    static const bool published = [] {
        // The registration keeps the texts it is given.
        static const QByteArray name = qmlTypeName(Gadget::staticMetaObject);
        static const QByteArray uri = QByteArrayLiteral("cpp.") + name;
        qRegisterMetaType<typename Gadget::Value>();
        qmlRegisterUncreatableMetaObject(Gadget::staticMetaObject, uri.constData(), 1, 0, name.constData(),
                                         QStringLiteral("%1 only names values").arg(QLatin1String(name)));
        return true;
    }();
    Q_UNUSED(published);
}

// Has object deleted (deferred, in its own thread) when the application is about to quit.
inline void deleteOnQuit(QObject* application, QObject* object)
{
    if (auto* app = qobject_cast<QCoreApplication*>(application)) {
        QObject::connect(app, &QCoreApplication::aboutToQuit, object, &QObject::deleteLater);
    }
}

} // namespace communication
