/*
 * Narrows the pump's heads to those that suit the motor and the name filter. Each setter stores
 * its criterion and invalidates the filter, upon which Qt puts the source rows through
 * filterAcceptsRow() again. known() is worked out from the source's row count, so the source's own
 * row signals serve as its change notice.
 */
#include "PumpHeadsSortFilterProxyModel.h"

#include "Controller/Models/PumpHeads/PumpHeadsModel.h"

namespace models {
namespace pumpHeads {

PumpHeadsSortFilterProxyModel::PumpHeadsSortFilterProxyModel(PumpHeadsModel* source, QObject* parent)
    : QSortFilterProxyModel(parent)
    , mSource(source)
    , mNameExpression(QString(), QRegularExpression::CaseInsensitiveOption)
    , mIsStepperPump(true)
{
    setSourceModel(mSource);
    // The list comes whole or goes whole (PumpHeadsModel::updatePumpHeads).
    connect(mSource, &QAbstractItemModel::rowsInserted, this, &PumpHeadsSortFilterProxyModel::knownChanged);
    connect(mSource, &QAbstractItemModel::rowsRemoved, this, &PumpHeadsSortFilterProxyModel::knownChanged);
    connect(mSource, &QAbstractItemModel::modelReset, this, &PumpHeadsSortFilterProxyModel::knownChanged);
}

QVariantMap PumpHeadsSortFilterProxyModel::known() const
{
    QVariantMap known;
    // Counts the source's rows, not the filtered ones: a list the filter hides entirely is still
    // known.
    if (mSource->rowCount() > 0)
        known.insert(QStringLiteral("pumpHeads"), true);
    return known;
}

void PumpHeadsSortFilterProxyModel::getPumpHeads()
{
    mSource->getPumpHeads();
}

void PumpHeadsSortFilterProxyModel::setNameFilter(QString regExp)
{
    // An empty pattern matches every name, so it lifts the name filter.
    mNameExpression.setPattern(regExp);
    invalidateFilter();
}

void PumpHeadsSortFilterProxyModel::setIsStepperPump(bool isStepperPump)
{
    mIsStepperPump = isStepperPump;
    invalidateFilter();
}

bool PumpHeadsSortFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QModelIndex index = mSource->index(sourceRow, 0, sourceParent);
    const QString name = mSource->data(index, PumpHeadsModel::NameRole).toString();
    const bool bldcCompatible = mSource->data(index, PumpHeadsModel::BldcCompatibleRole).toBool();
    const bool stepperCompatible = mSource->data(index, PumpHeadsModel::StepperCompatibleRole).toBool();

    const QString pattern = mNameExpression.pattern();
    // The pattern is also compared as plain text: "HA" would match "HA1" as an expression, but is
    // turned away here.
    if (!pattern.isEmpty() && name != pattern)
        return false;
    // The expression must match too; one that does not compile matches nothing (and
    // is not asked to, which would only warn).
    if (!mNameExpression.isValid() || !mNameExpression.match(name).hasMatch())
        return false;
    // Only the flag for the present motor counts, so a head with both flags passes for either.
    if (!(mIsStepperPump ? stepperCompatible : bldcCompatible))
        return false;
    return mSource->pumpHeadInLaunch(name);
}

} // namespace pumpHeads
} // namespace models
