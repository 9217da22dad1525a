// Read by moc before each test source (tests/CMakeLists.txt): the module headers (<QtTest>,
// <QtCore>, ...) then look already read, so moc skips the several hundred headers behind them,
// which took it ten seconds a test. moc needs none of them: a test's classes use Qt's types by
// name, and the macros moc must expand (Q_OBJECT, QML_ELEMENT, ...) come from the headers that
// define them, which the test or the project's headers include one by one.
#define QT_QTCORE_MODULE_H
#define QT_QTGUI_MODULE_H
#define QT_QTWIDGETS_MODULE_H
#define QT_QTNETWORK_MODULE_H
#define QT_QTSERIALPORT_MODULE_H
#define QT_QTQML_MODULE_H
#define QT_QTQUICK_MODULE_H
#define QT_QTTEST_MODULE_H
#define QT_QTQUICKTEST_MODULE_H
