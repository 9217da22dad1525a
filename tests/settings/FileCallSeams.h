#pragma once

#include <QByteArray>

#include <functional>

// Test-only stand-ins for two system calls of this test program, reaching the real calls unless
// armed. The writer's calls land here: fsync from our own code, open64 from Qt's.
namespace seams {

// Every fsync fails with `error` (an errno value) until called again with 0.
void failSync(int error);

// Runs `after` once, right after the next open of `path` has opened it (in the calling thread of
// that open); an empty `after` disarms.
void afterOpen(const QByteArray& path, std::function<void()> after);

} // namespace seams
