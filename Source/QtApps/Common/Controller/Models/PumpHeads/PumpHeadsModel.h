#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

#include <cstdint>

#include "Core/Communication/ProtocolObjects/DeviceObject/QPumpHeadParameterTypes.h"
#include "Controller/PumpBound.h"

namespace communication {
class PumpHeads;
class PumpValues;
} // namespace communication

namespace models {
namespace pumpHeads {

// One pumphead the pump accepts, as the selector shows it.
struct PumpHeadRow
{
    QString pumpheadid; // the name as the pump reports it
    QString name;       // the name shown
    QString description;
    std::uint32_t ratedSpeedDrpm = 0;
    bool bldcCompatible = false;
    bool stepperCompatible = false;
};

// The heads this application can show a description for: (name, description).
using PumpHeadTable = QList<QPair<QString, QString>>;

// The pumpheads the pump reports as selectable, in its order, with the names and
// descriptions the selector shows. Replaced whole on each answer of the pump; none once
// the pump has gone (forgetPump).
class PumpHeadsModel : public QAbstractListModel, public communication::PumpBound {
    Q_OBJECT
public:
    enum Roles {
        PumpHeadIdRole = 0,
        DescriptionRole,
        NameRole,
        RatedSpeedDrpmRole,
        BldcCompatibleRole,
        StepperCompatibleRole,
    };
    Q_ENUM(Roles)

    explicit PumpHeadsModel(communication::PumpValues* values, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

public slots:
    // Asks the pump; the rows change when its answer arrives.
    void getPumpHeads();
    // True for the names this application knows, "None" included.
    bool pumpHeadInLaunch(QString pumpHeadName) const;
    void forgetPump() override;

private slots:
    void updatePumpHeads(QList<communication::objects::QPumpHeadParameterTypes> heads);

private:
    QList<PumpHeadRow> mRows;
    communication::PumpHeads* mPumpHeads;
    PumpHeadTable mPumpHeadTable;
};

} // namespace pumpHeads
} // namespace models
