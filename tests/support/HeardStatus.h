#pragma once

#include "core/ActionStatus.h"

#include <QList>
#include <QSignalSpy>
#include <QTest>
#include <QVariant>

// Waits until a spy on the controller's actionFinish has heard status, for at most nMs; whether it did.
inline bool waitForHeardStatus(const QSignalSpy& finish, ACTION_STATUS status, int nMs)
{
    return QTest::qWaitFor(
        [&finish, status] {
            for (const QList<QVariant>& args : finish) {
                if (args.at(0).value<ACTION_STATUS>() == status)
                    return true;
            }
            return false;
        },
        nMs);
}
