/*
 * Plays the sharing, update and map services, the country file, the downloads and the web pages on
 * one loopback TestHttpServer, and answers each request by its path in answer(). start() must run
 * first: it opens the record, starts the server, builds the zip archives in a temporary folder and
 * writes the demo route, whose URL and hash go to the DemoAccount. updateAnswer() and
 * mapListDocument() offer only archives that preparePackages() built, so the file names, versions,
 * sizes and checksum they report match what fileAnswer() serves from that folder. Every answer
 * worth seeing is reported through record(), which the DemoAccount also uses.
 */
#include "DemoServices.h"

#include "controller/PasswordScrambler.h"
#include "support/FakeMapService.h"
#include "support/FakeUpdateService.h"
#include "sync/SyncCatalogue.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrlQuery>

#include <cstdio>

// The versions of the packages built in preparePackages(); a call that reports exactly this
// version for a kind is offered nothing of that kind.
const char* const DemoServices::APP_VERSION = "9.0.0";
const char* const DemoServices::IMAGE_VERSION = "9.0.0";
const char* const DemoServices::AGENT_VERSION = "9.0.0";
const char* const DemoServices::MAP_VERSION = "2026.2";

namespace
{
// answer() compares request paths against these same strings, and urlSettings() gives the agent
// full addresses built from them, so a change here changes both sides.
const char* const SHARE_PATH = "/zazoziva/agent_v1/SyncService.php";
const char* const UPDATE_PATH = "/Korvo/UboCheckUpdateServlet";
const char* const MAP_PATH = "/KorvoAgentMapUpdate/ZeqmoreMapUpdate.action";
const char* const ESHOP_PATH = "/KorvoAgentMapUpdate/Eshop.action";
const char* const LANGUAGE_PATH = "/KorvoAgentMapUpdate/ZeqmoreUtility.action";
const char* const COUNTRY_PATH = "/ZeqWendo/AP/Docs/CountriesSource/country.xml";
// Marks the serial family in update and map calls; any other SKU is answered as the drive family.
const char* const SERIAL_SKU = "SKU-100";

const char* const ROUTE_TITLE = "Demo loop Tiergarten";
const char* const ROUTE_FILE = "DemoLoop.gpx";
// Served as /files/DemoLoop.gpx once start() has written it; the first and last points are equal,
// so the track is a closed loop.
const QByteArray ROUTE = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                         "<gpx version=\"1.1\" creator=\"ZeqShare demo\">\n"
                         "  <trk><name>Demo loop Tiergarten</name><trkseg>\n"
                         "    <trkpt lat=\"52.5145\" lon=\"13.3501\"/>\n"
                         "    <trkpt lat=\"52.5163\" lon=\"13.3777\"/>\n"
                         "    <trkpt lat=\"52.5096\" lon=\"13.3759\"/>\n"
                         "    <trkpt lat=\"52.5145\" lon=\"13.3501\"/>\n"
                         "  </trkseg></trk>\n</gpx>\n";

// The country groups of the demo: the drive device's maps cover the first one whole.
const QByteArray COUNTRIES = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<countries><grouplist>"
                             "<group><name>DACH</name><country>Germany</country><country>Austria</country>"
                             "<country>Switzerland</country></group>"
                             "<group><name>Benelux</name><country>Belgium</country>"
                             "<country>Netherlands</country><country>Luxembourg</country></group>"
                             "</grouplist></countries>\n";

// Makes the parent folder first; true only when every byte was written and flushed.
bool writeFile(const QString& sPath, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(sPath).path());
    QFile file(sPath);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.flush();
}

// The size as decimal text; a missing file gives "0".
QString size(const QString& sPath)
{
    return QString::number(QFileInfo(sPath).size());
}

QString escaped(const QString& sText)
{
    return sText.toHtmlEscaped();
}
} // namespace

// m_account reports through record(), so its lines go to the same record file; m_files is made
// beside the record, with QTemporaryDir filling in the XXXXXX.
DemoServices::DemoServices(const QString& sRecordPath)
    : m_record(sRecordPath), m_account([this](const QString& sLine) { record(sLine); }),
      m_files(QFileInfo(sRecordPath).absolutePath() + "/services-XXXXXX")
{
}

DemoServices::~DemoServices()
{
    // Stops the server before the members it answers from (the folder, the account) are destroyed.
    stop();
}

