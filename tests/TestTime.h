#pragma once

// The time limits of the tests' waits. A build with the address sanitizer runs the same code
// several times slower: every limit is scaled by one factor for the whole build, so that a wait
// for a condition fails only when the condition does not come, not because the build is slow.

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORVANE_TEST_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ORVANE_TEST_SANITIZED 1
#endif

namespace testtime {

#ifdef ORVANE_TEST_SANITIZED
constexpr int kFactor = 4;
#else
constexpr int kFactor = 1;
#endif

// A wait's limit for this build, from its limit in a normal build.
constexpr int limit(int milliseconds)
{
    return milliseconds * kFactor;
}

} // namespace testtime

// Qt Test's QTRY_ waits give up after 5 s unless told otherwise: short for a sanitizer build on a
// slow, busy machine. Every test includes this file (tests/CMakeLists.txt), so their default is
// this build's limit instead. A wait ends as soon as its condition holds: a passing test waits no
// longer for it.
#if __has_include(<QtTest/qtestcase.h>)
#include <QtTest/qtestcase.h>

namespace testtime {
constexpr int kTryMs = limit(20000);

// What a wait with a limit of its own (a QTRY_ wait, a spy's wait for a signal that must come)
// waits at most: that limit in this build, and never less than the default. A limit written for a
// quick machine is no reason to fail on a slow one.
constexpr int tryLimit(int milliseconds)
{
    return limit(milliseconds) > kTryMs ? limit(milliseconds) : kTryMs;
}
} // namespace testtime

// Every QTRY_ macro waits through this one; it polls as often as before.
#undef QTRY_IMPL
#define QTRY_IMPL(expr, timeout) \
    const int qt_test_step = (timeout) < 350 ? (timeout) / 7 + 1 : 50; \
    const int qt_test_timeoutValue = testtime::tryLimit(timeout); \
    { QTRY_LOOP_IMPL(expr, qt_test_timeoutValue, qt_test_step) } \
    QTRY_TIMEOUT_DEBUG_IMPL(expr, qt_test_timeoutValue, qt_test_step)

#undef QTRY_VERIFY
#undef QTRY_VERIFY2
#undef QTRY_COMPARE
#undef QTRY_COMPARE_EQ
#undef QTRY_COMPARE_NE
#undef QTRY_COMPARE_LT
#undef QTRY_COMPARE_LE
#undef QTRY_COMPARE_GT
#undef QTRY_COMPARE_GE
#define QTRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT(expr, testtime::kTryMs)
#define QTRY_VERIFY2(expr, messageExpression) QTRY_VERIFY2_WITH_TIMEOUT(expr, messageExpression, testtime::kTryMs)
#define QTRY_COMPARE(expr, expected) QTRY_COMPARE_WITH_TIMEOUT(expr, expected, testtime::kTryMs)
#define QTRY_COMPARE_EQ(left, right) QTRY_COMPARE_EQ_WITH_TIMEOUT(left, right, testtime::kTryMs)
#define QTRY_COMPARE_NE(left, right) QTRY_COMPARE_NE_WITH_TIMEOUT(left, right, testtime::kTryMs)
#define QTRY_COMPARE_LT(left, right) QTRY_COMPARE_LT_WITH_TIMEOUT(left, right, testtime::kTryMs)
#define QTRY_COMPARE_LE(left, right) QTRY_COMPARE_LE_WITH_TIMEOUT(left, right, testtime::kTryMs)
#define QTRY_COMPARE_GT(left, right) QTRY_COMPARE_GT_WITH_TIMEOUT(left, right, testtime::kTryMs)
#define QTRY_COMPARE_GE(left, right) QTRY_COMPARE_GE_WITH_TIMEOUT(left, right, testtime::kTryMs)
#endif
