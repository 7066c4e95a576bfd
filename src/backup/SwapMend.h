#pragma once

#include "RestoreRecord.h"

#include <QList>
#include <QString>

// Takes a swap cut half way to one of its two ends, on the device, in the caller's thread (a device step):
// every step made (forward) or every step undone (back). Whether a step was made is read off the device:
// each step has one end in a side folder of the restore's own, the unpacked folder it moves out of or the
// folder of what was replaced that it moves into, and nothing but the swap moves entries there. A step that
// cannot be made or undone ends the walk and leaves everything as it stands: nothing is removed here.
class SwapMend
{
public:
    explicit SwapMend(const RestoreRecord& record);

    // Every step has an end in a side folder of the recorded places.
    bool isWhole() const { return m_bWhole; }
    // The pivot was made: the restored rides stand in place (a plan without one goes forward).
    bool pivotMade() const;
    bool forward() const;
    bool back() const;

private:
    enum SideEnd { FROM_SIDE, TO_SIDE };

    bool isMade(int nStep) const;
    static bool present(const QString& sPath);
    static bool rename(const QString& sFrom, const QString& sTo);
    static bool isBelow(const QString& sPath, const QString& sFolder);

    QList<DetachedRenames::Step> m_lstSteps;
    QList<SideEnd> m_lstSides;
    int m_nPivot = -1;
    bool m_bWhole = true;
};
