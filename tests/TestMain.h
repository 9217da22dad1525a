#pragma once

// The tests of an area are one program (tests/CMakeLists.txt): their sources are compiled
// together, so Qt's and the back end's headers are parsed once per area, not once per test.
// Each test class keeps its own QTEST_MAIN line; here that line registers the class instead of
// defining main(), and the area's one main() (TestMain.cpp) runs the class named on its command
// line, with the application object and set-up that line asked for. CTest runs each class in a
// process of its own, as before, and the class sees the name of its former program (tst_<name>,
// its file's name) as argv[0], hence as its application's name: a flow's pictures, a log file or
// a folder named after the application stay apart from the other tests of the area.

#include <QtTest/qtest.h>

namespace testmain {

using Run = int (*)(int argc, char* argv[]);

// Adds a test class, defined in the source file sourceFile, to the program's list (at start-up,
// before main()).
struct Registration {
    Registration(const char* className, const char* sourceFile, Run run);
};

} // namespace testmain

// What Qt's QTEST_MAIN_WRAPPER does in main(), in a function of the class's own.
#define ORVANE_TEST_REGISTER(TestObject, ...) \
    namespace { \
    int orvaneTestRun_##TestObject(int argc, char* argv[]) \
    { \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>(); \
        __VA_ARGS__ \
        TestObject tc; \
        QTEST_SET_MAIN_SOURCE_PATH \
        return QTest::qExec(&tc, argc, argv); \
    } \
    const testmain::Registration orvaneTestRegistration_##TestObject(#TestObject, __FILE__, \
        orvaneTestRun_##TestObject); \
    }

#undef QTEST_MAIN
#undef QTEST_GUILESS_MAIN
#undef QTEST_APPLESS_MAIN
#define QTEST_MAIN(TestObject) ORVANE_TEST_REGISTER(TestObject, QTEST_MAIN_SETUP())
#define QTEST_GUILESS_MAIN(TestObject) ORVANE_TEST_REGISTER(TestObject, QTEST_QAPP_SETUP(QCoreApplication))
#define QTEST_APPLESS_MAIN(TestObject) ORVANE_TEST_REGISTER(TestObject, )

// The namespace each test source of a program is compiled in (tests/CMakeLists.txt).
#define ORVANE_UNITY_NAMESPACE(n) ORVANE_UNITY_NAMESPACE_(n)
#define ORVANE_UNITY_NAMESPACE_(n) orvane_test_##n
