// The one main() of an area's test program (TestMain.h): `<program> <TestClass> [Qt Test's
// arguments]` runs that class; without a class it runs each in turn, each in a process of its own
// as CTest runs them, and fails if one failed.

#include "TestMain.h"

#include <QCoreApplication>
#include <QProcess>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

namespace testmain {

namespace {
std::map<std::string, Run>& classes()
{
    static std::map<std::string, Run> all;
    return all;
}
} // namespace

Registration::Registration(const char* className, Run run)
{
    classes().emplace(className, run);
}

} // namespace testmain

int main(int argc, char* argv[])
{
    const auto& classes = testmain::classes();
    if (argc > 1) {
        const auto named = classes.find(argv[1]);
        if (named != classes.end()) {
            // Qt Test sees the program's name and the arguments after the class.
            argv[1] = argv[0];
            return named->second(argc - 1, argv + 1);
        }
        if (argv[1][0] != '-') {
            std::fprintf(stderr, "%s: no test class %s; this program has:\n", argv[0], argv[1]);
            for (const auto& [name, run] : classes)
                std::fprintf(stderr, "  %s\n", name.c_str());
            return 2;
        }
    }
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    int failed = 0;
    for (const auto& [name, run] : classes) {
        QProcess test;
        test.setProcessChannelMode(QProcess::ForwardedChannels);
        test.start(app.applicationFilePath(), QStringList{QString::fromStdString(name)} + arguments);
        if (!test.waitForFinished(-1) || test.exitStatus() != QProcess::NormalExit || test.exitCode() != 0) {
            std::fprintf(stderr, "FAILED: %s\n", name.c_str());
            ++failed;
        }
    }
    std::fprintf(stderr, "%d of %zu test classes failed\n", failed, classes.size());
    return failed == 0 ? 0 : 1;
}
