#include "platform/LeftoverSweep.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

// What a start clears in the data folder, and all it leaves: only entries of the agent's own names, only
// regular files of this user's where a file is meant, every kind of entry where the agent set it aside,
// nothing behind a link, and no FIFO waited on.
class TestLeftoverSweep : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void onlyOwnShapesGo_data();
    void onlyOwnShapesGo();
    void newestAsidesKept();
    void linkedFoldersNotSwept();

private:
    // Makes an entry of kind "file", "link" (to a file outside), "fifo", "folder" (with a file and a link
    // to a file outside in it) or "foreign file" at sPath.
    bool make(const QString& sPath, const QString& sKind);
    QString outside() const { return m_pOutside->path() + "/kept"; }
    static qint64 changeTime(const QString& sPath);
    // The change time the file system stamps now.
    qint64 changedNow();

    std::unique_ptr<QTemporaryDir> m_pData;
    std::unique_ptr<QTemporaryDir> m_pOutside;
};

void TestLeftoverSweep::init()
{
    m_pData.reset(new QTemporaryDir);
    m_pOutside.reset(new QTemporaryDir);
    QVERIFY(m_pData->isValid() && m_pOutside->isValid());
    QVERIFY(QDir().mkdir(m_pData->path() + "/temp"));
    QFile kept(outside());
    QVERIFY(kept.open(QIODevice::WriteOnly) && kept.write("not the agent's") > 0);
}

bool TestLeftoverSweep::make(const QString& sPath, const QString& sKind)
{
    const QByteArray path = QFile::encodeName(sPath);
    if (sKind == "link")
        return QFile::link(outside(), sPath);
    if (sKind == "fifo")
        return ::mkfifo(path.constData(), 0600) == 0;
    if (sKind == "folder")
        return QDir().mkdir(sPath) && make(sPath + "/inner", "file") && make(sPath + "/inner-link", "link") &&
               ::mkfifo(QFile::encodeName(sPath + "/inner-fifo").constData(), 0600) == 0;
    QFile file(sPath);
    if (!file.open(QIODevice::WriteOnly) || file.write("[LOGIN]\npassword=scrambled\n") <= 0)
        return false;
    file.close();
    if (sKind == "foreign file") {
        const struct passwd* pNobody = ::getpwnam("nobody");
        return pNobody && ::chown(path.constData(), pNobody->pw_uid, pNobody->pw_gid) == 0;
    }
    return true;
}

