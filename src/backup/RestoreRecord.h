#pragma once

#include "platform/DetachedRenames.h"

#include <QList>
#include <QPair>
#include <QString>

// The record of one device's restore that has not ended whole, kept in the agent's data folder (never on
// the device) and written whole each time it changes (RestoreLeftovers).
class RestoreRecord
{
public:
    enum State {
        UNSWAPPED, // nothing was moved into place: only side folders can be left
        SWAPPING,  // the swap's plan below may be made in part
        RESTORED,  // every step of the plan was made: only what was replaced waits in side folders
    };

    State m_state = UNSWAPPED;
    // The places restored: destination and RestoreSwap::Mode.
    QList<QPair<QString, int>> m_lstSwaps;
    QList<DetachedRenames::Step> m_lstSteps;
    // The step that moves the restored rides in; -1: none.
    int m_nPivot = -1;
    // A clean-up that could not end whole was told once already.
    bool m_bToldNotWhole = false;

    // False when there is no record; an unreadable one reads as UNSWAPPED, as the oldest state any restore
    // had (its clean-up then puts back whatever is missing, as far as it can).
    bool read(const QString& sPath);
    bool write(const QString& sPath) const;
};
