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

    // The orderly close a termination asks for: every visible window closed as the user closes
    // it (the last one closed quits), or a quit when none is shown.
    static void closeWindows();

signals:
    void terminationRequested();

private:
    void onSignal();

    QSocketNotifier* mNotifier = nullptr;
};
