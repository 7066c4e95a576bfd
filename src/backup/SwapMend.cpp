#include "SwapMend.h"

#include "DeviceStep.h"
#include "RestoreSwap.h"
#include "core/DebugLog.h"

#include <QDir>
#include <QFileInfo>

SwapMend::SwapMend(const RestoreRecord& record) : m_lstSteps(record.m_lstSteps), m_nPivot(record.m_nPivot)
{
    QStringList lstNewDirs, lstOldDirs;
    for (const QPair<QString, int>& place : record.m_lstSwaps) {
        const RestoreSwap swap(place.first, RestoreSwap::Mode(place.second));
        lstNewDirs.append(swap.extractDir());
        lstOldDirs.append(swap.oldDir());
    }
    const auto below = [](const QString& sPath, const QStringList& lstFolders) {
        for (const QString& sFolder : lstFolders) {
            if (isBelow(sPath, sFolder))
                return true;
        }
        return false;
    };
    for (const DetachedRenames::Step& step : m_lstSteps) {
        if (!step.bMakeFolder && below(step.sFrom, lstNewDirs))
            m_lstSides.append(FROM_SIDE);
        else if (below(step.sTo, lstOldDirs))
            m_lstSides.append(TO_SIDE);
        else
            m_bWhole = false;
    }
    if (!m_bWhole)
        writeLog(1, "[SwapMend] the recorded plan has a step outside the side folders");
}

bool SwapMend::isBelow(const QString& sPath, const QString& sFolder)
{
    const QString sClean = QDir::cleanPath(sPath);
    const QString sCleanFolder = QDir::cleanPath(sFolder);
    return sClean == sCleanFolder || sClean.startsWith(sCleanFolder + "/");
}

bool SwapMend::present(const QString& sPath)
{
    const QFileInfo info(sPath);
    return info.exists() || info.isSymLink();
}

bool SwapMend::rename(const QString& sFrom, const QString& sTo)
{
    if (!present(sFrom) || present(sTo) || !QDir().rename(sFrom, sTo)) {
        writeLog(1, "[SwapMend] cannot move %s to %s", qUtf8Printable(sFrom), qUtf8Printable(sTo));
        return false;
    }
    return true;
}

// A step out of the unpacked folder is made once its entry left it; one into the folder of what was
// replaced (or the making of a folder there) once its entry is there.
bool SwapMend::isMade(int nStep) const
{
    const DetachedRenames::Step& step = m_lstSteps.at(nStep);
    return m_lstSides.at(nStep) == FROM_SIDE ? !present(step.sFrom) : present(step.sTo);
}

// The restored rides left the unpacked folder and stand in place.
bool SwapMend::pivotMade() const
{
    return m_nPivot < 0 || (isMade(m_nPivot) && present(m_lstSteps.at(m_nPivot).sTo));
}

bool SwapMend::forward() const
{
    if (!m_bWhole)
        return false;
    for (int i = 0; i < m_lstSteps.size(); ++i) {
        DeviceStep::tick();
        if (isMade(i))
            continue;
        const DetachedRenames::Step& step = m_lstSteps.at(i);
        const bool bMade = step.bMakeFolder ? QDir().mkdir(step.sTo) : rename(step.sFrom, step.sTo);
        if (!bMade) {
            writeLog(1, "[SwapMend][forward] step %d of %d cannot be made", i + 1, int(m_lstSteps.size()));
            return false;
        }
    }
    return true;
}

// Last step first: a later step may have moved an entry into the place an earlier one emptied. The folders
// made in the side folder stay with it, for the clean-up that removes it.
bool SwapMend::back() const
{
    if (!m_bWhole)
        return false;
    for (int i = m_lstSteps.size() - 1; i >= 0; --i) {
        DeviceStep::tick();
        const DetachedRenames::Step& step = m_lstSteps.at(i);
        if (step.bMakeFolder || !isMade(i))
            continue;
        if (!rename(step.sTo, step.sFrom)) {
            writeLog(1, "[SwapMend][back] step %d of %d cannot be undone", i + 1, int(m_lstSteps.size()));
            return false;
        }
    }
    return true;
}
