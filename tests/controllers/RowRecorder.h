/*
 * Turns the row, reset, data and layout signals of one item model into a list of short texts, so
 * that a test can compare a whole sequence of changes at once. The constructor makes the
 * connections, each signal appends one text to a shared list in order of arrival, and take() hands
 * that list over.
 */
#pragma once

#include <QAbstractItemModel>
#include <QObject>
#include <QStringList>

// What a view hears of a list model's rows, with the row count at each step.
class RowRecorder : public QObject {
public:
    explicit RowRecorder(QAbstractItemModel& model)
    {
        // Emitted before the model changes, so the count is still the old one: a first row gives
        // "insert 0-0 of 0", then "inserted, 1 now".
        connect(&model, &QAbstractItemModel::rowsAboutToBeInserted, this,
                [this, &model](const QModelIndex&, int first, int last) {
                    events << QStringLiteral("insert %1-%2 of %3").arg(first).arg(last).arg(model.rowCount());
                });
        connect(&model, &QAbstractItemModel::rowsInserted, this,
                [this, &model] { events << QStringLiteral("inserted, %1 now").arg(model.rowCount()); });
        connect(&model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                [this, &model](const QModelIndex&, int first, int last) {
                    events << QStringLiteral("remove %1-%2 of %3").arg(first).arg(last).arg(model.rowCount());
                });
        connect(&model, &QAbstractItemModel::rowsRemoved, this,
                [this, &model] { events << QStringLiteral("removed, %1 left").arg(model.rowCount()); });
        connect(&model, &QAbstractItemModel::modelReset, this, [this] { events << QStringLiteral("reset"); });
        connect(&model, &QAbstractItemModel::dataChanged, this, [this] { events << QStringLiteral("changed"); });
        connect(&model, &QAbstractItemModel::layoutChanged, this, [this] { events << QStringLiteral("layout"); });
    }

    // The swap leaves the recorder empty, so the next call returns only what came after this one.
    QStringList take()
    {
        QStringList taken;
        taken.swap(events);
        return taken;
    }

    QStringList events;
};
