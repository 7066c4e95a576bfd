/*
 * Builds the result text of an install whose package was not opened, as a JSON object with the
 * package's path and, for NO_INSTALLER, a flag. It reads both back and words the box for each
 * cause. tell logs the path and shows the box with the NOT_OPENED wording.
 */
#include "PackageNotOpened.h"

#include "DebugLog.h"
#include "JsonHelper.h"
#include "Notifier.h"

#include <QCoreApplication>

namespace
{
const char* const KEY = "notOpened";
const char* const NO_INSTALLER_KEY = "noInstaller";
} // namespace

QString PackageNotOpened::result(const QString& sPath, Cause eCause)
{
    // Example: result("/d/p.pkg", NO_INSTALLER) gives
    // {"notOpened":"/d/p.pkg","noInstaller":"true"}; with NOT_OPENED, only the first key.
    if (eCause == NO_INSTALLER)
        return JsonHelper::object({{KEY, sPath}, {NO_INSTALLER_KEY, "true"}});
    return JsonHelper::object({{KEY, sPath}});
}

QString PackageNotOpened::pathIn(const QString& sResult)
{
    if (!sResult.startsWith('{'))
        return QString();
    return JsonHelper().parse(sResult).value(KEY).toString();
}

PackageNotOpened::Cause PackageNotOpened::causeIn(const QString& sResult)
{
    // A text that is not JSON, or one without the flag, gives NOT_OPENED; only the string "true"
    // gives NO_INSTALLER.
    if (!sResult.startsWith('{'))
        return NOT_OPENED;
    return JsonHelper().parse(sResult).value(NO_INSTALLER_KEY).toString() == "true" ? NO_INSTALLER
                                                                                    : NOT_OPENED;
}

QString PackageNotOpened::title()
{
    return QCoreApplication::translate("QObject", "Updates");
}

QString PackageNotOpened::text(const QString& sPath, Cause eCause)
{
    if (eCause == NO_INSTALLER)
        return QString("%1\n\n%2")
            .arg(QCoreApplication::translate("PackageNotOpened",
                                             "The WendoAgent update was downloaded, but this desktop has no "
                                             "program that opens its package. Please install it with the "
                                             "system's package installer; the package is saved here:"),
                 sPath);
    return QString("%1\n\n%2")
        .arg(QCoreApplication::translate("PackageNotOpened",
                                         "The WendoAgent update was downloaded, but the desktop could not "
                                         "open its package. You can install the package by hand; it is "
                                         "saved here:"),
             sPath);
}

void PackageNotOpened::tell(const QString& sPath)
{
    writeLog(1, "[PackageNotOpened][tell] %s", qUtf8Printable(sPath));
    // text takes its default cause here, so this box always has the NOT_OPENED wording.
    Notifier::instance()->showMessage(title(), text(sPath), Notifier::OK, Notifier::PLAIN_TEXT);
}
