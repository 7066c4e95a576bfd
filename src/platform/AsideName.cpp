#include "AsideName.h"

#include <QDate>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTime>

#include <cstdio>
#include <ctime>

namespace
{
const char INFIX[] = ".aside-";
const char LETTERS[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
const int RANDOM_LETTERS = 6;
// The stamp's date and time part, as strftime writes it.
const char STAMP_FORMAT[] = "%Y%m%dT%H%M%S";

QByteArray stampNow()
{
    struct timespec now = {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    struct tm utc = {};
    ::gmtime_r(&now.tv_sec, &utc);
    char szTime[32] = {};
    std::strftime(szTime, sizeof(szTime), STAMP_FORMAT, &utc);
    char szStamp[48] = {};
    std::snprintf(szStamp, sizeof(szStamp), "%s.%06ld", szTime, long(now.tv_nsec / 1000));
    return szStamp;
}
} // namespace

QByteArray AsideName::make(const QByteArray& path)
{
    QByteArray name = path + INFIX + stampNow() + "-";
    for (int i = 0; i < RANDOM_LETTERS; ++i)
        name += LETTERS[QRandomGenerator::global()->bounded(int(sizeof(LETTERS) - 1))];
    return name;
}

bool AsideName::parse(const QString& sName, const QString& sOf, QString* pStamp)
{
    const QString sPrefix = sOf + INFIX;
    if (!sName.startsWith(sPrefix))
        return false;
    static const QRegularExpression rest(QRegularExpression::anchoredPattern(
        QString("([0-9]{8}T[0-9]{6})\\.[0-9]{6}-[A-Za-z0-9]{%1}").arg(RANDOM_LETTERS)));
    const QRegularExpressionMatch match = rest.match(sName.mid(sPrefix.size()));
    if (!match.hasMatch())
        return false;
    // Digits that name no time (month 13) were not written by a clock. Read as a date and a time of day,
    // not as a time of the local zone, whose summer time's gap would refuse a real one.
    const QString sTime = match.captured(1);
    if (!QDate::fromString(sTime.left(8), "yyyyMMdd").isValid() ||
        !QTime::fromString(sTime.mid(9), "HHmmss").isValid())
        return false;
    if (pStamp)
        *pStamp = match.captured(0).left(match.captured(0).size() - RANDOM_LETTERS - 1);
    return true;
}
