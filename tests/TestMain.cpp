// The one main() of an area's test program (TestMain.h): `<program> <TestClass> [Qt Test's
// arguments]` runs that class; without a class it runs each in turn, each in a process of its own
// as CTest runs them, and fails if one failed.

#include "TestMain.h"
#include "OwnConfiguration.h"

#include <QCoreApplication>
#include <QProcess>

#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <map>
#include <string>

namespace testmain {

namespace {
struct Class {
    std::string program; // tst_<name>: the file's name without its extension
    Run run;
};

std::map<std::string, Class>& classes()
{
    static std::map<std::string, Class> all;
    return all;
}
} // namespace

Registration::Registration(const char* className, const char* sourceFile, Run run)
{
    std::string program = sourceFile;
    program.erase(0, program.find_last_of('/') + 1);
    program.erase(program.find_last_of('.'));
    if (!classes().emplace(className, Class{program, run}).second) {
        std::fprintf(stderr, "two test classes %s in one program\n", className);
        std::abort();
    }
}

} // namespace testmain

int main(int argc, char* argv[])
{
    const auto& classes = testmain::classes();
    if (argc > 1) {
        const auto named = classes.find(argv[1]);
        if (named != classes.end()) {
            // Qt Test sees the former program's name, in this program's folder, and the arguments
            // after the class.
            std::string path = argv[0];
            path.erase(path.find_last_of('/') + 1);
            path += named->second.program;
            argv[1] = path.data();
            const OwnConfiguration configuration;
            if (!configuration.isValid())
                return 1;
            return named->second.run(argc - 1, argv + 1);
        }
        if (argv[1][0] != '-') {
            std::fprintf(stderr, "%s: no test class %s; this program has:\n", argv[0], argv[1]);
            for (const auto& [name, test] : classes)
                std::fprintf(stderr, "  %s\n", name.c_str());
            return 2;
        }
    }
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    int failed = 0;
    for (const auto& [name, test] : classes) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(app.applicationFilePath(), QStringList{QString::fromStdString(name)} + arguments);
        if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
            std::fprintf(stderr, "FAILED: %s\n", name.c_str());
            ++failed;
        }
    }
    std::fprintf(stderr, "%d of %zu test classes failed\n", failed, classes.size());
    return failed == 0 ? 0 : 1;
}