qint64 TestLeftoverSweep::changeTime(const QString& sPath)
{
    struct stat info;
    if (::lstat(QFile::encodeName(sPath).constData(), &info) != 0)
        return -1;
    return qint64(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
}

qint64 TestLeftoverSweep::changedNow()
{
    const QString sProbe = m_pOutside->path() + "/probe";
    const QByteArray probe = QFile::encodeName(sProbe);
    if (!QFileInfo::exists(sProbe))
        make(sProbe, "file");
    ::chmod(probe.constData(), 0600);
    ::chmod(probe.constData(), 0644);
    return changeTime(sProbe);
}

void TestLeftoverSweep::onlyOwnShapesGo_data()
{
    QTest::addColumn<QString>("sName"); // below the data folder
    QTest::addColumn<QString>("sKind");
    QTest::addColumn<bool>("bRemoved");
    QTest::newRow("handler file") << "temp/handler-4711-1.err"
                                  << "file" << true;
    QTest::newRow("handler file of any ending") << "temp/handler-page-a8Zq.html"
                                                << "file" << true;
    QTest::newRow("handler-named link") << "temp/handler-1.err"
                                        << "link" << false;
    QTest::newRow("handler-named FIFO") << "temp/handler-1.err"
                                        << "fifo" << false;
    QTest::newRow("handler-named folder") << "temp/handler-1"
                                          << "folder" << false;
    QTest::newRow("handler file of another user") << "temp/handler-1.err"
                                                  << "foreign file" << false;
    QTest::newRow("handler name alone") << "temp/handler-"
                                        << "file" << false;
    QTest::newRow("other name in temp") << "temp/myhandler-1.err"
                                        << "file" << false;
    QTest::newRow("handler name in the data folder") << "handler-1.err"
                                                     << "file" << false;
    QTest::newRow("settings copy of a killed save") << "settings.ini.tmp-aZ09Qx"
                                                    << "file" << true;
    QTest::newRow("place record copy of a killed write") << "WendoAgent.place.tmp-Qx7b2K"
                                                         << "file" << true;
    QTest::newRow("settings copy, five letters") << "settings.ini.tmp-aZ09Q"
                                                 << "file" << false;
    QTest::newRow("settings copy, seven letters") << "settings.ini.tmp-aZ09Qxy"
                                                  << "file" << false;
    QTest::newRow("settings copy, not a letter") << "settings.ini.tmp-aZ-9Qx"
                                                 << "file" << false;
    QTest::newRow("settings copy-named link") << "settings.ini.tmp-aZ09Qx"
                                              << "link" << false;
    QTest::newRow("settings copy-named FIFO") << "settings.ini.tmp-aZ09Qx"
                                              << "fifo" << false;
    QTest::newRow("settings copy of another user") << "settings.ini.tmp-aZ09Qx"
                                                   << "foreign file" << false;
    QTest::newRow("settings copy in temp") << "temp/settings.ini.tmp-aZ09Qx"
                                           << "file" << false;
    QTest::newRow("another file's copy") << "defsettings.ini.tmp-aZ09Qx"
                                         << "file" << false;
    QTest::newRow("a person's backup") << "settings.ini.bak"
                                       << "file" << false;
    QTest::newRow("a person's six-letter copy") << "settings.ini.backup"
                                                << "file" << false;
    QTest::newRow("set aside, only one") << "settings.ini.aside-Ab12Cd"
                                         << "fifo" << false;
}

void TestLeftoverSweep::onlyOwnShapesGo()
{
    QFETCH(QString, sName);
    QFETCH(QString, sKind);
    QFETCH(bool, bRemoved);
    if (sKind == "foreign file" && ::getuid() != 0)
        QSKIP("needs root to give a file away");
    const QString sPath = m_pData->path() + "/" + sName;
    QVERIFY(make(sPath, sKind));
    const QString sNeighbour = m_pData->path() + "/settings.ini";
    QVERIFY(make(sNeighbour, "file"));
    QStringList lstRemoved;
    LeftoverSweep::atStart(m_pData->path(), &lstRemoved);
    QCOMPARE(QFileInfo::exists(sPath) || QFileInfo(sPath).isSymLink(), !bRemoved);
    QCOMPARE(lstRemoved, bRemoved ? QStringList{sPath} : QStringList());
    QVERIFY(QFileInfo(sNeighbour).isFile());
    QVERIFY(QFileInfo(outside()).isFile());
}

// Set-aside entries of every kind, set aside one after the other: the newest few stay, the older ones go
// as they are (a link itself, a folder with what it holds), and nothing outside is touched.
void TestLeftoverSweep::newestAsidesKept()
{
    const QStringList lstKinds = {"fifo", "folder", "link", "file", "fifo", "folder", "fifo", "file"};
    QStringList lstAsides;
    for (int n = 0; n < lstKinds.size(); ++n) {
        const QString sMade = m_pData->path() + "/made";
        QVERIFY(make(sMade, lstKinds.at(n)));
        // Set aside as the agent does it: by a rename, which stamps the entry's change time.
        // The file system stamps by a coarse clock: each one waits for a tick of its own.
        if (!lstAsides.isEmpty())
            QVERIFY(QTest::qWaitFor([&] { return changedNow() > changeTime(lstAsides.last()); }, 10000));
        const QString sAside = QString("%1/settings.ini.aside-%2").arg(m_pData->path()).arg(QChar('a' + n));
        QCOMPARE(::rename(QFile::encodeName(sMade).constData(), QFile::encodeName(sAside).constData()), 0);
        lstAsides << sAside;
    }
    QStringList lstRemoved;
    LeftoverSweep::keepNewestAsides(m_pData->path() + "/settings.ini", LeftoverSweep::ASIDE_KEEP,
                                    &lstRemoved);
    QCOMPARE(LeftoverSweep::ASIDE_KEEP, 3);
    const QStringList lstLeft =
        QDir(m_pData->path())
            .entryList({"settings.ini.aside-*"}, QDir::AllEntries | QDir::System, QDir::Name);
    // Their names sort the other way: the age decides.
    QCOMPARE(lstLeft, (QStringList{"settings.ini.aside-f", "settings.ini.aside-g", "settings.ini.aside-h"}));
    lstRemoved.sort();
    QStringList lstOlder = lstAsides.mid(0, lstAsides.size() - 3);
    lstOlder.sort();
    QCOMPARE(lstRemoved, lstOlder);
    QVERIFY(QFileInfo(outside()).isFile());
    QCOMPARE(QFile(outside()).size(), qint64(15));
}

// A folder the sweep looks into that is a link is not looked into: what it names is not the agent's.
void TestLeftoverSweep::linkedFoldersNotSwept()
{
    QVERIFY(QDir(m_pData->path() + "/temp").removeRecursively());
    QVERIFY(QFile::link(m_pOutside->path(), m_pData->path() + "/temp"));
    const QString sHandler = m_pOutside->path() + "/handler-1.err";
    QVERIFY(make(sHandler, "file"));
    QTemporaryDir linkedData;
    QVERIFY(QFile::remove(linkedData.path()) || QDir(linkedData.path()).removeRecursively());
    QVERIFY(QFile::link(m_pOutside->path(), linkedData.path()));
    const QString sCopy = m_pOutside->path() + "/settings.ini.tmp-aZ09Qx";
    QVERIFY(make(sCopy, "file"));
    QStringList lstRemoved;
    LeftoverSweep::atStart(m_pData->path(), &lstRemoved);
    LeftoverSweep::atStart(linkedData.path(), &lstRemoved);
    QCOMPARE(lstRemoved, QStringList());
    QVERIFY(QFileInfo(sHandler).isFile());
    QVERIFY(QFileInfo(sCopy).isFile());
    QFile::remove(linkedData.path());
}

QTEST_GUILESS_MAIN(TestLeftoverSweep)
#include "tst_leftoversweep.moc"
