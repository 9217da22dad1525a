/*
 * Turns log4j-style properties into a finished Configuration for the Repository, and can repeat
 * that whenever the file changes. Keys are first brought to their log4j spelling; a Builder then
 * reads the logger lines, creates the appenders they name and applies the additivity flags.
 * Watching belongs to the application's main thread, to which calls from other threads are queued,
 * and its shared state is the current watcher, which owns its timers. A notification or a poll
 * re-reads the file, and new content takes the same path as the first load.
 */
#include <log4qt/propertyconfigurator.h>

#include "appenders.h"
#include "repository.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QPointer>
#include <QThread>
#include <QTimer>

namespace Log4Qt {

namespace {

// The two root spellings fill the same entry, as do the logger and category prefixes for equal
// names.
const QString rootKey = QStringLiteral("log4j.rootLogger");
const QString rootCategoryKey = QStringLiteral("log4j.rootCategory");
const QString loggerPrefix = QStringLiteral("log4j.logger.");
const QString categoryPrefix = QStringLiteral("log4j.category.");
const QString additivityPrefix = QStringLiteral("log4j.additivity.");
const QString appenderPrefix = QStringLiteral("log4j.appender.");

// Beyond these a value is taken for a mistake.
constexpr qint64 kMaxFileSize = qint64(1) << 40;
// Inclusive, and not a clamp: 1000 is kept, while 1001 gives the caller's fallback.
constexpr int kMaxBackupIndex = 1000;

// "10MB", "500KB", "1GB" or plain bytes.
qint64 parseFileSize(const QString& text, qint64 fallback)
{
    // Upper case lets "10mb" match the table; without a suffix the unit stays 1.
    QString number = text.trimmed().toUpper();
    qint64 unit = 1;
    struct Suffix
    {
        const char* text;
        qint64 factor;
    };
    for (const Suffix suffix : {Suffix{"KB", 1024}, Suffix{"MB", 1024 * 1024}, Suffix{"GB", 1024 * 1024 * 1024}}) {
        if (number.endsWith(QLatin1String(suffix.text))) {
            number.chop(2);
            unit = suffix.factor;
            break;
        }
    }
    bool ok = false;
    // The second trim allows a space before the suffix: "10 MB" leaves "10 " and gives 10 *
    // 1048576 = 10485760. "1.5GB" and "10B" are not whole numbers and end in the fallback.
    const qint64 value = number.trimmed().toLongLong(&ok);
    // Checked before the multiplication, which would overflow.
    if (!ok || value <= 0 || value > kMaxFileSize / unit) {
        warnOnce(QStringLiteral("bad file size \"%1\"").arg(text));
        return fallback;
    }
    // For GB the limit was 2^40 / 2^30 = 1024, so "1024GB" still passes and the product never
    // exceeds 2^40.
    return value * unit;
}

// Every roll-over renames each backup: a huge count would hold the logging thread.
int parseBackupIndex(const QString& text, int fallback)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    // Zero passes, unlike in parseFileSize; text too large for an int leaves ok false.
    if (!ok || value < 0 || value > kMaxBackupIndex) {
        warnOnce(QStringLiteral("bad MaxBackupIndex \"%1\"").arg(text));
        return fallback;
    }
    return value;
}

// Serves one build. It holds a reference to the properties, which must outlive it, and its
// appender cache ends with it, so a reload gets new appender objects.
class Builder
{
public:
    explicit Builder(const Properties& properties) : m_properties(properties) {}

