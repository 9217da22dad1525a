#pragma once

#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QString>
#include <QVariantMap>

namespace models {
namespace pumpHeads {

class PumpHeadsModel;

// The pumpheads the selector offers: those that suit the pump's motor and that this
// application knows, optionally only the one named by the filter. Keeps the pump's
// order; it never sorts.
class PumpHeadsSortFilterProxyModel : public QSortFilterProxyModel {
    Q_OBJECT
    // {"pumpHeads": true} once the connected pump has reported its list of heads.
    Q_PROPERTY(QVariantMap known READ known NOTIFY knownChanged)
public:
    explicit PumpHeadsSortFilterProxyModel(PumpHeadsModel* source, QObject* parent = nullptr);

    QVariantMap known() const;

signals:
    void knownChanged();

public slots:
    void getPumpHeads();
    // A non-empty pattern lets through only the head of exactly that name.
    void setNameFilter(QString regExp);
    void setIsStepperPump(bool isStepperPump);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    PumpHeadsModel* mSource;
    QRegularExpression mNameExpression;
    bool mIsStepperPump;
};

} // namespace pumpHeads
} // namespace models
