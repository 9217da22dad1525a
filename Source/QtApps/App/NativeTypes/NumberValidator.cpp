/*
 * Reads typed text as a number and judges it against the limits. validate() passes the text
 * through read() to readNumber(), which answers NaN for text that breaks the rule, and
 * withinLimits() then refuses NaN along with values out of range. The setters emit changed() as
 * well as their own signal, since a new limit can alter the verdict on text already typed.
 */
#include "NumberValidator.h"

#include <cmath>
#include <limits>

NumberValidator::NumberValidator(QObject* parent) : QValidator(parent)
{
}

void NumberValidator::setBottom(double bottom)
{
    if (bottom == m_bottom) {
        return;
    }
    m_bottom = bottom;
    emit bottomChanged();
    emit changed();
}

void NumberValidator::setTop(double top)
{
    if (top == m_top) {
        return;
    }
    m_top = top;
    emit topChanged();
    emit changed();
}

void NumberValidator::setDecimals(int decimals)
{
    // Clamped before the comparison, so -3 on a validator that has 0 signals nothing.
    decimals = std::max(0, decimals);
    if (decimals == m_decimals) {
        return;
    }
    m_decimals = decimals;
    emit decimalsChanged();
    emit changed();
}

// With one decimal allowed, "12,5" becomes "12.5" and reads as 12.5, while "12,50" has two
// fraction digits and gives NaN.
double NumberValidator::readNumber(const QString& text, int decimals, bool negativeAllowed)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    QString plain;
    plain.reserve(text.size());
    int digits = 0;
    int fractionDigits = 0;
    bool separator = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            ++digits;
            if (separator) {
                ++fractionDigits;
            }
            plain.append(c);
        } else if (c == QLatin1Char('.') || c == QLatin1Char(',')) {
            // A whole quantity takes no separator at all, not even a trailing one.
            if (separator || decimals <= 0) {
                return nan;
            }
            separator = true;
            plain.append(QLatin1Char('.'));
        } else if (c == QLatin1Char('-') && i == 0 && negativeAllowed) {
            plain.append(c);
        } else {
            return nan;
        }
    }
    // A lone "-" or "." ends here, having no digit.
    if (digits == 0 || fractionDigits > std::max(0, decimals)) {
        return nan;
    }
    bool ok = false;
    const double value = plain.toDouble(&ok);
    if (!ok || !std::isfinite(value)) {
        return nan;
    }
    return value + 0.0; // "-0" is 0
}

bool NumberValidator::withinLimits(double value, double bottom, double top, int decimals)
{
    if (!std::isfinite(value) || !std::isfinite(bottom) || !std::isfinite(top)) {
        return false;
    }
    // Compared in whole units of the last decimal: 2.01 typed equals a top of 2010 / 1000.
    const double unit = std::pow(10.0, std::max(0, decimals));
    const double v = std::round(value * unit);
    // The limits are rounded too: with one decimal, a top of 9.96 counts as 100 tenths, so 10.0 is
    // within it.
    return v >= std::round(bottom * unit) && v <= std::round(top * unit);
}

double NumberValidator::read(const QString& text) const
{
    return readNumber(text, m_decimals, m_bottom < 0);
}

QValidator::State NumberValidator::validate(QString& input, int& pos) const
{
    Q_UNUSED(pos)
    const double value = read(input);
    return withinLimits(value, m_bottom, m_top, m_decimals) ? Acceptable : Intermediate;
}
