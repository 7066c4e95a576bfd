/*
 * Keeps the country-group table that countries are looked up in. A downloaded group list (XML: a
 * "grouplist" of elements whose first child names the group and the rest its countries) replaces
 * country.xml and is turned into country.script, one "group:country,country" line each, or the
 * built-in table is written instead. findCountryGroup() reads the script back and picks the first
 * group naming a country of its lookup text. open() does the same straight from an XML file,
 * against m_sLookup. The chosen group is kept in m_sGroupName, m_nCountryCount and
 * m_sGroupCountries.
 */
#include "ProcCountryXml.h"

#include "core/AgentFolders.h"
#include "core/DebugLog.h"
#include "core/WorkFile.h"
#include "platform/DeviceFileReader.h"

#include <QDomDocument>
#include <QFile>
#include <QFileInfo>

namespace
{
// Written byte for byte as the service's first table had it, blanks and the escaped "&" included: the
// group names are looked up in the map-language list under these very texts.
const char BUILT_IN[] =
    "China:China\n"
    "USA &amp; Canada:Alberta_Canada,Arizona_USA,British_Columbia_Canada,California_USA,Colorado_USA,"
    "Connecticut_USA,Delaware_USA, Florida_USA,Georgia_USA,Idaho_USA,Illinois_USA,Indiana_USA,Iowa_USA,"
    "Kentucky_USA,Maine_USA,Manitoba_Canada,Maryland_USA,Massachusetts_USA,Michigan_USA,Minnesota_USA,"
    "Montana_USA,Nevada_USA,Newfoundland_And_Labrador_Canada,New_Brunswick_Canada,New_Hampshire_USA,"
    "New_Jersey_USA,New_York_USA,Northwest_Territories_Canada,North_Carolina_USA,North_Dakota_USA,"
    "Nova_Scotia_Canada,Nunavut_Canada,Ohio_USA,Ontario_Canada,Oregon_USA,Pennsylvania_USA,"
    "Prince_Edward_Island_Canada,Quebec_Canada,Rhode_Island_USA,Saskatchewan_Canada,South_Carolina_USA,USA,"
    "Utah_USA,Vermont_USA,Virginia_USA,Washington_USA,West_Virginia_USA,Wisconsin_USA,"
    "Yukon_Territory_Canada\n"
    "Western Europe:United_Kingdom,Ireland,Sweden,Denmark,Finland,Norway,Italy,San_Marino,Vatican_City,"
    "Andorra,Gibraltar,Spain,Portugal,France,Monaco,Germany,Austria,Switzerland,Liechtenstein,Belgium,"
    "Luxembourg,Netherlands\n"
    "Central Europe:Austria,Bulgaria,Croatia,Czech_Republic,Denmark,Estonia,Germany,Greece,Hungary, Italy,"
    "Kosovo,Latvia,Lithuania,Poland,Romania,Serbia,Slovakia,Slovenia,Turkey,Ukraine,Vatican_City\n"
    "AUSNZL:Australia,New_Zealand\n"
    "USA:Alabama_USA,Alaska_USA,Arizona_USA,Arkansas_USA,California_USA,Colorado_USA,Connecticut_USA,"
    "Delaware_USA,Florida_USA,Georgia_USA,Hawaii_USA,Idaho_USA,Illinois_USA,Indiana_USA,Iowa_USA,Kansas_USA,"
    "Kentucky_USA,Louisiana_USAa,Maine_USA,Maryland_USA,Massachusetts_USA,Michigan_USA,Minnesota_USA,"
    "Mississippi_USA,Missouri_USA,Nebraska_USA,Montana_USA,Nevada_USA,New_Hampshire_USA,New_Jersey_USA,"
    "New_Mexico_USA,New_York_USA,North_Carolina_USA,North_Dakota_USA,Ohio_USA,Oklahoma_USA,Oregon_USA,"
    "Pennsylvania_USA,Rhode_Island_USA,South_Carolina_USA,South_Dakota_USA,Tennessee_USA,Texas_USA,Utah_USA,"
    "Vermont_USA,Virginia_USA,Washington_USA,West_Virginia_USA,Wisconsin_USA,Wyoming_USA\n";
} // namespace

