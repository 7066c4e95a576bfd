/*
 * Wraps a platform DesktopHold together with the text it was taken for. takeFor() makes a fresh
 * hold for each new text and keeps the one before it until the new hold answers, so the desktop
 * stays held across the switch. release(), also called on destruction, drops both holds and the
 * text.
 */
#include "DeviceWriteHold.h"

#include "core/DebugLog.h"
#include "platform/DesktopHold.h"
#include "platform/Platform.h"

DeviceWriteHold::DeviceWriteHold(QObject* pParent) : QObject(pParent) {}

DeviceWriteHold::~DeviceWriteHold()
{
    release();
}

QString DeviceWriteHold::why(Job job, const QString& sHardwareName)
{
    switch (job) {
    case INSTALL_SOFTWARE:
        return QObject::tr("Writing the %1's software").arg(sHardwareName);
    case INSTALL_MAPS:
        return QObject::tr("Writing maps onto the %1").arg(sHardwareName);
    case RESTORE:
        // RESTORE and any other value get the restore text.
        break;
    }
    return QObject::tr("Restoring the %1").arg(sHardwareName);
}

void DeviceWriteHold::take(Job job, const QString& sHardwareName)
{
    takeFor(why(job, sHardwareName));
}

void DeviceWriteHold::takeFor(const QString& sWhy)
{
    // A live hold with the same text is kept, so repeated calls for one job ask the desktop once.
    if (m_pHold && sWhy == m_sWhy)
        return;
    writeLog(1, "[DeviceWriteHold][take] %s", qUtf8Printable(sWhy));
    // Moving into m_pPrevious destroys any earlier previous hold that was still waiting for its
    // answer.
    m_pPrevious = std::move(m_pHold);
    m_sWhy = sWhy;
    m_pHold = Platform::makeDesktopHold();
    // Connected before hold(), so an answer given during hold() is not missed.
    connect(m_pHold.get(), &DesktopHold::answered, this, &DeviceWriteHold::answered);
    m_pHold->hold(sWhy);
}

void DeviceWriteHold::release()
{
    if (!m_pHold && !m_pPrevious)
        return;
    writeLog(1, "[DeviceWriteHold][release] %s", qUtf8Printable(m_sWhy));
    m_pHold.reset();
    m_pPrevious.reset();
    m_sWhy.clear();
}

void DeviceWriteHold::answered(const QString& sHeldBy, const QString& sNotHeld)
{
    // The job's new hold is in place (or is not to be had): the one before it goes.
    if (sender() == m_pHold.get())
        m_pPrevious.reset();
    writeLog(1, "[DeviceWriteHold][answered] held by: %s; not held: %s",
             sHeldBy.isEmpty() ? "nothing" : qUtf8Printable(sHeldBy),
             sNotHeld.isEmpty() ? "-" : qUtf8Printable(sNotHeld));
}