    std::shared_ptr<Configuration> build()
    {
        auto configuration = std::make_shared<Configuration>();
        const QString threshold = m_properties.value(QStringLiteral("log4j.threshold")).trimmed();
        if (!threshold.isEmpty())
            configuration->threshold = level(threshold).value_or(Level::ALL_INT);
        // operator[] inserts default settings on first mention: "log4j.logger.net.http" creates
        // the entry "net.http", and the root goes under the empty name.
        for (const QString& key : m_properties.keys()) {
            if (key == rootKey || key == rootCategoryKey)
                configureLogger(configuration->loggers[QString()], m_properties.value(key), true);
            else if (key.startsWith(loggerPrefix))
                configureLogger(configuration->loggers[key.mid(loggerPrefix.size())], m_properties.value(key), false);
            else if (key.startsWith(categoryPrefix))
                configureLogger(configuration->loggers[key.mid(categoryPrefix.size())], m_properties.value(key), false);
        }
        // Any text but "false" means additive. A logger named by an additivity line alone gets an
        // entry with no level and no appenders.
        for (const QString& key : m_properties.keys()) {
            if (key.startsWith(additivityPrefix))
                configuration->loggers[key.mid(additivityPrefix.size())].additive =
                    m_properties.value(key).trimmed().compare(QLatin1String("false"), Qt::CaseInsensitive) != 0;
        }
        return configuration;
    }

private:
    // An unknown name gives an empty optional: a logger's level is then unset, while the threshold
    // callers substitute ALL_INT.
    static std::optional<Level> level(const QString& name)
    {
        bool ok = false;
        const Level result = Level::fromString(name, &ok);
        if (!ok)
            warnOnce(QStringLiteral("unknown level \"%1\"").arg(name));
        return ok ? std::optional<Level>(result) : std::nullopt;
    }

    // "LEVEL, appender, ..." with the level optional.
    void configureLogger(LoggerSettings& settings, const QString& value, bool isRoot)
    {
        // "DEBUG, A1, , A2" gives the level DEBUG and the appenders A1 and A2; ", A1" sets no
        // level but still attaches A1.
        const QStringList items = value.split(QLatin1Char(','));
        const QString levelName = items.value(0).trimmed();
        // Both words mean no level of its own, which an unset level already expresses. The root
        // has no parent, so there the word goes to level() like any other name.
        const bool inherit = levelName.compare(QLatin1String("INHERITED"), Qt::CaseInsensitive) == 0 ||
                             levelName.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0;
        if (!levelName.isEmpty() && !(inherit && !isRoot))
            settings.level = level(levelName);
        for (int i = 1; i < items.size(); ++i) {
            const QString name = items.at(i).trimmed();
            if (name.isEmpty())
                continue;
            // An appender that could not be created is null and is left out, so the list holds no
            // null pointers.
            if (auto appender = this->appender(name))
                settings.appenders.push_back(appender);
        }
    }

    // Loggers naming the same appender share one object; otherwise two file appenders would be
    // made for the same file.
    std::shared_ptr<Appender> appender(const QString& name)
    {
        if (m_appenders.contains(name))
            return m_appenders.value(name);
        std::shared_ptr<Appender> result = createAppender(name);
        m_appenders.insert(name, result); // also remembers failures, so they are reported once
        return result;
    }