bool DemoServices::start(const QString& sAgentPackage, QString* pWhy)
{
    // Truncate: each start begins an empty record.
    if (!m_record.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        *pWhy = "cannot write " + m_record.fileName();
        return false;
    }
    // isValid() is false when the temporary folder could not be made.
    if (!m_files.isValid() || !m_server.start()) {
        *pWhy = "no free port on 127.0.0.1 or no temporary folder";
        return false;
    }
    // The handler captures this, so answers come from this object's state until stop().
    m_server.setHandler([this](const TestHttpServer::Request& request) { return answer(request); });
    if (!preparePackages(sAgentPackage, pWhy))
        return false;
    const QString sRoute = m_files.path() + "/" + ROUTE_FILE;
    QString sHash;
    // The route must be written before it is hashed; the hash and its URL go to the account, which
    // hands them to the agent.
    if (!writeFile(sRoute, ROUTE) || !SyncCatalogue::doGenerateHash512(sRoute, sHash)) {
        *pWhy = "cannot write the demo route";
        return false;
    }
    m_account.setRoute(ROUTE_TITLE, fileUrl(ROUTE_FILE), sHash);
    return true;
}

void DemoServices::stop()
{
    m_server.stop();
    m_record.close();
}

QList<QPair<QString, QString>> DemoServices::urlSettings() const
{
    // Each key gets a loopback address on this server's port; "ZeqShare" points at the pages
    // pageAnswer() builds.
    return {{"WebApi", m_server.url(SHARE_PATH)},      {"ZeqShare", m_server.url("/site")},
            {"DevUpdate", m_server.url(UPDATE_PATH)},  {"MapUpdate", m_server.url(MAP_PATH)},
            {"Eshop", m_server.url(ESHOP_PATH)},       {"MapLanguage", m_server.url(LANGUAGE_PATH)},
            {"CountryXml", m_server.url(COUNTRY_PATH)}};
}

void DemoServices::record(const QString& sLine)
{
    // Both outputs are flushed at each line, so a demo that is killed has recorded everything up
    // to then.
    std::printf("demo: %s\n", qPrintable(sLine));
    std::fflush(stdout);
    m_record.write(sLine.toUtf8() + "\n");
    m_record.flush();
}

TestHttpServer::Answer DemoServices::answer(const TestHttpServer::Request& request)
{
    const QByteArray path = request.path();
    // The service endpoints answer POST only: a GET on SHARE_PATH, for instance, ends as a 404.
    // The country file, /files/ and /site answer any method.
    const bool bPost = request.method == "POST";
    if (path == SHARE_PATH && bPost)
        return TestHttpServer::Answer::ok(m_account.answer(request.body));
    if (path == UPDATE_PATH && bPost)
        return updateAnswer(request);
    if ((path == MAP_PATH || path == ESHOP_PATH || path == LANGUAGE_PATH) && bPost)
        return mapAnswer(request);
    if (path == COUNTRY_PATH) {
        record("country groups sent");
        return TestHttpServer::fileAnswer(request, COUNTRIES);
    }
    if (path.startsWith("/files/"))
        return fileAnswer(request);
    // Exactly "/site" or a path below it, so "/sitemap" is no page.
    if (path == "/site" || path.startsWith("/site/"))
        return pageAnswer(request);
    record("unknown request " + QString::fromUtf8(request.requestLine()));
    return TestHttpServer::Answer::status(404, "not a page of the demo\n");
}

