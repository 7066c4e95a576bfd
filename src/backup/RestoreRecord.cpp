/*
 * Stores one device's RestoreRecord as a compact JSON object (state, swaps, steps, pivot,
 * toldNotWhole) through WorkFile, and reads it back. read() resets the object first and then
 * checks what it parsed. A record that is unreadable or not whole is read as a fresh UNSWAPPED
 * record, and read() still returns true because a record exists.
 */
#include "RestoreRecord.h"

#include "core/DebugLog.h"
#include "core/WorkFile.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace
{
// Indexed by State: the order must match UNSWAPPED, SWAPPING, RESTORED.
const char* const g_szStates[] = {"unswapped", "swapping", "restored"};

QJsonArray swapsToJson(const QList<QPair<QString, int>>& lstSwaps)
{
    QJsonArray swaps;
    for (const QPair<QString, int>& swap : lstSwaps)
        swaps.append(QJsonObject{{"destination", swap.first}, {"mode", swap.second}});
    return swaps;
}

QJsonArray stepsToJson(const QList<DetachedRenames::Step>& lstSteps)
{
    QJsonArray steps;
    for (const DetachedRenames::Step& step : lstSteps)
        steps.append(QJsonObject{{"folder", step.bMakeFolder}, {"from", step.sFrom}, {"to", step.sTo}});
    return steps;
}

// A step needs a target, and a rename also needs a source. On the first bad step it returns false
// with earlier steps already appended, so read() discards the whole record.
bool stepsFromJson(const QJsonArray& steps, QList<DetachedRenames::Step>* pSteps)
{
    for (const QJsonValue& value : steps) {
        const QJsonObject object = value.toObject();
        DetachedRenames::Step step;
        step.bMakeFolder = object.value("folder").toBool();
        step.sFrom = object.value("from").toString();
        step.sTo = object.value("to").toString();
        if (step.sTo.isEmpty() || (!step.bMakeFolder && step.sFrom.isEmpty()))
            return false;
        pSteps->append(step);
    }
    return true;
}
} // namespace

bool RestoreRecord::read(const QString& sPath)
{
    // A record still in the window's write queue counts as written (the queue answers for it).
    if (!WorkFile::exists(sPath) && !QFileInfo(sPath).isSymLink())
        return false;
    *this = RestoreRecord();
    QString sText;
    const QJsonObject record =
        WorkFile::readText(sPath, &sText) ? QJsonDocument::fromJson(sText.toUtf8()).object() : QJsonObject();
    const QString sState = record.value("state").toString();
    // A missing or unknown state name leaves the reset value, UNSWAPPED.
    for (int nState = UNSWAPPED; nState <= RESTORED; ++nState) {
        if (sState == QLatin1String(g_szStates[nState]))
            m_state = State(nState);
    }
    for (const QJsonValue& value : record.value("swaps").toArray()) {
        const QJsonObject swap = value.toObject();
        m_lstSwaps.append(qMakePair(swap.value("destination").toString(), swap.value("mode").toInt()));
    }
    // A missing pivot reads as -1, meaning no pivot.
    m_nPivot = record.value("pivot").toInt(-1);
    m_bToldNotWhole = record.value("toldNotWhole").toBool();
    // For example, pivot 3 with three steps (0 to 2) fails. A swapping or restored record needs
    // its swaps, since the side folders are found from them.
    const bool bWhole = stepsFromJson(record.value("steps").toArray(), &m_lstSteps) &&
                        m_nPivot < m_lstSteps.size() && (m_state == UNSWAPPED || !m_lstSwaps.isEmpty());
    // Still returns true: the record exists, even though its content was dropped.
    if (!bWhole) {
        writeLog(1, "[RestoreRecord][read] %s is not whole: read as nothing moved", qUtf8Printable(sPath));
        *this = RestoreRecord();
    }
    return true;
}

bool RestoreRecord::write(const QString& sPath) const
{
    const QJsonObject record{{"state", QLatin1String(g_szStates[m_state])},
                             {"swaps", swapsToJson(m_lstSwaps)},
                             {"steps", stepsToJson(m_lstSteps)},
                             {"pivot", m_nPivot},
                             {"toldNotWhole", m_bToldNotWhole}};
    return WorkFile::writeBytes(sPath, QJsonDocument(record).toJson(QJsonDocument::Compact));
}