    std::shared_ptr<Appender> createAppender(const QString& name) const
    {
        const QString prefix = appenderPrefix + name;
        // Keeps the last part of the class name: "org.apache.log4j.FileAppender" and
        // "Log4Qt::FileAppender" both become "FileAppender".
        const QString className = m_properties.value(prefix).trimmed().replace(QLatin1String("::"), QLatin1String("."))
                                      .section(QLatin1Char('.'), -1);
        // Option names compare without case, as "File" and "file" both appear in the wild.
        QHash<QString, QString> options;
        for (const QString& key : m_properties.keys()) {
            // The added dot keeps A1 from taking the options of A10.
            // "log4j.appender.A1.layout.ConversionPattern" is stored as
            // "layout.conversionpattern", so the lookups must use lower case.
            if (key.startsWith(prefix + QLatin1Char('.')))
                options.insert(key.mid(prefix.size() + 1).toLower(), m_properties.value(key));
        }
        const PatternLayout layout(layoutPattern(options));
        const Level threshold = options.contains(QStringLiteral("threshold"))
                                    ? level(options.value(QStringLiteral("threshold"))).value_or(Level::ALL_INT)
                                    : Level::ALL_INT;
        const QString fileName = options.value(QStringLiteral("file")).trimmed();
        const bool append = options.value(QStringLiteral("append")).trimmed().compare(QLatin1String("false"),
                                                                                       Qt::CaseInsensitive) != 0;
        if (className == QLatin1String("ConsoleAppender")) {
            // A target other than the two names for standard error, or none, means standard
            // output.
            const QString target = options.value(QStringLiteral("target")).trimmed();
            const bool toStderr = target.compare(QLatin1String("System.err"), Qt::CaseInsensitive) == 0 ||
                                  target.compare(QLatin1String("STDERR_TARGET"), Qt::CaseInsensitive) == 0;
            return std::make_shared<ConsoleAppender>(layout, threshold, toStderr ? stderr : stdout);
        }
        if (className == QLatin1String("FileAppender") || className == QLatin1String("RollingFileAppender")) {
            if (fileName.isEmpty()) {
                warnOnce(QStringLiteral("appender %1 has no File").arg(name));
                return nullptr;
            }
            if (className == QLatin1String("FileAppender"))
                return std::make_shared<FileAppender>(layout, threshold, fileName, append);
            // A missing size takes 10 MB silently; a bad one takes the same with a warning.
            const qint64 maxSize = options.contains(QStringLiteral("maxfilesize"))
                                       ? parseFileSize(options.value(QStringLiteral("maxfilesize")), 10 * 1024 * 1024)
                                       : 10 * 1024 * 1024;
            const int maxBackupIndex =
                parseBackupIndex(options.value(QStringLiteral("maxbackupindex"), QStringLiteral("1")), 1);
            return std::make_shared<RollingFileAppender>(layout, threshold, fileName, append, maxSize,
                                                         maxBackupIndex);
        }
        warnOnce(className.isEmpty() ? QStringLiteral("appender %1 is not defined").arg(name)
                                     : QStringLiteral("unknown appender class for %1").arg(name));
        return nullptr;
    }

    // Expresses the fixed layouts as patterns, so one layout class serves them all. SimpleLayout
    // and TTCCLayout ignore a ConversionPattern; other names, or none, use it.
    static QString layoutPattern(const QHash<QString, QString>& options)
    {
        const QString layout = options.value(QStringLiteral("layout")).trimmed().section(QLatin1Char('.'), -1);
        if (layout == QLatin1String("SimpleLayout"))
            return QStringLiteral("%p - %m%n");
        if (layout == QLatin1String("TTCCLayout"))
            return QStringLiteral("%r [%t] %p %c - %m%n");
        return options.value(QStringLiteral("layout.conversionpattern"), QStringLiteral("%m%n"));
    }

    const Properties& m_properties;
    QHash<QString, std::shared_ptr<Appender>> m_appenders;
};

// log4qt.* keys mean the same as log4j.* ones and win when both are given.
Properties canonical(const Properties& properties)
{
    // "log4qt.rootLogger" loses its 7-character prefix and overwrites "log4j.rootLogger" in the
    // copy; the caller's properties stay as given.
    Properties result = properties;
    for (const QString& key : properties.keys()) {
        if (key.startsWith(QLatin1String("log4qt.")))
            result.setProperty(QStringLiteral("log4j.") + key.mid(7), properties.rawValue(key));
    }
    return result;
}

// Runs fn in the application's main thread, where the watcher lives.
template <typename Fn>
void inMainThread(Fn fn)
{
    // Without an application object fn runs at once in the calling thread. A queued fn runs after
    // this function has returned, so it must capture by value.
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread())
        fn();
    else
        QMetaObject::invokeMethod(app, fn, Qt::QueuedConnection);
}

// Touched only in the main thread.
QPointer<QFileSystemWatcher> watcher;

void stopWatching()
{
    // The QPointer is null if the application has already destroyed the watcher, its child. The
    // timers are destroyed with the watcher, which ends their connections.
    if (watcher)
        watcher->deleteLater();
    watcher = nullptr;
}

