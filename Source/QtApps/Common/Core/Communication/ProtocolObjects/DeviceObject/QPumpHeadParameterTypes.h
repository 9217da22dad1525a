/*
 * Carries one row of the pump's pumphead list from OemDeviceObject to the receivers of
 * receivedPumpHeads.
 */
#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

#include <cstdint>

#include "Definitions/PumpHeadType.h"

namespace communication {
namespace objects {

// One pumphead that the pump accepts, as its pumphead list reports it.
struct QPumpHeadParameterTypes
{
    QString name;
    // Not negative when it comes from the pump: OemDeviceObject refuses larger values before its
    // cast.
    std::int32_t ratedSpeedDrpm = 0;
    bool bldcCompatible = false;
    bool stepperCompatible = false;

    friend bool operator==(const QPumpHeadParameterTypes& a, const QPumpHeadParameterTypes& b)
    {
        return a.name == b.name && a.ratedSpeedDrpm == b.ratedSpeedDrpm && a.bldcCompatible == b.bldcCompatible
            && a.stepperCompatible == b.stepperCompatible;
    }
    friend bool operator!=(const QPumpHeadParameterTypes& a, const QPumpHeadParameterTypes& b) { return !(a == b); }
};

} // namespace objects
} // namespace communication

// Has to stand outside the namespaces, with the full type name; it lets a QVariant hold the type.
Q_DECLARE_METATYPE(communication::objects::QPumpHeadParameterTypes)
Q_DECLARE_METATYPE(baltrin::pump::PumpHead)
