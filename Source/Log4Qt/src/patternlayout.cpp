/*
 * Turns a log4j-style pattern into the text of each event. The constructor parses the pattern once
 * into literal and conversion parts, and format walks these parts in order, so no message pays for
 * parsing. Date options are translated to Qt's notation during parsing; RELATIVE alone stays as a
 * marker that format recognises. format changes no member, so threads may share one layout without
 * a lock.
 */
#include <log4qt/patternlayout.h>

namespace Log4Qt {

namespace {

// log4j date patterns are Java ones; Qt's are close. Java's S (fraction) and Z
// (zone) and the a / E names are mapped; z stays Qt's milliseconds.
QString toQtDateFormat(const QString& option)
{
    if (option.isEmpty() || option == QLatin1String("ISO8601"))
        return QStringLiteral("yyyy-MM-dd HH:mm:ss,zzz");
    if (option == QLatin1String("ABSOLUTE"))
        return QStringLiteral("HH:mm:ss,zzz");
    if (option == QLatin1String("DATE"))
        return QStringLiteral("dd MMM yyyy HH:mm:ss,zzz");
    QString result;
    int i = 0;
    while (i < option.size()) {
        const QChar c = option.at(i);
        int run = 1;
        if (c == QLatin1Char('\'')) {
            // Quoted text is copied with its quotes, which Qt's date formats understand as well;
            // an unclosed quote takes the rest of the option.
            const int close = option.indexOf(QLatin1Char('\''), i + 1);
            run = (close < 0 ? option.size() : close + 1) - i;
            result += QStringView(option).mid(i, run);
            i += run;
            continue;
        }
        // A run of equal letters is translated as one group, so "SSS" gives one "zzz" instead of
        // three, and "EEEE" gives "dddd" where "EEE" gives "ddd".
        while (i + run < option.size() && option.at(i + run) == c)
            ++run;
        if (c == QLatin1Char('S'))
            result += QLatin1String("zzz");
        else if (c == QLatin1Char('Z'))
            result += QLatin1Char('t');
        else if (c == QLatin1Char('a'))
            result += QLatin1String("AP");
        else if (c == QLatin1Char('E'))
            result += run >= 4 ? QLatin1String("dddd") : QLatin1String("ddd");
        else
            result += QStringView(option).mid(i, run);
        i += run;
    }
    return result;
}

QString fromUtf8OrUnknown(const char* text)
{
    return text ? QString::fromUtf8(text) : QStringLiteral("?");
}

QString lastComponents(const QString& name, const QString& option)
{
    bool ok = false;
    const int count = option.toInt(&ok);
    // A missing, non-numeric or non-positive option keeps the whole name.
    if (!ok || count <= 0)
        return name;
    // Each round steps back to the previous dot. For "a.b.c" and a count of 2, from goes 5, 3, 1
    // and the result is "b.c"; for a count of 3 it ends at -1 and the name stays whole.
    int from = name.size();
    for (int found = 0; found < count && from > 0; ++found)
        from = name.lastIndexOf(QLatin1Char('.'), from - 1);
    return from <= 0 ? name : name.mid(from + 1);
}

} // namespace

PatternLayout::PatternLayout(const QString& pattern) : m_pattern(pattern)
{
    QString literal;
    // Collects neighbouring text into one part. It has to run before a conversion is appended, or
    // the text would land behind it.
    auto flushLiteral = [&] {
        if (literal.isEmpty())
            return;
        Part text;
        text.text = literal;
        m_parts.append(text);
        literal.clear();
    };
    int i = 0;
    while (i < pattern.size()) {
        if (pattern.at(i) != QLatin1Char('%')) {
            literal += pattern.at(i++);
            continue;
        }
        // Remembers the percent sign, so that a failed conversion can be put back as text.
        const int start = i++;
        if (i < pattern.size() && pattern.at(i) == QLatin1Char('%')) {
            literal += QLatin1Char('%');
            ++i;
            continue;
        }
        Part part;
        if (i < pattern.size() && pattern.at(i) == QLatin1Char('-')) {
            part.leftAlign = true;
            ++i;
        }
        for (; i < pattern.size() && pattern.at(i).isDigit(); ++i)
            part.minWidth = part.minWidth * 10 + pattern.at(i).digitValue();
        if (i < pattern.size() && pattern.at(i) == QLatin1Char('.')) {
            // A dot without digits leaves a maximum of 0, which cuts the value to nothing; without
            // a dot the -1 default means no limit.
            part.maxWidth = 0;
            for (++i; i < pattern.size() && pattern.at(i).isDigit(); ++i)
                part.maxWidth = part.maxWidth * 10 + pattern.at(i).digitValue();
        }
        // The character at i is not consumed: "%5z" adds "%5" here and the loop then reads "z" as
        // plain text, while a percent sign at that place starts a new conversion.
        if (i >= pattern.size() || !QStringLiteral("dpctmnFLMlrxX").contains(pattern.at(i))) {
            literal += QStringView(pattern).mid(start, i - start); // not a conversion: keep it as text
            continue;
        }
        part.conversion = pattern.at(i++);
        if (i < pattern.size() && pattern.at(i) == QLatin1Char('{')) {
            const int close = pattern.indexOf(QLatin1Char('}'), i);
            // An opening brace that is never closed is not an option and stays in the output as
            // text.
            if (close > i) {
                part.text = pattern.mid(i + 1, close - i - 1);
                i = close + 1;
            }
        }
        // An empty option is translated too, which gives a bare %d its ISO8601 format.
        if (part.conversion == QLatin1Char('d') && part.text != QLatin1String("RELATIVE"))
            part.text = toQtDateFormat(part.text);
        flushLiteral();
        m_parts.append(part);
    }
    flushLiteral();
}

QString PatternLayout::format(const LoggingEvent& event) const
{
    QString out;
    for (const Part& part : m_parts) {
        QString value;
        switch (part.conversion.unicode()) {
        // The continue goes on to the next part, so literal text skips the width handling below.
        case 0: out += part.text; continue;
        case 'd':
            value = part.text == QLatin1String("RELATIVE") ? QString::number(event.relativeMs)
                                                          : event.timeStamp.toString(part.text);
            break;
        case 'p': value = event.level.toString(); break;
        case 'c': value = lastComponents(event.loggerName, part.text); break;
        case 't': value = event.threadName; break;
        case 'm': value = event.message; break;
        case 'n': value = QStringLiteral("\n"); break;
        case 'F': value = fromUtf8OrUnknown(event.file); break;
        case 'L': value = event.line < 0 ? QStringLiteral("?") : QString::number(event.line); break;
        case 'M': value = fromUtf8OrUnknown(event.function); break;
        case 'l':
            // A single arg call with three strings fills the markers in one pass, so a "%1" inside
            // a file or function name is not replaced.
            value = QStringLiteral("%1(%2:%3)")
                        .arg(fromUtf8OrUnknown(event.function), fromUtf8OrUnknown(event.file),
                             event.line < 0 ? QStringLiteral("?") : QString::number(event.line));
            break;
        case 'r': value = QString::number(event.relativeMs); break;
        default: break; // %x and %X: no diagnostic contexts here
        }
        // log4j truncates from the left, keeping the end of the text.
        if (part.maxWidth >= 0 && value.size() > part.maxWidth)
            value = value.right(part.maxWidth);
        // Padding follows the cut, so the minimum wins over a smaller maximum: "%5.2p" turns INFO
        // into "FO" and then into three spaces and "FO".
        if (value.size() < part.minWidth)
            value = part.leftAlign ? value.leftJustified(part.minWidth) : value.rightJustified(part.minWidth);
        out += value;
    }
    return out;
}

} // namespace Log4Qt
