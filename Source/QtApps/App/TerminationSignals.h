#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGINT and SIGTERM into an orderly close of the windows, as if the user had
// closed them, so the pump session is stopped and the program exits with 0.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

signals:
    void terminationRequested();

private:
    void onSignal();

    QSocketNotifier* mNotifier = nullptr;
};
