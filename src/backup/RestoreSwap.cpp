#include "RestoreSwap.h"

#include "DeviceStep.h"
#include "core/AgentFolders.h"
#include "core/DebugLog.h"
#include "platform/DevicePath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace
{
const QDir::Filters g_allEntries = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

bool isRealDir(const QFileInfo& info)
{
    return info.isDir() && !info.isSymLink();
}

DetachedRenames::Step renameStep(const QString& sFrom, const QString& sTo)
{
    DetachedRenames::Step step;
    step.sFrom = sFrom;
    step.sTo = sTo;
    return step;
}
} // namespace

RestoreSwap::RestoreSwap(const QString& sDestination, Mode mode)
    : m_mode(mode), m_sDestination(QDir::cleanPath(sDestination))
{
    if (m_mode == OVERLAY) {
        const QString sBase = m_sDestination == "/" ? QString() : m_sDestination;
        m_sExtractDir = sBase + "/.wendo_restore_new";
        m_sOldDir = sBase + "/.wendo_restore_old";
    } else {
        const QFileInfo dest(m_sDestination);
        m_sExtractDir = dest.path() + "/." + dest.fileName() + "_restore_new";
        m_sOldDir = dest.path() + "/." + dest.fileName() + "_restore_old";
    }
}

bool RestoreSwap::present(const QString& sPath)
{
    const QFileInfo info(sPath);
    return info.exists() || info.isSymLink();
}

// Entry by entry, each one a tick of the device call it runs in: a large tree on a slow drive takes long
// without the device being silent.
void RestoreSwap::removeTree(const QString& sPath)
{
    const QFileInfo info(sPath);
    if (isRealDir(info)) {
        const QFileInfoList entries = QDir(sPath).entryInfoList(g_allEntries);
        for (const QFileInfo& entry : entries)
            removeTree(entry.filePath());
        QDir().rmdir(sPath);
    } else if (present(sPath)) {
        QFile::remove(sPath);
    }
    DeviceStep::tick();
}

bool RestoreSwap::isReserved(const QString& sPath) const
{
    return sPath == m_sExtractDir || sPath == m_sOldDir;
}

bool RestoreSwap::prepare()
{
    m_bPrepared = true;
    // Rides an earlier restore set aside and that cannot be put back keep their side folder: a swap that
    // set more aside beside them could not be told apart from them, so no restore starts there.
    return clearLeftovers() && AgentFolders::makeOwnDir(m_sExtractDir);
}

bool RestoreSwap::clearLeftovers()
{
    writeLog(1, "[RestoreSwap][clearLeftovers] %s", qUtf8Printable(m_sDestination));
    removeTree(m_sExtractDir);
    bool bOk = true;
    if (present(m_sOldDir)) {
        // A swap that finished leaves nothing missing here, so nothing moves; one cut half way gets back
        // what it had moved aside.
        writeLog(1, "[RestoreSwap][clearLeftovers] putting back %s", qUtf8Printable(m_sOldDir));
        if (m_mode == REPLACE && !present(m_sDestination))
            bOk = move(m_sOldDir, m_sDestination);
        else if (m_mode == OVERLAY)
            bOk = putBack(m_sOldDir, m_sDestination);
        // What is left is only what the restore replaced, once everything else is back in place; where
        // something could not be moved back, all of it stays for a later clean-up to put back.
        if (bOk)
            removeTree(m_sOldDir);
        else
            writeLog(1, "[RestoreSwap][clearLeftovers] %s stays: not all of it is back in place",
                     qUtf8Printable(m_sOldDir));
    }
    return bOk && !present(m_sExtractDir) && !present(m_sOldDir);
}

bool RestoreSwap::putBack(const QString& sOldDir, const QString& sTargetDir)
{
    const QFileInfoList entries = QDir(sOldDir).entryInfoList(g_allEntries);
    bool bOk = true;
    for (const QFileInfo& entry : entries) {
        const QString sTarget = DevicePath::resolve(sTargetDir, entry.fileName());
        if (!present(sTarget))
            bOk = move(entry.filePath(), sTarget) && bOk;
        else if (isRealDir(entry) && isRealDir(QFileInfo(sTarget)))
            bOk = putBack(entry.filePath(), sTarget) && bOk;
        DeviceStep::tick();
    }
    return bOk;
}

bool RestoreSwap::move(const QString& sFrom, const QString& sTo)
{
    if (present(sTo) || !QDir().rename(sFrom, sTo)) {
        writeLog(1, "[RestoreSwap][move] cannot move %s to %s", qUtf8Printable(sFrom), qUtf8Printable(sTo));
        return false;
    }
    return true;
}

bool RestoreSwap::plan(QList<DetachedRenames::Step>* pSteps) const
{
    writeLog(1, "[RestoreSwap][plan] %s", qUtf8Printable(m_sDestination));
    if (!QFileInfo(m_sExtractDir).isDir())
        return false;
    if (m_mode == OVERLAY) {
        QSet<QString> madeFolders;
        return planOverlay(m_sExtractDir, m_sDestination, m_sOldDir, &madeFolders, pSteps);
    }
    if (present(m_sDestination))
        pSteps->append(renameStep(m_sDestination, m_sOldDir));
    pSteps->append(renameStep(m_sExtractDir, m_sDestination));
    return true;
}

bool RestoreSwap::planOverlay(const QString& sNewDir, const QString& sTargetDir, const QString& sOldDir,
                              QSet<QString>* pMadeFolders, QList<DetachedRenames::Step>* pSteps) const
{
    const QFileInfoList entries = QDir(sNewDir).entryInfoList(g_allEntries);
    DeviceStep::tick();
    for (const QFileInfo& entry : entries) {
        const QString sTarget = DevicePath::resolve(sTargetDir, entry.fileName());
        if (isReserved(sTarget))
            continue;
        const QFileInfo target(sTarget);
        if (isRealDir(entry) && isRealDir(target)) {
            if (!planOverlay(entry.filePath(), sTarget, sOldDir + "/" + target.fileName(), pMadeFolders,
                             pSteps))
                return false;
            continue;
        }
        if (present(sTarget)) {
            planFolder(sOldDir, pMadeFolders, pSteps);
            pSteps->append(renameStep(sTarget, sOldDir + "/" + target.fileName()));
        }
        pSteps->append(renameStep(entry.filePath(), sTarget));
        DeviceStep::tick();
    }
    return true;
}

// The folder where replaced entries wait, and each folder above it up to the side folder itself, made
// once each, outermost first.
void RestoreSwap::planFolder(const QString& sFolder, QSet<QString>* pMadeFolders,
                             QList<DetachedRenames::Step>* pSteps) const
{
    if (pMadeFolders->contains(sFolder))
        return;
    if (sFolder != m_sOldDir)
        planFolder(QFileInfo(sFolder).path(), pMadeFolders, pSteps);
    DetachedRenames::Step step;
    step.bMakeFolder = true;
    step.sTo = sFolder;
    pSteps->append(step);
    pMadeFolders->insert(sFolder);
}

void RestoreSwap::finish()
{
    writeLog(1, "[RestoreSwap][finish] %s", qUtf8Printable(m_sDestination));
    removeTree(m_sOldDir);
    removeTree(m_sExtractDir);
}

void RestoreSwap::discard()
{
    writeLog(1, "[RestoreSwap][discard] %s", qUtf8Printable(m_sDestination));
    if (!m_bPrepared)
        return;
    removeTree(m_sExtractDir);
}

void RestoreSwap::discardExtraction(const QString& sDestination, Mode mode)
{
    RestoreSwap swap(sDestination, mode);
    swap.m_bPrepared = true;
    swap.discard();
}
