#pragma once

#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QString>

namespace models {
namespace pumpHeads {

class PumpHeadsModel;

// The pumpheads the selector offers: those that suit the pump's motor and that this
// application knows, optionally only the one named by the filter. Keeps the pump's
// order; it never sorts.
class PumpHeadsSortFilterProxyModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit PumpHeadsSortFilterProxyModel(PumpHeadsModel* source, QObject* parent = nullptr);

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
