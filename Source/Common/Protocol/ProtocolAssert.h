#pragma once

#include <stdexcept>
#include <string>

namespace baltrin {

// Builds "ASSERT FAILED: \"<condition>\" in <path from Source\ on>, Line <n>".
// The path is taken from the compiler's file name and always written with
// backslashes, so the text is the same whatever the build machine.
std::string AssertionText(const char* condition, const char* file, int line);

[[noreturn]] void AssertionFailed(const char* condition, const char* file, int line);

} // namespace baltrin

// Checks a precondition of the device library; a broken one throws std::runtime_error.
#define BALTRIN_ASSERT(condition)                                                \
    do {                                                                         \
        if (!(condition)) {                                                      \
            ::baltrin::AssertionFailed(#condition, __FILE__, __LINE__);          \
        }                                                                        \
    } while (false)