QString ProcCountryXml::countryXmlPath()
{
    return AgentFolders::tempPath("country.xml");
}

QString ProcCountryXml::downloadPath()
{
    return AgentFolders::tempPath("country.xml.download");
}

// The download replaces country.xml only if it arrived, reads within FILE_LIMIT and is written in
// full. The download file is removed in every case, so a failed fetch leaves the previous
// country.xml in use.
bool ProcCountryXml::takeDownload(bool bSuccess)
{
    QByteArray bytes;
    bool bTaken = bSuccess &&
                  DeviceFileReader::readFile(downloadPath(), FILE_LIMIT, &bytes) == DeviceFileReader::READ_OK;
    if (bTaken)
        bTaken = WorkFile::writeBytes(countryXmlPath(), bytes);
    if (!bTaken)
        writeLog(1, "[ProcCountryXml][takeDownload] no new country.xml, the old copy stays");
    QFile::remove(downloadPath());
    return bTaken;
}

QString ProcCountryXml::countryScriptPath()
{
    return AgentFolders::tempPath("country.script");
}

QByteArray ProcCountryXml::builtInScript()
{
    return QByteArray(BUILT_IN);
}

bool ProcCountryXml::writeBuiltInScript()
{
    return WorkFile::writeBytes(countryScriptPath(), builtInScript());
}

// These are the script's own separators: ':' ends the group name, ',' parts countries,
// readCountryScript() joins lines with '|', and any line break (U+2028 and U+2029 too) starts a
// new line. A name holding one would split into wrong entries.
bool ProcCountryXml::isUnusableName(const QString& sName)
{
    for (const QChar c : sName) {
        if (c == ':' || c == ',' || c == '|' || c == '\n' || c == '\r' || c == QChar(0x2028) ||
            c == QChar(0x2029))
            return true;
    }
    return false;
}

bool ProcCountryXml::parseCountryXml()
{
    return writeCountryScript(countryXmlPath());
}

