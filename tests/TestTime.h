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

// What follows replaces Qt Test's internal QTRY_IMPL (Qt 6.4) and the QTRY_ macros with a default
// limit. A Qt whose macros differ would leave the waits at Qt's own limits without a word: the
// build stops here instead, naming the macro. Compared token by token with Qt 6.4's text.
#if !defined(QTRY_IMPL)
#error "tests/TestTime.h: Qt Test no longer defines QTRY_IMPL; the waits' limits are not replaced"
#endif
#if !defined(QTRY_LOOP_IMPL)
#error "tests/TestTime.h: Qt Test no longer defines QTRY_LOOP_IMPL, which the replaced QTRY_IMPL uses"
#endif
#if !defined(QTRY_TIMEOUT_DEBUG_IMPL)
#error "tests/TestTime.h: Qt Test no longer defines QTRY_TIMEOUT_DEBUG_IMPL, which the replaced QTRY_IMPL uses"
#endif
#if !defined(QTRY_VERIFY) || !defined(QTRY_VERIFY2) || !defined(QTRY_COMPARE) || !defined(QTRY_COMPARE_EQ) \
    || !defined(QTRY_COMPARE_NE) || !defined(QTRY_COMPARE_LT) || !defined(QTRY_COMPARE_LE) \
    || !defined(QTRY_COMPARE_GT) || !defined(QTRY_COMPARE_GE)
#error "tests/TestTime.h: Qt Test no longer defines one of QTRY_VERIFY, QTRY_VERIFY2, QTRY_COMPARE, QTRY_COMPARE_EQ/NE/LT/LE/GT/GE"
#endif
#if !defined(QTRY_VERIFY_WITH_TIMEOUT) || !defined(QTRY_VERIFY2_WITH_TIMEOUT) || !defined(QTRY_COMPARE_WITH_TIMEOUT) \
    || !defined(QTRY_COMPARE_EQ_WITH_TIMEOUT) || !defined(QTRY_COMPARE_NE_WITH_TIMEOUT) \
    || !defined(QTRY_COMPARE_LT_WITH_TIMEOUT) || !defined(QTRY_COMPARE_LE_WITH_TIMEOUT) \
    || !defined(QTRY_COMPARE_GT_WITH_TIMEOUT) || !defined(QTRY_COMPARE_GE_WITH_TIMEOUT)
#error "tests/TestTime.h: Qt Test no longer defines one of the QTRY_..._WITH_TIMEOUT macros"
#endif

#define ORVANE_TEST_TEXT_(...) #__VA_ARGS__
// A macro's whole expansion as text.
#define ORVANE_TEST_TEXT(...) ORVANE_TEST_TEXT_(__VA_ARGS__)

namespace testtime::qtmacros {
constexpr bool space(char c)
{
    return c == ' ' || c == '\t' || c == '\n';
}
// The same tokens, however the preprocessor spaced them.
constexpr bool same(const char* a, const char* b)
{
    for (;;) {
        while (space(*a))
            ++a;
        while (space(*b))
            ++b;
        if (*a != *b)
            return false;
        if (*a == '\0')
            return true;
        ++a;
        ++b;
    }
}
constexpr bool startsWith(const char* text, const char* part)
{
    for (; *part != '\0'; ++text, ++part) {
        if (*text != *part)
            return false;
    }
    return true;
}
constexpr bool contains(const char* text, const char* part)
{
    for (; *text != '\0'; ++text) {
        if (startsWith(text, part))
            return true;
    }
    return false;
}
} // namespace testtime::qtmacros

// Qt 6.4's texts, the two macros the replacement uses and the one it replaces (each on one line:
// both sides of a comparison then expand __LINE__ alike).
static_assert(testtime::qtmacros::same(ORVANE_TEST_TEXT(QTRY_LOOP_IMPL(E, T, P)), "if (!(E)) { QTest::qWait(0); } int qt_test_i = 0; for (; qt_test_i < T && !(QTest::runningTest() && QTest::currentTestFailed()) && !(E); qt_test_i += P) { QTest::qWait(P); }"),
              "tests/TestTime.h: Qt Test's QTRY_LOOP_IMPL has changed; the replaced QTRY_IMPL relies on it");
static_assert(testtime::qtmacros::same(ORVANE_TEST_TEXT(QTRY_TIMEOUT_DEBUG_IMPL(E, T, P)), ORVANE_TEST_TEXT(if (!(QTest::runningTest() && QTest::currentTestFailed()) && !(E)) { QTRY_LOOP_IMPL(E, 2 * (T), P) if ((E)) { QFAIL(qPrintable(QTest::Internal::formatTryTimeoutDebugMessage(u8"" "E", T, T + qt_test_i))); } })),
              "tests/TestTime.h: Qt Test's QTRY_TIMEOUT_DEBUG_IMPL has changed; the replaced QTRY_IMPL relies on it");
