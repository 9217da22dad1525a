#pragma once

namespace files {

// The signal a write past the process's file size limit (`ulimit -f`) raises ends the program by
// default, and the user is told nothing. Ignored, the write fails with EFBIG instead, and the save
// or export says "File too large" as it says a full disk.
class FileSizeSignal {
public:
    // At start, before any file is written; once for the whole process.
    static void ignore();
};

} // namespace files
