/*
 * Turns the pump's list of heads into rows for a view. getPumpHeads() sends the request, the
 * answer returns as the getPumpHeadsResponse signal, and updatePumpHeads() rebuilds the rows,
 * looking each name up in a fixed table of descriptions. forgetPump() takes the same path with an
 * empty list, so the rows change in one method only. The same table answers pumpHeadInLaunch(), by
 * which the filter proxy drops heads that have no entry.
 */
#include "PumpHeadsModel.h"

#include <QMetaObject>

#include <algorithm>
#include <utility>

#include "Model/PumpValues/PumpValues.h"

namespace models {
namespace pumpHeads {

using communication::objects::QPumpHeadParameterTypes;

namespace {

// Compared with the name the pump reports, so it must stay untranslated; only the name shown goes
// through tr().
const QString kNone = QStringLiteral("None");

// Shown for a head the pump accepts but this application has no text for.
const QString kPlaceholderDescription =
    QStringLiteral("Lorem ipsum dolor sit amet, vel Lorem ipsum dolor sit amet, vel.");

} // namespace

// The table's names are keys, matched exactly against those the pump reports. The descriptions are
// translated once, here, so a translator installed later does not change them.
PumpHeadsModel::PumpHeadsModel(communication::PumpValues* values, QObject* parent)
    : QAbstractListModel(parent)
    , mPumpHeads(values->pumpHeads())
    , mPumpHeadTable{
          {kNone, QString()},
          {QStringLiteral("HA1"),
           tr("4-roller, compact, flip-top pump up to 340 ml/min. Accurate performance to medium pressures")},
          {QStringLiteral("HA2"),
           tr("4-roller, compact, flip-top pump up to 340 ml/min. Accurate performance to medium pressures")},
          {QStringLiteral("HA3"),
           tr("6-roller compact, flip-top pump up to 180 ml/min. Accurate performance to medium pressures")},
          {QStringLiteral("HA4"),
           tr("6-roller compact, flip-top pump up to 170 ml/min. Accurate performance to medium pressures")},
          {QStringLiteral("HB1"),
           tr("3-roller flip-top pumps up to 2,000 ml/min. Reliable performance to low pressures")},
          {QStringLiteral("HB2"),
           tr("3-roller flip-top pumps up to 1,400 ml/min. Reliable performance to low pressures")},
          {QStringLiteral("HB3"),
           tr("4-roller flip-top pumps up to 1,600 ml/min. Reliable performance to low pressures")},
          {QStringLiteral("HB4"),
           tr("4-roller flip-top pumps up to 1,200 ml/min. Reliable performance to low pressures")},
          {QStringLiteral("HD1"), tr("Accurate flow control to precise pressure limits exceeding 6 bar")},
          {QStringLiteral("HB5"),
           tr("6-roller flip-top pumps up to 580 ml/min. Reliable performance to low pressures")},
          {QStringLiteral("HB6"),
           tr("8-roller flip-top pumps up to 300 ml/min. Reliable performance to low pressures")},
          {QStringLiteral("HC1"),
           tr("Durable, single channel pumps for high flows to 2,400 ml/min. For 1.6mm wall thickness continuous "
              "tubing")},
          {QStringLiteral("HC2"),
           tr("Durable, single channel pumps for high flows to 3,500 ml/min. For 2.4mm wall thickness continuous "
              "tubing")},
          {QStringLiteral("HC3"),
           tr("Durable, single channel pumps for high flows to 3,500 ml/min. For Cartrel elements to 2 bar pressure")},
          {QStringLiteral("HC4"),
           tr("Durable, single channel pumps for high flows to 1,500 ml/min. For Cartrel elements to 4 bar pressure")},
      }
{
    // Stays connected for the model's life, so an answer replaces the rows whoever asked for it.
    connect(mPumpHeads, &communication::PumpHeads::getPumpHeadsResponse, this, &PumpHeadsModel::updatePumpHeads);
}

int PumpHeadsModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: nothing lives under a row.
    return parent.isValid() ? 0 : int(mRows.size());
}

QVariant PumpHeadsModel::data(const QModelIndex& index, int role) const
{
    // QList::at() must not be given a row outside the list, so with 3 rows a request for row 3
    // ends here with an invalid QVariant.
    if (!index.isValid() || index.parent().isValid() || index.column() != 0 || index.row() < 0
        || index.row() >= mRows.size())
        return {};

    const PumpHeadRow& row = mRows.at(index.row());
    switch (role) {
    case PumpHeadIdRole:
        return row.pumpheadid;
    case DescriptionRole:
        return row.description;
    case NameRole:
        return row.name;
    case RatedSpeedDrpmRole:
        // The cast fixes the variant's type as unsigned int, whichever type std::uint32_t stands
        // for on the platform.
        return QVariant::fromValue(static_cast<unsigned int>(row.ratedSpeedDrpm));
    case BldcCompatibleRole:
        return row.bldcCompatible;
    case StepperCompatibleRole:
        return row.stepperCompatible;
    default:
        return {};
    }
}

QHash<int, QByteArray> PumpHeadsModel::roleNames() const
{
    // Built once and shared by all instances. Delegates bind to these names, so renaming one
    // breaks them without a compile error. PumpHeadIdRole is 0, the value of Qt::DisplayRole, so a
    // view that asks for the display text gets the id.
    static const QHash<int, QByteArray> names{
        {PumpHeadIdRole, QByteArrayLiteral("pumpheadid")},
        {DescriptionRole, QByteArrayLiteral("description")},
        {NameRole, QByteArrayLiteral("name")},
        {RatedSpeedDrpmRole, QByteArrayLiteral("ratedspeeddrpm")},
        {BldcCompatibleRole, QByteArrayLiteral("bldccompatible")},
        {StepperCompatibleRole, QByteArrayLiteral("steppercompatible")},
    };
    return names;
}

void PumpHeadsModel::getPumpHeads()
{
    // Runs at once when the value object lives in the calling thread; otherwise the call is queued
    // to that object's thread and this returns before the request is made.
    QMetaObject::invokeMethod(mPumpHeads, &communication::PumpHeads::get, Qt::AutoConnection);
}

bool PumpHeadsModel::pumpHeadInLaunch(QString pumpHeadName) const
{
    // The comparison is exact and case-sensitive: "HA1" is found, "ha1" is not.
    return std::any_of(mPumpHeadTable.cbegin(), mPumpHeadTable.cend(),
                       [&pumpHeadName](const QPair<QString, QString>& entry) { return entry.first == pumpHeadName; });
}

void PumpHeadsModel::forgetPump()
{
    // With an empty list the update removes the rows and returns before it announces an insertion.
    updatePumpHeads({});
}

void PumpHeadsModel::updatePumpHeads(QList<QPumpHeadParameterTypes> heads)
{
    // Views hear of removals only when there were rows, of insertions only when there are new ones.
    if (!mRows.isEmpty()) {
        // Both bounds are inclusive, so 3 rows are announced as 0 to 2. Qt needs this call before
        // the list changes and endRemoveRows() after it.
        beginRemoveRows(QModelIndex(), 0, int(mRows.size()) - 1);
        mRows.clear();
        endRemoveRows();
    }
    if (heads.isEmpty())
        return;

    beginInsertRows(QModelIndex(), 0, int(heads.size()) - 1);
    // Filled aside and moved into mRows in one step, before endInsertRows() lets the views read
    // the new rows.
    QList<PumpHeadRow> rows;
    rows.reserve(heads.size());
    for (const QPumpHeadParameterTypes& head : heads) {
        PumpHeadRow row;
        // The id keeps the pump's own spelling even where the shown name is translated.
        row.pumpheadid = head.name;
        if (head.name == kNone) {
            row.name = tr("None");
        } else {
            row.name = head.name;
            const auto known =
                std::find_if(mPumpHeadTable.cbegin(), mPumpHeadTable.cend(),
                             [&head](const QPair<QString, QString>& entry) { return entry.first == head.name; });
            // An unknown head still gets a row, so the row count equals the length of the pump's
            // list; "None" skips this lookup and keeps an empty description.
            row.description = known != mPumpHeadTable.cend() ? known->second : kPlaceholderDescription;
        }
        // The value layer drops lists with negative speeds; clamp anyway rather than wrap.
        row.ratedSpeedDrpm = std::uint32_t(std::max<std::int32_t>(head.ratedSpeedDrpm, 0));
        row.bldcCompatible = head.bldcCompatible;
        row.stepperCompatible = head.stepperCompatible;
        rows.append(row);
    }
    mRows = std::move(rows);
    endInsertRows();
}

} // namespace pumpHeads
} // namespace models
