/*
 * Keeps the latest test results for a screen: each slot stores its result before emitting the
 * matching signal, so a reader woken by it finds the new value, and disconnectPump() empties them
 * in the same order.
 */
#include "ProtocolTestController.h"

namespace communication {

ProtocolTestController::ProtocolTestController(QObject* parent)
    : QObject(parent)
{
}

void ProtocolTestController::testComplete(QStringList& results)
{
    // Copies the list, so the caller's own need not outlive the call.
    mTests = results;
    emit newTestResult();
}

void ProtocolTestController::rxTestResult(QString result)
{
    mRxTestResult = result;
    emit newRxTestResult();
}

void ProtocolTestController::txTestResult(QString result)
{
    mTxTestResult = result;
    emit newTxTestResult();
}

void ProtocolTestController::subscribeTestResult(QString result)
{
    mSubscribeTestResult = result;
    emit newSubscribeTestResult();
}

void ProtocolTestController::disconnectPump()
{
    mTests.clear();
    emit newTestResult();
    mRxTestResult.clear();
    emit newRxTestResult();
    mTxTestResult.clear();
    emit newTxTestResult();
    mSubscribeTestResult.clear();
    emit newSubscribeTestResult();
}

} // namespace communication
