/*
 * Reads Java-style properties text into a map and expands ${NAME} references in the values. load
 * joins continued lines into one logical line, and parseLine splits that into key and value while
 * decoding escapes. Values are stored unexpanded and substituted on request, so a reference may
 * name a key defined further down. One Budget is passed through the whole recursion and bounds its
 * total work.
 */
#include <log4qt/propertyconfigurator.h>

#include "appenders.h"

#include <QStringList>

#include <algorithm>
#include <cctype>

namespace Log4Qt {

namespace {

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\f');
}

int skipBlanks(const QString& s, int i)
{
    while (i < s.size() && isBlank(s.at(i)))
        ++i;
    return i;
}

// Decodes the escape whose backslash is at s[i]; returns the index after it.
int unescape(const QString& s, int i, QString& out)
{
    if (i + 1 >= s.size())
        return i + 1; // a lone trailing backslash stands for nothing
    const QChar c = s.at(i + 1);
    switch (c.unicode()) {
    case 't': out += QLatin1Char('\t'); return i + 2;
    case 'n': out += QLatin1Char('\n'); return i + 2;
    case 'r': out += QLatin1Char('\r'); return i + 2;
    case 'f': out += QLatin1Char('\f'); return i + 2;
    case 'u': {
        const QString hex = s.mid(i + 2, 4);
        // Near the end of the line mid returns fewer than four characters, hence the size test.
        // toLatin1 gives 0 for a character outside Latin-1, which isxdigit rejects.
        const bool valid = hex.size() == 4 && std::all_of(hex.cbegin(), hex.cend(), [](QChar h) {
            return std::isxdigit(static_cast<unsigned char>(h.toLatin1())) != 0;
        });
        if (valid) {
            out += QChar(hex.toUShort(nullptr, 16));
            return i + 6;
        }
        out += c; // malformed: keep the 'u' and carry on
        return i + 2;
    }
    // Any other escaped character stands for itself, which lets a key contain '=', ':' or a blank.
    default: out += c; return i + 2;
    }
}

void parseLine(const QString& line, QHash<QString, QString>& values)
{
    QString key;
    int i = 0;
    while (i < line.size()) {
        const QChar c = line.at(i);
        if (c == QLatin1Char('\\')) {
            i = unescape(line, i, key);
        } else if (c == QLatin1Char('=') || c == QLatin1Char(':') || isBlank(c)) {
            break;
        } else {
            key += c;
            ++i;
        }
    }
    // At most one '=' or ':' is taken, with the blanks around it: "a = =b" gives the key "a" and
    // the value "=b". A line with only a key gets an empty value.
    i = skipBlanks(line, i);
    if (i < line.size() && (line.at(i) == QLatin1Char('=') || line.at(i) == QLatin1Char(':')))
        i = skipBlanks(line, i + 1);
    QString value;
    while (i < line.size()) {
        if (line.at(i) == QLatin1Char('\\'))
            i = unescape(line, i, value);
        else
            value += line.at(i++);
    }
    // A repeated key replaces the earlier value, so the last one in the text wins.
    values.insert(key, value);
}

// Pairs are escaped backslashes: two at the end mean one literal backslash, three mean one and a
// continuation.
bool endsWithOddBackslashes(const QString& line)
{
    int n = 0;
    for (int i = line.size() - 1; i >= 0 && line.at(i) == QLatin1Char('\\'); --i)
        ++n;
    return n % 2 == 1;
}

} // namespace

Properties Properties::load(const QByteArray& text)
{
    Properties result;
    QString normalised = QString::fromUtf8(text);
    // The pair must be replaced first; otherwise it would turn into two line ends, and the empty
    // line between them would end a continuation.
    normalised.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList lines = normalised.split(QLatin1Char('\n'));

    QString logical;
    bool continuing = false;
    for (const QString& physical : lines) {
        const QString part = physical.mid(skipBlanks(physical, 0));
        // Within a continuation, a leading # or ! is data and an empty line ends the logical line.
        if (!continuing && (part.isEmpty() || part.startsWith(QLatin1Char('#')) || part.startsWith(QLatin1Char('!'))))
            continue;
        logical += part;
        continuing = endsWithOddBackslashes(part);
        if (continuing) {
            logical.chop(1);
            continue;
        }
        parseLine(logical, result.m_values);
        logical.clear();
    }
    // Text that ends in a continuation still has a pending line to store.
    if (!logical.isEmpty())
        parseLine(logical, result.m_values);
    return result;
}

// What one substitution may still spend: references repeated within references
// multiply, ten of them in one value expand past any memory within a few levels.
struct Properties::Budget
{
    int substitutions = 0;
    bool exceeded = false;
};

QString Properties::substitute(const QString& text) const
{
    Budget budget;
    const QString result = substitute(text, 0, budget);
    if (!budget.exceeded)
        return result;
    warnOnce(QStringLiteral("a value expands to more than %1 characters or %2 substitutions; it is left empty")
                 .arg(kMaxSubstitutedLength)
                 .arg(kMaxSubstitutions));
    return QString();
}

// With x defined as ${x}, the call at depth 9 returns its text unexpanded, so the value ends up as
// "${x}".
QString Properties::substitute(const QString& text, int depth, Budget& budget) const
{
    // The depth limit stops self-referencing definitions.
    if (depth > 8)
        return text;
    QString result;
    int i = 0;
    while (i < text.size() && !budget.exceeded) {
        const int start = text.indexOf(QLatin1String("${"), i);
        const int end = start < 0 ? -1 : text.indexOf(QLatin1Char('}'), start + 2);
        // Without a closing brace the rest is copied as it stands, including the "${".
        if (end < 0) {
            result += QStringView(text).mid(i);
            break;
        }
        result += QStringView(text).mid(i, start - i);
        // Nested references use the same counter: 256 replacements pass, and the next one ends the
        // expansion at all depths.
        if (++budget.substitutions > kMaxSubstitutions) {
            budget.exceeded = true;
            break;
        }
        const QString name = text.mid(start + 2, end - start - 2);
        // A property's value is expanded in turn, while text from the environment is inserted as
        // it is.
        if (m_values.contains(name))
            result += substitute(m_values.value(name), depth + 1, budget);
        else
            result += qEnvironmentVariable(name.toLocal8Bit().constData());
        i = end + 1;
        if (result.size() > kMaxSubstitutedLength)
            budget.exceeded = true;
    }
    // Covers text added just before a break, such as a long tail after the last reference, which
    // the check in the loop does not see.
    if (result.size() > kMaxSubstitutedLength)
        budget.exceeded = true;
    return budget.exceeded ? QString() : result;
}

} // namespace Log4Qt