// Takes the texts of the child elements in order, whatever their tag; callers treat the first as
// the group name and the rest as its countries.
QStringList ProcCountryXml::elementTexts(const QDomElement& group)
{
    QStringList texts;
    for (QDomElement child = group.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        texts.append(child.text());
    return texts;
}

// Fails on an unreadable file, one over FILE_LIMIT, malformed XML or a root without "grouplist".
// Groups are appended to *pGroups, which is not cleared first.
bool ProcCountryXml::readGroups(const QString& sPath, QList<QStringList>* pGroups)
{
    QByteArray bytes;
    QDomDocument doc("ZeqAgent");
    if (!WorkFile::readBytes(sPath, &bytes) || bytes.size() > FILE_LIMIT || !loadBytes(bytes, &doc))
        return false;
    const QDomElement list = doc.documentElement().firstChildElement("grouplist");
    if (list.isNull())
        return false;
    for (QDomElement group = list.firstChildElement(); !group.isNull(); group = group.nextSiblingElement())
        pGroups->append(elementTexts(group));
    return true;
}

bool ProcCountryXml::writeCountryScript(const QString& sXmlPath)
{
    QList<QStringList> groups;
    if (!readGroups(sXmlPath, &groups)) {
        writeLog(1, "[ProcCountryXml][writeCountryScript] %s is no group list", qUtf8Printable(sXmlPath));
        return false;
    }
    // A group without a usable name is dropped whole, while an unusable country drops only itself.
    // A group whose countries were all rejected still gets a line such as "AUSNZL:".
    QString sText;
    for (const QStringList& group : groups) {
        if (group.isEmpty() || isUnusableName(group.first())) {
            writeLog(1, "[ProcCountryXml][writeCountryScript] group left out");
            continue;
        }
        QStringList countries;
        for (int i = 1; i < group.size(); ++i) {
            if (!isUnusableName(group.at(i)))
                countries.append(group.at(i));
        }
        sText += group.first() + ":" + countries.join(",") + "\n";
    }
    if (!WorkFile::writeBytes(countryScriptPath(), sText.toUtf8())) {
        writeLog(1, "[ProcCountryXml][writeCountryScript] cannot write country.script");
        return false;
    }
    return true;
}

// Gives "" for a missing, oversized or empty file. The newline after the last line adds no empty
// entry, a CR before a newline is cut, and so is everything from a NUL on. E.g.
// "China:China\r\nAUSNZL:Australia\n" gives "China:China|AUSNZL:Australia".
QString ProcCountryXml::readCountryScript()
{
    QByteArray bytes;
    if (!WorkFile::readBytes(countryScriptPath(), &bytes) || bytes.size() > FILE_LIMIT)
        return QString();
    QStringList entries = QString::fromUtf8(bytes.constData(), bytes.size()).split('\n');
    if (!entries.isEmpty() && entries.last().isEmpty())
        entries.removeLast();
    for (QString& sEntry : entries) {
        if (sEntry.endsWith('\r'))
            sEntry.chop(1);
        const int nNul = sEntry.indexOf(QChar(0));
        if (nNul >= 0)
            sEntry.truncate(nNul);
    }
    return entries.join("|");
}

// A group needs a name and at least one country. Underscores become blanks and each name is
// searched for as a substring of m_sLookup; on a hit the fields are set, otherwise they stay as
// they were. E.g. lookup "New Zealand" against "AUSNZL", "Australia", "New_Zealand" hits: count 2,
// countries "Australia,New Zealand".
bool ProcCountryXml::tryGroup(const QStringList& group)
{
    if (group.size() < 2)
        return false;
    QStringList names;
    bool bHit = false;
    for (int i = 1; i < group.size(); ++i) {
        const QString sName = QString(group.at(i)).replace('_', ' ');
        if (m_sLookup.contains(sName))
            bHit = true;
        names.append(sName);
    }
    if (bHit) {
        m_sGroupName = group.first();
        m_nCountryCount = group.size() - 1;
        m_sGroupCountries = names.join(",");
    }
    return bHit;
}

void ProcCountryXml::findCountryGroup(const QString& sCountries)
{
    m_sLookup = sCountries;
    const QString sScript = readCountryScript();
    const QStringList lines = sScript.isEmpty() ? QStringList() : sScript.split('|');
    for (const QString& sLine : lines) {
        const int nColon = sLine.indexOf(':');
        if (nColon < 0)
            continue;
        // Only the first colon splits the name off. Empty countries, as from ",,", are kept and
        // count towards the group's size.
        QStringList group = sLine.mid(nColon + 1).split(',', Qt::KeepEmptyParts);
        group.prepend(sLine.left(nColon));
        if (tryGroup(group))
            break;
    }
    // Counts the lookup's ", "-separated items that exactly match a country of the chosen group.
    // E.g. "Australia, New Zealand, Fiji" against "Australia,New Zealand" gives 2.
    const QStringList found = m_sGroupCountries.split(',', Qt::KeepEmptyParts);
    m_nMatchedCount = 0;
    for (const QString& sItem : sCountries.split(", ", Qt::KeepEmptyParts)) {
        if (found.contains(sItem))
            ++m_nMatchedCount;
    }
}

// Stops at the first hit and does not filter names. It returns true even when no group matched,
// and false only when the file is no group list; m_nMatchedCount is left untouched.
bool ProcCountryXml::open(const QString& sPath)
{
    QList<QStringList> groups;
    if (!readGroups(sPath, &groups))
        return false;
    for (const QStringList& group : groups) {
        if (tryGroup(group))
            break;
    }
    return true;
}
