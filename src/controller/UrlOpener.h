#pragma once

#include "platform/HandoffWatch.h"

#include <QString>

// Opens a web page in the user's browser through the desktop (Platform::urlLauncher(), which tests
// replace). The caller never waits: where the desktop cannot open the page (no browser to be found, or
// nothing on this computer that opens pages at all), one box says so later and shows the page's address
// for the user to copy. The log tells what the desktop did.
//
// The signed-in launcher page and the verification page carry the account in their query: they are
// served once over loopback to the user's own browser (HandoffWatch::bCarriesAccount), never put on a
// command line or into a file, and the box and the log show them without their query. Such a page that no
// browser asked for within the wait gets the same one box; one asked for within the wait only by programs
// not of the user's (which were refused) gets a box that says so. Every other address is shown whole.
//
// A handler that had counted as handing the page over and then ends with a failure status after all
// (DesktopHandoff's rule) gets the same one box then.
class UrlOpener
{
public:
    // False, with nothing opened or shown, for an address that is not valid; true once it is handed on.
    // sShown: the address the box shows instead of sAddress (the site itself for a page only the account
    // in the query opens); empty: sAddress as shownForm gives it.
    static bool open(const QString& sAddress, const QString& sShown = QString());

    static QString notOpenedTitle();
    static QString notOpenedText(HandoffWatch::Result eCause, const QString& sShown);
    // What the log and the box may show of an address: never its user; nor its query or fragment where it
    // carries the account.
    static QString shownForm(const QString& sAddress);
    // Whether the address is the launcher or the verification page, whose query carries the account.
    static bool carriesAccount(const QString& sAddress);

private:
    static QString notOpenedCause(HandoffWatch::Result eCause);
    static void tellNotOpened(HandoffWatch::Result eCause, const QString& sShown);
};