// The update service offers what the device does not run yet: the device software to both families,
// firmware to the serial one, and the agent's own package once cpack made one (to the agent's own check,
// which names no device, only that).
TestHttpServer::Answer DemoServices::updateAnswer(const TestHttpServer::Request& request)
{
    const FakeUpdateService::Call call = FakeUpdateService::parseCall(request.body);
    // bParsed is false when the body is not an update request; the answer is still HTTP 200,
    // carrying an error document.
    if (!call.bParsed) {
        record("update check that is no device request");
        return TestHttpServer::Answer::ok(FakeUpdateService::errorDocument("E0001", "bad request"));
    }
    // Today's date with slashes between year, month and day, given to every package offered.
    const QString sDate = QDate::currentDate().toString("yyyy/MM/dd");
    const bool bSerial = call.fields.value("skuid") == SERIAL_SKU;
    QList<FakeUpdateService::Package> packages;
    // Skips a kind the caller already runs or has no file for: a call reporting AGENT 9.0.0, or
    // any call while m_sAgentArchive is "", gets no AGENT package.
    auto offer = [&](const char* szKind, const char* szVersion, const QString& sFile) {
        if (call.versions.value(szKind) == szVersion || sFile.isEmpty())
            return;
        const QString sNotes =
            m_server.url(QString("/site/releasenotes?package=%1&version=%2").arg(szKind, szVersion));
        packages.append(
            {szKind, sDate, szVersion, size(m_files.path() + "/" + sFile), fileUrl(sFile), sNotes, true});
    };
    offer("AGENT", AGENT_VERSION, m_sAgentArchive);
    // The agent's own check names no device: there is no device software to offer it.
    const bool bDevice = !call.fields.value("uuid").isEmpty();
    // Firmware goes to the serial family alone; the drive family gets only its application.
    if (bDevice && bSerial)
        offer("IMAGE", IMAGE_VERSION, QString("WendoFirmware_%1.zip").arg(IMAGE_VERSION));
    if (bDevice)
        offer("APPLICATION", APP_VERSION,
              QString("Wendo%1App_%2.zip").arg(bSerial ? "100" : "500", APP_VERSION));
    QStringList kinds;
    for (const FakeUpdateService::Package& package : packages)
        kinds.append(package.sPackage);
    // Records a line such as "update check <uuid>: offered IMAGE APPLICATION"; the agent's own
    // check records an empty uuid.
    record(QString("update check %1: offered %2")
               .arg(call.fields.value("uuid"), kinds.isEmpty() ? "nothing" : kinds.join(' ')));
    return TestHttpServer::Answer::ok(FakeUpdateService::updatesDocument(packages, QByteArray()));
}

TestHttpServer::Answer DemoServices::mapAnswer(const TestHttpServer::Request& request)
{
    const FakeMapService::Call call = FakeMapService::parseCall(request.body);
    // type() picks the document; an unknown type still gets HTTP 200, with an error code document.
    const QString sType = call.type();
    record("map service " + sType);
    if (sType == "ZeqMoreDeviceMapData")
        return TestHttpServer::Answer::ok(mapListDocument(call.params));
    if (sType == "ZeqMoreDeviceDownloadHistory")
        return TestHttpServer::Answer::ok(historyDocument());
    if (sType == "ZeqMoreMapCreditQuery") {
        // The first credit date is 30 days back from now, in local time.
        const QString sFirst = QDateTime::currentDateTime().addDays(-30).toString("yyyy-MM-dd HH:mm:ss");
        return TestHttpServer::Answer::ok(FakeMapService::creditDocument({"3", "2", "0", sFirst}));
    }
    if (sType == "ZeqMoreAvailableAdditionData") {
        // The three shop offers share one page and differ only in the credits parameter.
        const QString sShop = m_server.url("/site/shop?region=Europe");
        return TestHttpServer::Answer::ok(
            FakeMapService::shopDocument({{"Europe", "addition", sShop},
                                          {"Europe", "addition+credits", sShop + "&credits=1"},
                                          {"Europe", "credits", sShop + "&credits=3"}}));
    }
    if (sType == "ZeqMoreAgentLanguage")
        return TestHttpServer::Answer::ok(FakeMapService::languageDocument({{"Germany", "Germany"},
                                                                            {"Austria", "Austria"},
                                                                            {"Switzerland", "Switzerland"},
                                                                            {"Belgium", "Belgium"},
                                                                            {"Netherlands", "Netherlands"},
                                                                            {"Luxembourg", "Luxembourg"}}));
    return TestHttpServer::Answer::ok(FakeMapService::codeDocument("E00001", "unknown request type"));
}

// A newer base map for the drive family (it holds maps; the serial family gets a bare success).
QByteArray DemoServices::mapListDocument(const QMap<QString, QString>& params) const
{
    // The serial family gets a bare success code and no map list.
    if (params.value("sku") == SERIAL_SKU)
        return FakeMapService::codeDocument("S00000", QString());
    // The same name as the map archive built in preparePackages(), so the size and m_sMapChecksum
    // describe the file fileAnswer() serves.
    const QString sFile = QString("DemoBaseMap_%1.zip").arg(MAP_VERSION);
    FakeMapService::Package map =
        FakeMapService::mapPackage(MAP_VERSION, "BM-Europe base map", fileUrl(sFile), m_sMapChecksum);
    // mapPackage() gives the default fields; this loop replaces the size, release date, release
    // notes and shop addresses with values of this run and leaves the others as given.
    for (auto& field : map) {
        if (field.first == "size")
            field.second = size(m_files.path() + "/" + sFile);
        else if (field.first == "release_date")
            field.second = QDate::currentDate().toString("yyyy-MM-dd") + " 08:00:00";
        else if (field.first == "releasenote_url")
            field.second =
                m_server.url(QString("/site/releasenotes?package=MAP&version=%1").arg(MAP_VERSION));
        else if (field.first == "eshop_url")
            field.second = m_server.url("/site/shop?region=Europe");
    }
    return FakeMapService::listDocument({{"BugFixMapUpdate", {map}}});
}

