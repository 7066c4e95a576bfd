#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

// What the caller of a hand-over to the desktop (a page to a browser, a package to a software installer)
// learns about it. The desktop's handler ends well, or fails (no program for that kind of file, no
// browser), or goes on running: a handler still running nHandOverMs after it started has taken over (it
// shows the program it started, or is that program), and counts as handed over. The caller never waits.
//
// A handler counted as handed over can still turn out to have opened nothing: one that ends later with a
// failure status of its own (a slow xdg-open on a loaded machine that finds no program after all) has
// failed, and lateEnd says so once. One that ends well later (the browser it ran in the foreground was
// closed) or is ended by a signal from outside is no failure.
struct HandoffWatch {
    enum Result {
        HANDED_OVER,
        NOT_OPENED, // the handler ran and opened nothing, or could not be started
        NO_HANDLER, // nothing on this desktop opens files or pages (no xdg-open, no gio)
        NO_PROGRAM, // the desktop has no program for that kind of file: it was not handed over
        SUPERSEDED, // an address that carries the account, given up for a newer one before it was asked
        REFUSED,    // an address that carries the account, asked for only by programs not of this user
                    // (their requests were refused), never by the user's own browser
    };

    // The outcome comes from this object's event loop, and not at all once it is gone.
    QPointer<QObject> pContext;
    int nHandOverMs = 0;
    // The agent's private work folder (the data folder's temp/) where the start of what the handler writes
    // on its standard error is kept (bounded) until its outcome, for the log; empty: nothing is kept. What
    // is put there for or from the desktop is named handler-*, and removed as soon as it is no longer
    // needed.
    QString sScratchDir;
    // The address carries the account (its query holds the password or a reversible form of it): it is
    // never put on a command line, which every local user can read, nor into a file, but served once over
    // loopback to the user's own browser (LoopbackPage), and the handler gets only the loopback address.
    // Such a page counts as handed over once the browser has asked for it; not opened when no browser did
    // within nPageWaitMs, or the handler failed first; refused when within that wait it was asked for only
    // from connections not of this user; a connection has nRequestMs for its request.
    bool bCarriesAccount = false;
    int nPageWaitMs = 0;
    int nRequestMs = 0;
    // Called once; sWhat says what happened in plain words for the log.
    std::function<void(Result eResult, const QString& sWhat)> outcome;
    // Optional: a handler counted as handed over has ended after all (sWhat: how); bFailed when its own
    // failure status says it opened nothing. Called from the handler's own end in the thread that started
    // it, also after pContext is gone, so it must touch nothing of the caller's.
    std::function<void(bool bFailed, const QString& sWhat)> lateEnd;

    // Delivers the outcome later, from pContext's event loop (never from within the caller's call).
    void reportOutcome(Result eResult, const QString& sWhat) const;
    void reportLateEnd(bool bFailed, const QString& sWhat) const;
};
