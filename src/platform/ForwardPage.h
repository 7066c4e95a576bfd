#pragma once

#include <QString>

// A private page that forwards the browser to an address that carries the account, so that the address
// reaches the browser from a file only the user can read instead of from a command line every local user
// can read. The page is a file handler-<pid>-<run>.html of mode 0600 in the agent's own scratch folder
// (itself private); it sends the browser on at once (by script, by a refresh where scripts are off, and
// by a link as the last resort), replacing itself in the browser's history.
//
// Every page written is removed when asked (removeLater), and at the latest when the agent ends; a page a
// killed agent left is among the handler files a later start clears.
class ForwardPage
{
public:
    // The page's text for sAddress (fully encoded, with its scheme).
    static QByteArray html(const QString& sAddress);
    // Writes the page for sAddress into sDir; its path, or "" with *pWhy saying why not.
    static QString write(const QString& sDir, const QString& sAddress, QString* pWhy);
    // Removes the page at sPath nMs from now, from the application's event loop (0: now).
    static void removeLater(const QString& sPath, int nMs);
};
