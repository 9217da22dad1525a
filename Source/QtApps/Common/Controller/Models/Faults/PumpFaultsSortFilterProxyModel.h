#pragma once

#include <QPointer>
#include <QSortFilterProxyModel>

namespace models {
namespace faults {

class PumpFaultsModel;

// The faults the side panel lists: the filter matches the "active" role as text
// ("true" or "false", ignoring case); with no pattern every fault passes.
class PumpFaultsSortFilterProxyModel : public QSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(bool faultActive READ faultActive NOTIFY faultActiveChanged)
public:
    explicit PumpFaultsSortFilterProxyModel(PumpFaultsModel* source, QObject* parent = nullptr);

    // False once the source is gone (it is released before the filter at shut-down).
    bool faultActive() const;

signals:
    void faultActiveChanged();

public slots:
    void listenForFaultActiveChanged();

private:
    QPointer<PumpFaultsModel> mSource;
};

} // namespace faults
} // namespace models
