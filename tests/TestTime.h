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
