#include "ProtocolAssert.h"

namespace baltrin {

std::string AssertionText(const char* condition, const char* file, int line)
{
    std::string path = file != nullptr ? file : "";
    for (char& c : path) {
        if (c == '/') {
            c = '\\';
        }
    }
    // Keep the path from the last "Source\" folder on; a path without one stays whole.
    const std::string marker = "Source\\";
    std::size_t pos = path.rfind("\\" + marker);
    if (pos != std::string::npos) {
        path.erase(0, pos + 1);
    }

    std::string text = "ASSERT FAILED: \"";
    text += condition != nullptr ? condition : "";
    text += "\" in ";
    text += path;
    text += ", Line ";
    text += std::to_string(line);
    return text;
}

void AssertionFailed(const char* condition, const char* file, int line)
{
    throw std::runtime_error(AssertionText(condition, file, line));
}

} // namespace baltrin