// What the device downloaded before: the base map it holds and the premium map that spent a credit.
QByteArray DemoServices::historyDocument() const
{
    // The history names version 2026.1, older than MAP_VERSION, with no checksum.
    const FakeMapService::Package base = FakeMapService::mapPackage(
        "2026.1", "BM-Europe base map", fileUrl("DemoBaseMap_2026.1.zip"), QString());
    const FakeMapService::Package premium = FakeMapService::mapPackage(
        "2026.1", "TA-Europe premium map", fileUrl("DemoPremium_2026.1.zip"), QString());
    return FakeMapService::listDocument({{"history", {base, premium}}});
}

// The pages the agent opens (the sharing site, the shop, release notes) name what was asked for.
TestHttpServer::Answer DemoServices::pageAnswer(const TestHttpServer::Request& request)
{
    const QString sTarget = QString::fromUtf8(request.target);
    // Splits at the first '?': "/site/shop?region=Europe" gives the path "/site/shop" and the
    // query "region=Europe".
    const int nQuery = sTarget.indexOf('?');
    const QString sPath = nQuery < 0 ? sTarget : sTarget.left(nQuery);
    QString sQuery = nQuery < 0 ? QString() : sTarget.mid(nQuery + 1);
    // The launcher sends its parameters scrambled; the site reads them back.
    if (sPath == "/site/login/agentLauncher")
        sQuery = PasswordScrambler::unscramble(QUrl::fromPercentEncoding(sQuery.toUtf8()));
    QStringList params;
    QString sItems;
    for (const auto& item : QUrlQuery(sQuery).queryItems(QUrl::FullyDecoded)) {
        // A password is replaced by "(given)" in both the record and the page.
        const QString sValue = item.first == "password" ? QString("(given)") : item.second;
        params.append(item.first + "=" + sValue);
        sItems += QString("<li><b>%1</b> = %2</li>").arg(escaped(item.first), escaped(sValue));
    }
    // trimmed() drops the space left behind when there are no parameters.
    record(QString("page opened %1 %2").arg(sPath, params.join('&')).trimmed());
    const QString sPage =
        QString("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>WendoAgent demo</title>"
                "</head><body><h1>WendoAgent demo: %1</h1><p>The agent asked for <code>%2</code>"
                "</p><ul>%3</ul><p>A real account would see this page on the service's site."
                "</p></body></html>\n")
            .arg(escaped(sPath), escaped(m_server.url(sTarget)), sItems);
    return TestHttpServer::Answer::ok(sPage.toUtf8(), "text/html; charset=utf-8");
}

TestHttpServer::Answer DemoServices::fileAnswer(const TestHttpServer::Request& request)
{
    // The file name after the "/files/" prefix.
    const QString sName = QString::fromUtf8(request.path().mid(int(qstrlen("/files/"))));
    const QFileInfo info(m_files.path() + "/" + sName);
    // A name holding a slash is refused, so only files lying directly in the temporary folder are
    // served.
    if (sName.contains('/') || !info.isFile())
        return TestHttpServer::Answer::status(404, "no such file\n");
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly))
        return TestHttpServer::Answer::status(500, "cannot read the file\n");
    // A HEAD request is not recorded, so a size check before a download leaves no extra line.
    if (request.method != "HEAD")
        record("download " + sName);
    return TestHttpServer::fileAnswer(request, file.readAll());
}

bool DemoServices::zip(const QString& sArchive, const QString& sFolder, QString* pWhy)
{
    QProcess zip;
    zip.setWorkingDirectory(sFolder);
    // Archives the contents of the working folder ("."), so the paths inside are relative to
    // sFolder, for example Korvo/App/demo-9.0.0.txt; -mx=1 is the fastest compression and -bd
    // hides the progress indicator.
    zip.start("7zz", {"a", "-tzip", "-bd", "-y", "-mx=1", sArchive, "."});
    // Fails when 7zz does not start, does not finish within two minutes, crashes or exits with a
    // nonzero code.
    if (!zip.waitForFinished(120000) || zip.exitStatus() != QProcess::NormalExit || zip.exitCode() != 0) {
        *pWhy =
            "7zz could not make " + sArchive + (zip.error() == QProcess::FailedToStart ? " (no 7zz)" : "");
        return false;
    }
    return true;
}

