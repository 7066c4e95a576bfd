/*
 * Records each thing a sync left undone as a "left" row with its name and reason in one work file
 * under the temporary folder, which reset removes and count tallies.
 */
#include "SyncLeftBehind.h"

#include "core/DebugLog.h"
#include "core/WorkFile.h"

#include <QFile>

SyncLeftBehind::SyncLeftBehind(const QString& sTempDir) : m_sPath(sTempDir + "/SyncLeft.script") {}

bool SyncLeftBehind::reset()
{
    return WorkFile::remove(m_sPath);
}

bool SyncLeftBehind::add(const QString& sName, const QString& sReason)
{
    writeLog(1, "[SyncLeftBehind][add] left behind: %s (%s)", sName.toUtf8().constData(),
             sReason.toUtf8().constData());
    return WorkFile::appendRow(m_sPath, {QStringLiteral("left"), sName, sReason});
}

int SyncLeftBehind::count() const
{
    QList<WorkFile::Row> rows;
    // A list that cannot be read counts as nothing left behind.
    return WorkFile::readRows(m_sPath, &rows) ? rows.size() : 0;
}
