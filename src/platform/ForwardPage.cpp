/*
 * Writes private HTML pages that send the browser on to an address and keeps track of them until
 * they are removed. Each written path is recorded in a mutex-guarded set. removePage deletes a
 * file only while its path is still in that set, so each page is removed at most once, whichever
 * of removeLater or the end of the application comes first. The cleanup at the end is registered
 * with the application when the first page is recorded.
 */
#include "ForwardPage.h"

#include "HandlerOutput.h"
#include "NoFollowFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QMutex>
#include <QSet>
#include <QTimer>
#include <QUrl>

namespace
{
constexpr int PRIVATE_MODE = 0600;

QMutex g_mutex;
QSet<QString>& livePages()
{
    static QSet<QString> pages;
    return pages;
}

void removePage(const QString& sPath)
{
    QMutexLocker lock(&g_mutex);
    // A path that is no longer listed, because it was removed before or cleared at the end, is not
    // deleted again.
    if (livePages().remove(sPath))
        QFile::remove(sPath);
}

// At the agent's end: no page outlives it.
void removeAllPages()
{
    QMutexLocker lock(&g_mutex);
    for (const QString& sPath : qAsConst(livePages()))
        QFile::remove(sPath);
    livePages().clear();
}

void keep(const QString& sPath)
{
    QMutexLocker lock(&g_mutex);
    static bool bAtEnd = false;
    // The post routine is added once, and only when an application exists to run it when it is
    // destroyed.
    if (!bAtEnd && QCoreApplication::instance()) {
        qAddPostRoutine(removeAllPages);
        bAtEnd = true;
    }
    livePages().insert(sPath);
}

// For a double-quoted attribute value.
QString htmlEscaped(const QString& sText)
{
    // toHtmlEscaped does not touch the apostrophe, so it is escaped here as well.
    return sText.toHtmlEscaped().replace('\'', "&#39;");
}

// For a double-quoted script string: every character but plain letters, digits and a few marks as a
// \u escape, so no quote, backslash or "</script>" in the address can end the string or the script.
QString scriptEscaped(const QString& sText)
{
    QString sEscaped;
    for (const QChar c : sText) {
        if ((c.unicode() < 128 && c.isLetterOrNumber()) || QStringLiteral(":/.?=-_~%@+,").contains(c))
            sEscaped += c;
        else
            sEscaped += QString("\\u%1").arg(c.unicode(), 4, 16, QChar('0'));
    }
    return sEscaped;
}
} // namespace

QByteArray ForwardPage::html(const QString& sAddress)
{
    const QString sAttribute = htmlEscaped(sAddress);
    // The host is used as the title and link text. An address that does not parse strictly gives
    // an empty host.
    const QString sHost = QUrl(sAddress, QUrl::StrictMode).host().toHtmlEscaped();
    return QString("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">\n"
                   "<meta name=\"referrer\" content=\"no-referrer\">\n"
                   "<meta http-equiv=\"refresh\" content=\"0; url=%1\">\n"
                   "<title>%2</title>\n"
                   "<script>location.replace(\"%3\");</script>\n"
                   "</head><body><a href=\"%1\">%2</a></body></html>\n")
        .arg(sAttribute, sHost, scriptEscaped(sAddress))
        .toUtf8();
}

QString ForwardPage::write(const QString& sDir, const QString& sAddress, QString* pWhy)
{
    const QString sPath = HandlerOutput::scratchPath(sDir, ".html");
    QFile file;
    if (NoFollowFile::createNew(sPath, PRIVATE_MODE, QIODevice::WriteOnly, &file, pWhy) != NoFollowFile::DONE)
        return QString();
    // The path is recorded before writing so that the removePage call on failure finds it and
    // deletes the file.
    keep(sPath);
    const QByteArray page = html(sAddress);
    const bool bWritten = file.write(page) == page.size() && file.flush();
    if (!bWritten)
        *pWhy = file.errorString();
    file.close();
    if (!bWritten) {
        removePage(sPath);
        return QString();
    }
    return sPath;
}

void ForwardPage::removeLater(const QString& sPath, int nMs)
{
    if (nMs <= 0 || !QCoreApplication::instance()) {
        removePage(sPath);
        return;
    }
    // The timer belongs to the application, so once the application is gone the removal at its end
    // handles the page instead.
    QTimer::singleShot(nMs, QCoreApplication::instance(), [sPath] { removePage(sPath); });
}
