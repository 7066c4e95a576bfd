#pragma once

#include "platform/DetachedRenames.h"

#include <QList>
#include <QSet>
#include <QString>

// Puts a restored tree in place so that a restore that fails, is stopped, or whose agent is ended leaves
// the device as it was or fully restored. The archive is extracted into a folder beside the destination
// (the side folder), on the same drive; only a complete extraction is moved in. The moves are planned
// from listings made beforehand (plan()) and carried out by DetachedRenames, in a child process that
// undoes them when one fails and that the agent's end does not cut short.
//  - REPLACE: the destination folder as a whole is swapped for the extracted one.
//  - OVERLAY: the extracted entries are laid over the destination (a drive root): what the archive holds
//    replaces the same path, everything else stays. Names are matched without regard to case.
// What was replaced waits in a second folder beside the destination until finish() removes it. Every
// method here calls into the device's file system: a caller on a thread others wait for runs them
// through DeviceStep.
class RestoreSwap
{
public:
    enum Mode { REPLACE, OVERLAY };

    RestoreSwap(const QString& sDestination, Mode mode);

    QString destination() const { return m_sDestination; }
    QString extractDir() const { return m_sExtractDir; }
    // Where what the restore replaces waits until finish().
    QString oldDir() const { return m_sOldDir; }

    // Clears what an interrupted earlier restore left beside the destination and creates the empty
    // extraction folder; false when what it left cannot be cleared (clearLeftovers()).
    bool prepare();
    // What an earlier restore left beside the destination: whatever an interrupted swap had moved aside
    // goes back where it was missing, and the rest of both side folders is removed; but where something
    // could not be moved back, the folder of what was set aside stays whole and the answer is false.
    // Nothing is created.
    bool clearLeftovers();
    // Appends the folders to make and the renames that move the extraction into place to pSteps; the
    // restore carries out both drives' plans as one DetachedRenames run, with the device's bound.
    bool plan(QList<DetachedRenames::Step>* pSteps) const;
    // After the swap: removes what was replaced and what is left of the extraction.
    void finish();
    // Instead of a swap: removes the extraction. Nothing when prepare() never ran: the way to the
    // extraction folder was then never found safe, and may lead off the device.
    void discard();
    // discard() of the swap for sDestination in mode, on an object of its own: for a thread that must not
    // share the job's (a call left inside the device may still use those). The way to the extraction
    // must have been found safe.
    static void discardExtraction(const QString& sDestination, Mode mode);
    Mode mode() const { return m_mode; }

private:
    bool planOverlay(const QString& sNewDir, const QString& sTargetDir, const QString& sOldDir,
                     QSet<QString>* pMadeFolders, QList<DetachedRenames::Step>* pSteps) const;
    void planFolder(const QString& sFolder, QSet<QString>* pMadeFolders,
                    QList<DetachedRenames::Step>* pSteps) const;
    bool move(const QString& sFrom, const QString& sTo);
    bool putBack(const QString& sOldDir, const QString& sTargetDir);
    bool isReserved(const QString& sPath) const;
    static void removeTree(const QString& sPath);
    static bool present(const QString& sPath);

    Mode m_mode;
    QString m_sDestination;
    QString m_sExtractDir;
    QString m_sOldDir;
    bool m_bPrepared = false;
};
