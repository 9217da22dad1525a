#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

namespace Log4Qt {

// Key/value pairs in Java properties syntax.
class Properties
{
public:
    // Parses UTF-8 text: # and ! comments, key=value / key:value / key value,
    // backslash line continuations and escapes (\t \n \r \f \uXXXX).
    static Properties load(const QByteArray& text);

    void setProperty(const QString& key, const QString& value) { m_values.insert(key, value); }
    bool contains(const QString& key) const { return m_values.contains(key); }
    QStringList keys() const { return m_values.keys(); }
    // The value as written.
    QString rawValue(const QString& key) const { return m_values.value(key); }
    // The value with every ${NAME} replaced by the property NAME, else the
    // environment variable NAME, else nothing. A result longer than
    // kMaxSubstitutedLength, or one that takes more than kMaxSubstitutions
    // replacements, is a configuration error: it is reported once and the
    // value is empty.
    QString value(const QString& key) const { return substitute(m_values.value(key)); }
    QString substitute(const QString& text) const;

    static constexpr int kMaxSubstitutedLength = 8192;
    static constexpr int kMaxSubstitutions = 256;

private:
    struct Budget;
    QString substitute(const QString& text, int depth, Budget& budget) const;

    QHash<QString, QString> m_values;
};

class PropertyConfigurator
{
public:
    // Replace the whole configuration by the one described; keys may start
    // with "log4j." or "log4qt.". Problems are skipped with one warning on stderr.
    static void configure(const Properties& properties);
    // Returns false (keeping the current configuration) when the file cannot be read.
    static bool configure(const QString& fileName);
    // As configure(fileName), then re-read the file whenever it changes. The
    // watching runs in the application's main thread.
    static bool configureAndWatch(const QString& fileName);
    // Back to the unconfigured state (no appenders, so nothing is written); stops watching.
    static void resetConfiguration();
};

} // namespace Log4Qt