static_assert(testtime::qtmacros::same(ORVANE_TEST_TEXT(QTRY_IMPL(E, T)), ORVANE_TEST_TEXT(const int qt_test_step = T < 350 ? T / 7 + 1 : 50; const int qt_test_timeoutValue = T; { QTRY_LOOP_IMPL(E, qt_test_timeoutValue, qt_test_step) } QTRY_TIMEOUT_DEBUG_IMPL(E, qt_test_timeoutValue, qt_test_step))),
              "tests/TestTime.h: Qt Test's QTRY_IMPL has changed; its replacement below is written for Qt 6.4's");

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

// Each QTRY_ macro now waits through the replacement, with this build's limits.
#define ORVANE_TEST_REPLACED(...) testtime::qtmacros::contains(ORVANE_TEST_TEXT(__VA_ARGS__), "testtime::tryLimit(testtime::kTryMs)")
#define ORVANE_TEST_REPLACED_TIMEOUT(...) testtime::qtmacros::contains(ORVANE_TEST_TEXT(__VA_ARGS__), "testtime::tryLimit(T)")
static_assert(ORVANE_TEST_REPLACED(QTRY_VERIFY(E)) && ORVANE_TEST_REPLACED_TIMEOUT(QTRY_VERIFY_WITH_TIMEOUT(E, T)),
              "tests/TestTime.h: QTRY_VERIFY_WITH_TIMEOUT no longer waits through QTRY_IMPL");
static_assert(ORVANE_TEST_REPLACED(QTRY_VERIFY2(E, M)) && ORVANE_TEST_REPLACED_TIMEOUT(QTRY_VERIFY2_WITH_TIMEOUT(E, M, T)),
              "tests/TestTime.h: QTRY_VERIFY2_WITH_TIMEOUT no longer waits through QTRY_IMPL");
static_assert(ORVANE_TEST_REPLACED(QTRY_COMPARE(A, B)) && ORVANE_TEST_REPLACED_TIMEOUT(QTRY_COMPARE_WITH_TIMEOUT(A, B, T)),
              "tests/TestTime.h: QTRY_COMPARE_WITH_TIMEOUT no longer waits through QTRY_IMPL");
static_assert(ORVANE_TEST_REPLACED(QTRY_COMPARE_EQ(A, B)) && ORVANE_TEST_REPLACED_TIMEOUT(QTRY_COMPARE_EQ_WITH_TIMEOUT(A, B, T)),
              "tests/TestTime.h: QTRY_COMPARE_EQ_WITH_TIMEOUT no longer waits through QTRY_IMPL");
static_assert(ORVANE_TEST_REPLACED(QTRY_COMPARE_NE(A, B)) && ORVANE_TEST_REPLACED_TIMEOUT(QTRY_COMPARE_NE_WITH_TIMEOUT(A, B, T)),
              "tests/TestTime.h: QTRY_COMPARE_NE_WITH_TIMEOUT no longer waits through QTRY_IMPL");
static_assert(ORVANE_TEST_REPLACED(QTRY_COMPARE_LT(A, B)) && ORVANE_TEST_REPLACED_TIMEOUT(QTRY_COMPARE_LT_WITH_TIMEOUT(A, B, T)),
              "tests/TestTime.h: QTRY_COMPARE_LT_WITH_TIMEOUT no longer waits through QTRY_IMPL");
static_assert(ORVANE_TEST_REPLACED(QTRY_COMPARE_LE(A, B)) && ORVANE_TEST_REPLACED_TIMEOUT(QTRY_COMPARE_LE_WITH_TIMEOUT(A, B, T)),
              "tests/TestTime.h: QTRY_COMPARE_LE_WITH_TIMEOUT no longer waits through QTRY_IMPL");
static_assert(ORVANE_TEST_REPLACED(QTRY_COMPARE_GT(A, B)) && ORVANE_TEST_REPLACED_TIMEOUT(QTRY_COMPARE_GT_WITH_TIMEOUT(A, B, T)),
              "tests/TestTime.h: QTRY_COMPARE_GT_WITH_TIMEOUT no longer waits through QTRY_IMPL");
static_assert(ORVANE_TEST_REPLACED(QTRY_COMPARE_GE(A, B)) && ORVANE_TEST_REPLACED_TIMEOUT(QTRY_COMPARE_GE_WITH_TIMEOUT(A, B, T)),
              "tests/TestTime.h: QTRY_COMPARE_GE_WITH_TIMEOUT no longer waits through QTRY_IMPL");
#undef ORVANE_TEST_REPLACED
#undef ORVANE_TEST_REPLACED_TIMEOUT
#endif
