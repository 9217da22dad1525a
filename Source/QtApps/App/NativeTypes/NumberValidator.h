#pragma once

#include <QValidator>
#include <QtQml/qqmlregistration.h>

// The one rule for a number typed into a value box. Digits with at most one decimal separator,
// "." or "," in every locale (no box shows group separators), at most `decimals` digits after
// it (no separator when `decimals` is 0), a leading "-" only when `bottom` is below zero, and nothing else: no exponent, no group
// separator, no space, no "+".
//
// validate() never answers Invalid: a text input drops a refused keystroke and keeps the rest,
// which would join the digits around it into another number ("12.5" into "125"). A text that
// breaks the rule, or reads outside bottom..top, stays as typed and is Intermediate.
class NumberValidator : public QValidator
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double bottom READ bottom WRITE setBottom NOTIFY bottomChanged)
    Q_PROPERTY(double top READ top WRITE setTop NOTIFY topChanged)
    Q_PROPERTY(int decimals READ decimals WRITE setDecimals NOTIFY decimalsChanged)

public:
    explicit NumberValidator(QObject* parent = nullptr);

    double bottom() const { return m_bottom; }
    double top() const { return m_top; }
    int decimals() const { return m_decimals; }
    void setBottom(double bottom);
    void setTop(double top);
    void setDecimals(int decimals);

    // The number a text reads as under the rule, or NaN.
    static double readNumber(const QString& text, int decimals, bool negativeAllowed);
    // Whether the value lies within bottom..top once both are rounded to `decimals` places.
    static bool withinLimits(double value, double bottom, double top, int decimals);

    // readNumber with this validator's decimals and sign rule.
    Q_INVOKABLE double read(const QString& text) const;

    State validate(QString& input, int& pos) const override;

signals:
    void bottomChanged();
    void topChanged();
    void decimalsChanged();

private:
    double m_bottom = 0;
    double m_top = 0;
    int m_decimals = 0;
};