QByteArray DemoServices::blob(qint64 nBytes)
{
    QByteArray bytes(int(nBytes), Qt::Uninitialized);
    // A xorshift generator with a fixed starting state, so every call with the same nBytes gives
    // the same bytes; each byte is the top byte of the next state.
    quint32 nState = 0x2545F491u;
    for (char& c : bytes) {
        nState ^= nState << 13;
        nState ^= nState >> 17;
        nState ^= nState << 5;
        c = char(nState >> 24);
    }
    return bytes;
}

// The downloads: device software for each family, firmware, a base map (with its MD5) and, when a .deb
// was given, the agent's own package as the update service carries it: WendoAgent_<version>.zip holding
// WendoAgent_<version>.deb.
bool DemoServices::preparePackages(const QString& sAgentPackage, QString* pWhy)
{
    const QString sDir = m_files.path();
    const QString sNote = QString("WendoAgent demo, version %1\n").arg(APP_VERSION);
    struct Archive {
        QString sName;
        QString sMember;
    };
    // Four archives, each holding one member with the version note; the map comes last, as the
    // checksum below relies on.
    const QList<Archive> archives = {
        {QString("Wendo500App_%1.zip").arg(APP_VERSION), QString("Korvo/App/demo-%1.txt").arg(APP_VERSION)},
        {QString("Wendo100App_%1.zip").arg(APP_VERSION), QString("app-%1.bin").arg(APP_VERSION)},
        {QString("WendoFirmware_%1.zip").arg(IMAGE_VERSION), QString("firmware-%1.bin").arg(IMAGE_VERSION)},
        {QString("DemoBaseMap_%1.zip").arg(MAP_VERSION), QString("EU_Basemap_%1.dat").arg(MAP_VERSION)}};
    for (const Archive& archive : archives) {
        // Each archive gets its own content folder, for example content-Wendo500App_9.0.0.zip,
        // which is removed once it is zipped.
        const QString sContent = sDir + "/content-" + archive.sName;
        // The blob goes only into the drive family's application, and only when
        // setDeviceSoftwareBlob() gave a positive size.
        const bool bBlob = m_nBlobBytes > 0 && archive.sName.startsWith("Wendo500App_");
        if (!writeFile(sContent + "/" + archive.sMember, sNote.toUtf8()) ||
            (bBlob && !writeFile(sContent + "/Korvo/App/blob.bin", blob(m_nBlobBytes))) ||
            !zip(sDir + "/" + archive.sName, sContent, pWhy))
            return false;
        QDir(sContent).removeRecursively();
    }
    // The MD5 is taken over the zip as it is served, in hex, and reported with the map list.
    QFile map(sDir + "/" + archives.last().sName);
    if (!map.open(QIODevice::ReadOnly)) {
        *pWhy = "cannot read the demo map";
        return false;
    }
    m_sMapChecksum = QCryptographicHash::hash(map.readAll(), QCryptographicHash::Md5).toHex();
    // A missing package is no error: m_sAgentArchive stays "", so updateAnswer() offers no AGENT
    // package.
    if (!QFileInfo(sAgentPackage).isFile()) {
        record("no agent package (make one with cpack): the agent's own update is not offered");
        return true;
    }
    const QString sBase = QString("WendoAgent_%1").arg(AGENT_VERSION);
    const QString sContent = sDir + "/content-agent";
    // The .deb is stored as WendoAgent_9.0.0.deb whatever its own name, the name the update
    // service carries.
    if (!QDir().mkpath(sContent) || !QFile::copy(sAgentPackage, sContent + "/" + sBase + ".deb") ||
        !zip(sDir + "/" + sBase + ".zip", sContent, pWhy)) {
        *pWhy = pWhy->isEmpty() ? "cannot pack " + sAgentPackage : *pWhy;
        return false;
    }
    QDir(sContent).removeRecursively();
    // Set only after the archive exists, so a failure here offers no agent package.
    m_sAgentArchive = sBase + ".zip";
    record("the agent's own package is offered: " + QFileInfo(sAgentPackage).fileName());
    return true;
}
