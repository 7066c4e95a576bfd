#include "platform/LinuxInstallerLauncher.h"
#include "support/DesktopHandlerStub.h"
#include "support/HandoffRecord.h"
#include "support/RiderHome.h"
#include "support/TestFolders.h"
#include "support/WindowHeartbeat.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

// Handing the agent's installer to the desktop: the Debian package is saved whole in the rider's download
// folder, where installers that run sandboxed read it, and opened from there with the desktop's handler
// (xdg-open, else gio open), never run as a program and never made executable; what cannot be handed
// over says why, later, as a handover does. A desktop with no program for Debian packages is not handed
// it at all.
class TestLinuxInstallerLauncher : public QObject
{
    Q_OBJECT

private slots:
    void suffix();
    void opensWithTheDesktopHandler_data();
    void opensWithTheDesktopHandler();
    void refusals_data();
    void refusals();
    void savesInTheDownloadFolder_data();
    void savesInTheDownloadFolder();
    void sandboxedInstallerReadsIt();
    void noProgramForPackages();
    void silentDesktopToolIsNotWaitedFor();

private:
    // An installer that would leave a mark if it were ever run as a program.
    static QString writeInstaller(const QTemporaryDir& dir, const QString& sName);
};

QString TestLinuxInstallerLauncher::writeInstaller(const QTemporaryDir& dir, const QString& sName)
{
    const QString sPath = dir.filePath(sName);
    const QByteArray script = "#!/bin/sh\ntouch '" + dir.filePath("ran").toUtf8() + "'\n";
    if (!TestFolders::writeFile(sPath, script))
        return QString();
    QFile::setPermissions(sPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return sPath;
}

void TestLinuxInstallerLauncher::suffix()
{
    QCOMPARE(LinuxInstallerLauncher().installerSuffix(), QString(".deb"));
}

void TestLinuxInstallerLauncher::opensWithTheDesktopHandler_data()
{
    QTest::addColumn<QStringList>("handlers");
    QTest::addColumn<int>("ending");
    QTest::addColumn<QString>("used");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("taken");
    QTest::newRow("xdg-open") << QStringList{"xdg-open", "gio"} << int(DesktopHandlerStub::ENDS_WELL)
                              << "xdg-open" << QStringList() << true;
    QTest::newRow("gio without xdg-open")
        << QStringList{"gio"} << int(DesktopHandlerStub::ENDS_WELL) << "gio" << QStringList{"open"} << true;
    QTest::newRow("no program for Debian packages")
        << QStringList{"xdg-open", "gio"} << int(DesktopHandlerStub::FAILS) << "xdg-open" << QStringList()
        << false;
}

void TestLinuxInstallerLauncher::opensWithTheDesktopHandler()
{
    QFETCH(QStringList, handlers);
    QFETCH(int, ending);
    QFETCH(QString, used);
    QFETCH(QStringList, args);
    QFETCH(bool, taken);
    QTemporaryDir dir;
    const QString sInstaller = writeInstaller(dir, "WendoAgent 1.1.0.deb");
    QVERIFY(!sInstaller.isEmpty());
    DesktopHandlerStub stub(handlers, DesktopHandlerStub::ONLY_STUBS, DesktopHandlerStub::Ending(ending));
    QVERIFY(stub.isValid());
    LinuxInstallerLauncher launcher;
    HandoffRecord record;
    launcher.launch(sInstaller, record.watch(600000));
    QTRY_COMPARE_WITH_TIMEOUT(record.m_lstOutcomes.size(), 1, 60000);
    QCOMPARE(record.m_lstOutcomes.at(0).handedOver(), taken);
    QVERIFY2(record.m_lstOutcomes.at(0).sWhat.contains(sInstaller),
             qUtf8Printable(record.m_lstOutcomes.at(0).sWhat));
    QCOMPARE(stub.calls(used), args << sInstaller);
    // Opened, not run: no permission was added and nothing of it ran.
    QVERIFY(!QFileInfo(sInstaller).isExecutable());
    QVERIFY(!QFile::exists(dir.filePath("ran")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestLinuxInstallerLauncher::refusals_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "missing"
                             << "does not exist";
    QTest::newRow("folder") << "folder"
                            << "is not a regular file";
    QTest::newRow("link") << "link"
                          << "is a link";
    QTest::newRow("no handler") << "no handler"
                                << "no desktop handler";
}

void TestLinuxInstallerLauncher::refusals()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString sInstaller = dir.filePath("WendoAgent_1.1.0.deb");
    if (kind == "folder")
        QVERIFY(QDir().mkpath(sInstaller));
    else if (kind == "link")
        QVERIFY(QFile::link(writeInstaller(dir, "elsewhere.deb"), sInstaller));
    else if (kind == "no handler")
        QVERIFY(!writeInstaller(dir, "WendoAgent_1.1.0.deb").isEmpty());
    // Handlers that record any call, unless none is to be found.
    DesktopHandlerStub stub(kind == "no handler" ? QStringList() : QStringList{"xdg-open", "gio"},
                            DesktopHandlerStub::ONLY_STUBS);
    QVERIFY(stub.isValid());
    LinuxInstallerLauncher launcher;
    HandoffRecord record;
    launcher.launch(sInstaller, record.watch(600000));
    QVERIFY(record.m_lstOutcomes.isEmpty()); // a refusal, too, comes later
    QTRY_COMPARE_WITH_TIMEOUT(record.m_lstOutcomes.size(), 1, 60000);
    QCOMPARE(record.m_lstOutcomes.at(0).handedOver(), false);
    const QString sWhy = record.m_lstOutcomes.at(0).sWhat;
    QVERIFY2(sWhy.contains(sInstaller) && sWhy.contains(reason), qUtf8Printable(sWhy));
    QCOMPARE(stub.calls("xdg-open"), QStringList());
    QVERIFY(!QFile::exists(dir.filePath("ran")));
}

void TestLinuxInstallerLauncher::savesInTheDownloadFolder_data()
{
    QTest::addColumn<QString>("configured"); // the download folder in the desktop's settings, below home
    QTest::addColumn<QString>("taken");      // what already stands under the package's name there
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::newRow("the usual folder, made") << ""
                                            << ""
                                            << "Downloads"
                                            << "WendoAgent_1.1.0.deb";
    QTest::newRow("the desktop's folder") << "Fetched files"
                                          << ""
                                          << "Fetched files"
                                          << "WendoAgent_1.1.0.deb";
    QTest::newRow("a file of the rider's of that name") << ""
                                                        << "file"
                                                        << "Downloads"
                                                        << "WendoAgent_1.1.0 (1).deb";
    QTest::newRow("that name and the next taken") << ""
                                                  << "two files"
                                                  << "Downloads"
                                                  << "WendoAgent_1.1.0 (2).deb";
    QTest::newRow("a link of that name") << ""
                                         << "link"
                                         << "Downloads"
                                         << "WendoAgent_1.1.0 (1).deb";
    QTest::newRow("a half copy a killed save left") << ""
                                                    << "part"
                                                    << "Downloads"
                                                    << "WendoAgent_1.1.0.deb";
    QTest::newRow("a dangling link of that name") << ""
                                                  << "dangling"
                                                  << "Downloads"
                                                  << "WendoAgent_1.1.0 (1).deb";
}

void TestLinuxInstallerLauncher::savesInTheDownloadFolder()
{
    QFETCH(QString, configured);
    QFETCH(QString, taken);
    QFETCH(QString, folder);
    QFETCH(QString, name);
    if (!configured.isEmpty() && QStandardPaths::findExecutable("xdg-user-dir").isEmpty())
        QSKIP("No xdg-user-dir (xdg-user-dirs) to read the desktop's download folder with.");
    RiderHome home;
    QVERIFY(home.isValid());
    if (!configured.isEmpty())
        QVERIFY(home.setDownloadFolder(configured));
    QTemporaryDir work;
    const QString sInstaller = writeInstaller(work, "WendoAgent_1.1.0.deb");
    const QString sTaken = home.filePath("Downloads/WendoAgent_1.1.0.deb");
    const QString sElsewhere = home.filePath("elsewhere.txt");
    QVERIFY(TestFolders::writeFile(sElsewhere, "the rider's other file"));
    if (taken == "file" || taken == "two files")
        QVERIFY(TestFolders::writeFile(sTaken, "the rider's own"));
    if (taken == "two files")
        QVERIFY(TestFolders::writeFile(home.filePath("Downloads/WendoAgent_1.1.0 (1).deb"), "another"));
    if (taken == "part")
        QVERIFY(
            TestFolders::writeFile(home.filePath("Downloads/.WendoAgent_1.1.0.deb.part-0badf00d"), "half"));
    if (taken == "link" || taken == "dangling") {
        QVERIFY(QDir().mkpath(home.downloads()));
        QVERIFY(QFile::link(taken == "link" ? sElsewhere : home.filePath("nothing"), sTaken));
    }

    QString sSaved;
    QString sWhy;
    QVERIFY2(LinuxInstallerLauncher().saveForDesktop(sInstaller, &sSaved, &sWhy), qPrintable(sWhy));
    QCOMPARE(sSaved, home.filePath(folder + "/" + name));
    QCOMPARE(TestFolders::readFile(sSaved), TestFolders::readFile(sInstaller));
    QVERIFY(!QFileInfo(sSaved).isSymLink());
    QVERIFY(!QFileInfo(sSaved).isExecutable());
    // Nothing of the rider's changed, and no half copy stays.
    QCOMPARE(TestFolders::readFile(sElsewhere), QByteArray("the rider's other file"));
    if (taken == "file" || taken == "two files")
        QCOMPARE(TestFolders::readFile(sTaken), QByteArray("the rider's own"));
    if (taken == "link" || taken == "dangling")
        QVERIFY(QFileInfo(sTaken).isSymLink());
    QCOMPARE(QDir(QFileInfo(sSaved).absolutePath())
                 .entryList(QDir::Hidden | QDir::AllEntries | QDir::NoDotAndDotDot)
                 .filter(".part-"),
             QStringList());
}

// A handler that runs sandboxed reads only the non-hidden files below home: the package saved in the
// download folder reaches it whole, where the agent's own (hidden or outside) folders would not.
void TestLinuxInstallerLauncher::sandboxedInstallerReadsIt()
{
    RiderHome home;
    QVERIFY(home.isValid());
    // The agent's own work folder as it is on a desktop: hidden, below home.
    const QString sWork = home.filePath(".local/share/WendoAgent/temp");
    QVERIFY(QDir().mkpath(sWork));
    const QString sInstaller = sWork + "/WendoAgent_1.1.0.deb";
    QVERIFY(DesktopHandlerStub::makeAgentDeb(sInstaller, "1.1.0", home.filePath(".local/share/tree")) ||
            TestFolders::writeFile(sInstaller, QByteArray(70000, 'p')));
    DesktopHandlerStub stub({"xdg-open"}, DesktopHandlerStub::ONLY_STUBS, DesktopHandlerStub::SANDBOXED);
    QVERIFY(stub.isValid());
    LinuxInstallerLauncher launcher;
    QString sSaved;
    QString sWhy;
    QVERIFY2(launcher.saveForDesktop(sInstaller, &sSaved, &sWhy), qPrintable(sWhy));
    HandoffRecord record;
    launcher.launch(sSaved, record.watch(600000));
    QTRY_COMPARE_WITH_TIMEOUT(record.m_lstOutcomes.size(), 1, 60000);
    QVERIFY2(record.m_lstOutcomes.at(0).handedOver(), qPrintable(record.m_lstOutcomes.at(0).sWhat));
    QCOMPARE(stub.calls("xdg-open"), QStringList{home.filePath("Downloads/WendoAgent_1.1.0.deb")});
    QCOMPARE(stub.page("xdg-open"), TestFolders::readFile(sInstaller));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// xdg-mime names no program for Debian packages: xdg-open would hand the package to the browser, so
// nothing is handed over and the outcome says so.
void TestLinuxInstallerLauncher::noProgramForPackages()
{
    QTemporaryDir dir;
    const QString sInstaller = writeInstaller(dir, "WendoAgent_1.1.0.deb");
    DesktopHandlerStub stub({"xdg-open", "gio", "xdg-mime"}, DesktopHandlerStub::ONLY_STUBS);
    QVERIFY(stub.isValid());
    // A descriptor of the agent's that a careless start would pass on (no close-on-exec).
    int nOurs[2] = {-1, -1};
    QVERIFY(::pipe(nOurs) == 0);
    const QString sOurs = QFile::symLinkTarget(QString("/proc/self/fd/%1").arg(nOurs[0]));
    LinuxInstallerLauncher launcher;
    HandoffRecord record;
    launcher.launch(sInstaller, record.watch(600000));
    ::close(nOurs[0]);
    ::close(nOurs[1]);
    QVERIFY(record.m_lstOutcomes.isEmpty()); // later, as every outcome
    QTRY_COMPARE_WITH_TIMEOUT(record.m_lstOutcomes.size(), 1, 60000);
    QCOMPARE(record.m_lstOutcomes.at(0).eResult, HandoffWatch::NO_PROGRAM);
    QVERIFY2(record.m_lstOutcomes.at(0).sWhat.contains(sInstaller),
             qPrintable(record.m_lstOutcomes.at(0).sWhat));
    QCOMPARE(stub.calls("xdg-mime"),
             QStringList({"query", "default", "application/vnd.debian.binary-package"}));
    // The desktop's tool, too, gets nothing of the agent's.
    const QStringList lstFds = stub.descriptors("xdg-mime");
    QVERIFY(!lstFds.isEmpty());
    QVERIFY2(lstFds.filter(sOurs.mid(sOurs.lastIndexOf('/') + 1)).isEmpty() && !sOurs.isEmpty(),
             qUtf8Printable(sOurs + "\n" + lstFds.join('\n')));
    QCOMPARE(stub.calls("xdg-open"), QStringList());
    QCOMPARE(stub.calls("gio"), QStringList());
}

// An xdg-mime that never answers is given up after its bound: nothing is known, so the package is handed
// over as before, and the tool does not stay behind. The caller's thread is never held meanwhile.
void TestLinuxInstallerLauncher::silentDesktopToolIsNotWaitedFor()
{
    QTemporaryDir dir;
    const QString sInstaller = writeInstaller(dir, "WendoAgent_1.1.0.deb");
    DesktopHandlerStub stub({"xdg-open"}, DesktopHandlerStub::ONLY_STUBS);
    QVERIFY(stub.isValid());
    // Before the stubs on PATH (the stub puts its PATH back at its end).
    const QString sMarker = dir.filePath("xdg-mime-ran");
    QVERIFY(TestFolders::writeFile(dir.filePath("bin/xdg-mime"),
                                   "#!/bin/sh\necho $$ > '" + sMarker.toUtf8() + "'\nexec /bin/sleep 600\n"));
    QVERIFY(QFile::setPermissions(dir.filePath("bin/xdg-mime"),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    qputenv("PATH", QFile::encodeName(dir.filePath("bin")) + ":" + qgetenv("PATH"));
    LinuxInstallerLauncher launcher;
    HandoffRecord record;
    WindowHeartbeat ticks;
    ticks.start();
    launcher.launch(sInstaller, record.watch(600000));
    QTRY_COMPARE_WITH_TIMEOUT(record.m_lstOutcomes.size(), 1, 60000);
    ticks.stop();
    QVERIFY2(ticks.longestGapMs() <= 250, qPrintable(QString("%1 ms").arg(ticks.longestGapMs())));
    QVERIFY2(record.m_lstOutcomes.at(0).handedOver(), qPrintable(record.m_lstOutcomes.at(0).sWhat));
    QCOMPARE(stub.calls("xdg-open"), QStringList{sInstaller});
    const QByteArray pid = TestFolders::readFile(sMarker).trimmed();
    QVERIFY(!pid.isEmpty());
    QVERIFY(!QFile::exists("/proc/" + QString::fromLatin1(pid) + "/cmdline") ||
            !TestFolders::readFile("/proc/" + QString::fromLatin1(pid) + "/cmdline").contains("sleep"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QTEST_GUILESS_MAIN(TestLinuxInstallerLauncher)
#include "tst_linuxinstallerlauncher.moc"
