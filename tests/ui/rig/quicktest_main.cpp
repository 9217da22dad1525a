/*
 * Runs the QML tests with the rig as set-up object; failed tests decide the exit code before the
 * rig's messages.
 */
#include "UiTestRig.h"

#include <QtQuickTest/quicktest.h>

#include "ImportQmlPlugins.h"

int main(int argc, char** argv)
{
    QTEST_SET_MAIN_SOURCE_PATH
    UiTestRig rig;
    const int result = quick_test_main_with_setup(argc, argv, UI_TEST_NAME, QUICK_TEST_SOURCE_DIR, &rig);
    return result != 0 ? result : rig.failures();
}
