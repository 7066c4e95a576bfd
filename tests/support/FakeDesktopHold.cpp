/*
 * Answers every hold request from the next turn of the event loop, holding nothing.
 */
#include "FakeDesktopHold.h"

#include <QMetaObject>

void FakeDesktopHold::hold(const QString&)
{
    QMetaObject::invokeMethod(
        this, [this] { emit answered(QString(), "a test's desktop"); }, Qt::QueuedConnection);
}
