/*
 * Makes the process ignore SIGXFSZ on Unix; elsewhere does nothing.
 */
#include "FileSizeSignal.h"

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <csignal>
#endif

namespace files {

void FileSizeSignal::ignore()
{
#ifdef Q_OS_UNIX
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

} // namespace files