// Editors often replace the file instead of writing it, which ends the watch on
// the file itself; the directory watch and a slow poll catch that and anything
// the notifications miss. The content decides whether anything changed.
void startWatching(const QString& fileName, const QByteArray& loaded)
{
    stopWatching();
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) {
        warnOnce(QStringLiteral("no application object: %1 is not watched").arg(fileName));
        return;
    }
    watcher = new QFileSystemWatcher(app);
    auto* settle = new QTimer(watcher);
    // Each notification restarts the 100 ms, so a burst ends in one check: signals at 0, 40 and 90
    // ms give a check at 190 ms.
    settle->setSingleShot(true);
    settle->setInterval(100);
    auto* poll = new QTimer(watcher);
    poll->setInterval(2000);

    // The lambda keeps its own watcher, as the global may later point at another one.
    QFileSystemWatcher* self = watcher;
    auto last = std::make_shared<QByteArray>(loaded); // shared by both connections
    auto check = [self, fileName, last] {
        // A replaced file has dropped out of the watch. It is added again before the read, so a
        // write after the read still raises a notification.
        if (QFileInfo::exists(fileName) && !self->files().contains(fileName))
            self->addPath(fileName);
        QFile file(fileName);
        // While the file cannot be read, the present configuration and the remembered content
        // stay, and a later check tries again.
        if (!file.open(QIODevice::ReadOnly))
            return;
        const QByteArray content = file.readAll();
        if (content == *last)
            return;
        *last = content;
        // Parses the bytes just compared instead of reading again, so the remembered content
        // matches what was loaded.
        PropertyConfigurator::configure(Properties::load(content));
    };
    QObject::connect(settle, &QTimer::timeout, self, check);
    QObject::connect(poll, &QTimer::timeout, self, check);
    QObject::connect(self, &QFileSystemWatcher::fileChanged, settle, qOverload<>(&QTimer::start));
    QObject::connect(self, &QFileSystemWatcher::directoryChanged, settle, qOverload<>(&QTimer::start));
    // Watched even when the file does not exist yet, so that its creation is noticed.
    self->addPath(QFileInfo(fileName).absolutePath());
    if (QFileInfo::exists(fileName))
        self->addPath(fileName);
    poll->start();
    check(); // catches a change made before the watch began
}

} // namespace

void PropertyConfigurator::configure(const Properties& properties)
{
    // Builder refers to this object, so it must live until build() returns.
    const Properties all = canonical(properties);
    Repository::instance().setConfiguration(Builder(all).build());
}

// On a read failure the current configuration stays in force. A running watch is not touched
// either way.
bool PropertyConfigurator::configure(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        warnOnce(QStringLiteral("cannot read %1: %2").arg(fileName, file.errorString()));
        return false;
    }
    configure(Properties::load(file.readAll()));
    return true;
}

// Loads in the calling thread, so the configuration is in force on return, while the watch may
// start later. It starts even when false is returned, so a file created afterwards is picked up.
bool PropertyConfigurator::configureAndWatch(const QString& fileName)
{
    QFile file(fileName);
    QByteArray content;
    const bool readable = file.open(QIODevice::ReadOnly);
    if (readable) {
        content = file.readAll();
        configure(Properties::load(content));
    } else {
        warnOnce(QStringLiteral("cannot read %1: %2").arg(fileName, file.errorString()));
    }
    // Made absolute now, so a later change of the working directory does not move the watch.
    const QString absolute = QFileInfo(fileName).absoluteFilePath();
    inMainThread([absolute, content] { startWatching(absolute, content); });
    return readable;
}

// Publishes a configuration without loggers and ends the watch, since a later edit of the file
// would otherwise bring its settings back.
void PropertyConfigurator::resetConfiguration()
{
    Repository::instance().setConfiguration(std::make_shared<Configuration>());
    inMainThread([] { stopWatching(); });
}

} // namespace Log4Qt
