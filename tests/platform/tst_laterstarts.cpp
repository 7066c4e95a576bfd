#include "platform/LinuxSingleInstance.h"
#include "platform/LocalStartListener.h"
#include "support/MachineLoad.h"

#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <poll.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{
// What may sit at the socket's place instead of the agent: it answers every start as the agent does, or
// drips an answer one byte at a time that never ends. It keeps what it heard.
class StandIn : public QObject
{
public:
    static const int DRIP_MS = 1000;

    explicit StandIn(bool bDrip) : m_bDrip(bDrip)
    {
        connect(&m_server, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket* pSocket = m_server.nextPendingConnection())
                connect(pSocket, &QLocalSocket::readyRead, this, [this, pSocket] { talk(pSocket); });
        });
    }
    bool listen(const QString& sPath)
    {
        if (m_server.listen(sPath))
            return true;
        qWarning("cannot listen at %s: %s", qPrintable(sPath), qPrintable(m_server.errorString()));
        return false;
    }
    QByteArray heard() const { return m_heard; }

private:
    void talk(QLocalSocket* pSocket)
    {
        m_heard += pSocket->readAll();
        if (!m_heard.contains('\n') || pSocket->property("answering").toBool())
            return;
        pSocket->setProperty("answering", true);
        if (!m_bDrip) {
            pSocket->write("shown\n");
            return;
        }
        auto* pDrip = new QTimer(pSocket);
        connect(pDrip, &QTimer::timeout, pSocket, [pSocket] { pSocket->write("s"); });
        pDrip->start(DRIP_MS);
    }

    QLocalServer m_server;
    QByteArray m_heard;
    bool m_bDrip;
};

// What wakes the listener, seen from the event loop: each time a socket it watches became readable (a round
// of taking starts), and each time a rest after no file could be opened ended.
class WakeCounter : public QObject
{
public:
    WakeCounter() { QCoreApplication::instance()->installEventFilter(this); }
    ~WakeCounter() override { QCoreApplication::instance()->removeEventFilter(this); }
    int acceptRounds() const { return m_nAcceptRounds; }
    int rests() const { return m_nRests; }

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::SockAct && qobject_cast<QSocketNotifier*>(pWatched))
            ++m_nAcceptRounds;
        const auto* pTimer = qobject_cast<QTimer*>(pWatched);
        if (pEvent->type() == QEvent::Timer && pTimer && pTimer->isSingleShot() &&
            pTimer->interval() == LocalStartListener::REST_MS)
            ++m_nRests;
        return false;
    }

private:
    int m_nAcceptRounds = 0;
    int m_nRests = 0;
};

// A listener at sPath run by another user: a child that binds the socket as root (so the file is this
// user's), then drops to uid and gid before it listens (so the kernel names that user as the peer). It
// answers every start as the agent does and writes what it heard to a pipe.
class ForeignListener
{
public:
    ~ForeignListener()
    {
        if (m_nPid > 0) {
            ::kill(m_nPid, SIGKILL);
            ::waitpid(m_nPid, nullptr, 0);
        }
        if (m_nHeard >= 0)
            ::close(m_nHeard);
    }

    bool start(const QString& sPath, uid_t nUid, gid_t nGid)
    {
        struct sockaddr_un address;
        std::memset(&address, 0, sizeof(address));
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(sPath);
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        int pipeFds[2];
        if (::pipe(pipeFds) != 0)
            return false;
        m_nPid = ::fork();
        if (m_nPid == 0) {
            ::close(pipeFds[0]);
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            const int nFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            if (::bind(nFd, reinterpret_cast<const struct sockaddr*>(&address), sizeof(address)) != 0 ||
                ::setresgid(nGid, nGid, nGid) != 0 || ::setresuid(nUid, nUid, nUid) != 0 ||
                ::listen(nFd, 8) != 0)
                ::_exit(1);
            (void)!::write(pipeFds[1], "r", 1);
            for (;;) {
                const int nStart = ::accept(nFd, nullptr, nullptr);
                char buffer[64];
                const ssize_t nRead = ::read(nStart, buffer, sizeof(buffer));
                if (nRead > 0)
                    (void)!::write(pipeFds[1], buffer, size_t(nRead));
                ::send(nStart, "shown\n", 6, MSG_NOSIGNAL);
                ::close(nStart);
            }
        }
        ::close(pipeFds[1]);
        m_nHeard = pipeFds[0];
        char ready = 0;
        return m_nPid > 0 && ::read(m_nHeard, &ready, 1) == 1 && ready == 'r';
    }

    // What it heard so far, without waiting.
    QByteArray heard() const
    {
        QByteArray heard;
        char buffer[64];
        struct pollfd watched = {m_nHeard, POLLIN, 0};
        while (::poll(&watched, 1, 0) == 1 && (watched.revents & POLLIN)) {
            const ssize_t nRead = ::read(m_nHeard, buffer, sizeof(buffer));
            if (nRead <= 0)
                break;
            heard.append(buffer, int(nRead));
        }
        return heard;
    }

private:
    pid_t m_nPid = -1;
    int m_nHeard = -1;
};

// The process's file table full, with a few starts waiting at the socket for the holder: the soft limit
// of open files lowered and every free place below it taken. All is given back at its end.
class FullFileTable
{
public:
    static const int FILE_LIMIT = 256;

    ~FullFileTable()
    {
        for (const int nFd : m_fillers)
            ::close(nFd);
        for (const int nFd : m_starts)
            ::close(nFd);
        if (m_bLowered)
            ::setrlimit(RLIMIT_NOFILE, &m_saved);
    }

    bool fill(const QString& sSocketPath, int nStarts)
    {
        struct sockaddr_un address;
        std::memset(&address, 0, sizeof(address));
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(sSocketPath);
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        for (int n = 0; n < nStarts; ++n) {
            const int nFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            if (nFd < 0)
                return false;
            m_starts.push_back(nFd);
            if (::connect(nFd, reinterpret_cast<const struct sockaddr*>(&address), sizeof(address)) != 0)
                return false;
        }
        if (::getrlimit(RLIMIT_NOFILE, &m_saved) != 0)
            return false;
        struct rlimit lowered = m_saved;
        lowered.rlim_cur = qMin<rlim_t>(FILE_LIMIT, m_saved.rlim_cur);
        if (::setrlimit(RLIMIT_NOFILE, &lowered) != 0)
            return false;
        m_bLowered = true;
        for (int nFd = ::dup(0); nFd >= 0; nFd = ::dup(0))
            m_fillers.push_back(nFd);
        return errno == EMFILE;
    }

private:
    struct rlimit m_saved;
    bool m_bLowered = false;
    std::vector<int> m_starts;
    std::vector<int> m_fillers;
};
} // namespace

// A later start reaching the running agent through the socket beside its lock: what it takes to show
// the window, who can reach the socket, and what the holder does with anything else.
class TestLaterStarts : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void askShowsTheHolder();
    void socketIsPrivate_data();
    void socketIsPrivate();
    void takenFolderPassedOver_data();
    void takenFolderPassedOver();
    void dataFoldersDoNotMeet();
    void leftSocketTakenOver_data();
    void leftSocketTakenOver();
    void otherTalkDropped_data();
    void otherTalkDropped();
    void silentStartsLetGo();
    void endingHolderMakesWay_data();
    void endingHolderMakesWay();
    void startDuringExitRunsAfter();
    void nobodyListening();
    void onlyTheHolderListens();
    void strangersNotAsked_data();
    void strangersNotAsked();
    void listenerOutlastsFullFileTable();
    void lostSocketMadeAgain_data();
    void lostSocketMadeAgain();
    void releaseLeavesSocketPutInItsPlace();
    void laterStartFromAnotherSession_data();
    void laterStartFromAnotherSession();
    void recordNotBelieved_data();
    void recordNotBelieved();

private:
    // Asks from a thread of its own, as a second process would, while this one answers: whether the
    // running agent said it shows its window, and otherwise why not.
    static bool askFromAnotherThread(const QString& sLockDir, QString* pWhy);
    // And whether it was this holder that showed.
    static bool askFromAnotherThread(const QString& sLockDir, int* pShown);
    // Asks from a child process of another session: its runtime folder sRuntime, or none when empty. Whether
    // the running agent said it shows its window; this process answers meanwhile.
    static bool askFromAnotherSession(const QString& sLockDir, const QString& sRuntime);
    static mode_t modeOf(const QString& sPath);
    // How many starts wait at the listening socket sPath for it to take them (the kernel's table).
    static int waitingAt(const QString& sPath);
    // A private folder at sParent whose path is nLength bytes long.
    static QString makeLongFolder(const QString& sParent, int nLength);
    static void restoreEnv(const char* pName, const QByteArray& value);

    std::unique_ptr<QTemporaryDir> m_pRuntime;
    // The temporary folder (TMPDIR) of each test, so the shared one is never touched.
    std::unique_ptr<QTemporaryDir> m_pTemp;
    QByteArray m_savedRuntime;
    QByteArray m_savedTemp;
};

void TestLaterStarts::init()
{
    m_savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    m_savedTemp = qgetenv("TMPDIR");
    m_pRuntime.reset(new QTemporaryDir);
    m_pTemp.reset(new QTemporaryDir);
    QVERIFY(m_pRuntime->isValid() && m_pTemp->isValid());
    QVERIFY(QFile::setPermissions(m_pRuntime->path(),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_pRuntime->path()));
    qputenv("TMPDIR", QFile::encodeName(m_pTemp->path()));
}

void TestLaterStarts::cleanup()
{
    restoreEnv("XDG_RUNTIME_DIR", m_savedRuntime);
    restoreEnv("TMPDIR", m_savedTemp);
    m_pRuntime.reset();
    m_pTemp.reset();
}

void TestLaterStarts::restoreEnv(const char* pName, const QByteArray& value)
{
    if (value.isNull())
        qunsetenv(pName);
    else
        qputenv(pName, value);
}

mode_t TestLaterStarts::modeOf(const QString& sPath)
{
    struct stat info;
    return ::lstat(QFile::encodeName(sPath).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

bool TestLaterStarts::askFromAnotherThread(const QString& sLockDir, QString* pWhy)
{
    bool bAnswered = false;
    std::unique_ptr<QThread> pThread(QThread::create([&bAnswered, pWhy, sLockDir] {
        LinuxSingleInstance later(sLockDir);
        if (later.tryAcquire() != SingleInstance::OTHER_RUNNING)
            *pWhy = "the lock is not held by another";
        else if (!(bAnswered = later.askRunningToShow()))
            *pWhy = later.failureReason();
    }));
    pThread->start();
    // This thread answers meanwhile; the asker's deadline ends it in any case.
    if (!MachineLoad::waitFor([&pThread] { return pThread->isFinished(); }, 30000)) {
        pThread->wait();
        *pWhy = "the asker did not end";
        return false;
    }
    return bAnswered;
}

bool TestLaterStarts::askFromAnotherThread(const QString& sLockDir, int* pShown)
{
    const int nBefore = *pShown;
    QString sWhy;
    if (!askFromAnotherThread(sLockDir, &sWhy)) {
        qWarning("not shown: %s", qPrintable(sWhy));
        return false;
    }
    return *pShown == nBefore + 1;
}

void TestLaterStarts::askShowsTheHolder()
{
    QTemporaryDir dataDir;
    LinuxSingleInstance holder(dataDir.path());
    QCOMPARE(holder.tryAcquire(), SingleInstance::HELD);
    int nShown = 0;
    QVERIFY(holder.listenForStarts([&nShown] { ++nShown; }));
    QVERIFY(holder.socketPath().startsWith(m_pRuntime->path() + "/WendoAgent-"));
    QVERIFY(askFromAnotherThread(dataDir.path(), &nShown));
    // Every later start, not only the first.
    QVERIFY(askFromAnotherThread(dataDir.path(), &nShown));
    QCOMPARE(nShown, 2);
    holder.release();
    QVERIFY(!QFileInfo::exists(holder.socketPath()));
}

QString TestLaterStarts::makeLongFolder(const QString& sParent, int nLength)
{
    const QString sLong = sParent + "/" + QString(nLength - sParent.size() - 1, 'r');
    if (!QDir().mkdir(sLong) ||
        !QFile::setPermissions(sLong,
                               QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
        return QString();
    return sLong;
}

void TestLaterStarts::socketIsPrivate_data()
{
    QTest::addColumn<QString>("sRuntime"); // "private", "open" (0755), "group" (0770), "long" or "unset"
    QTest::addColumn<bool>("bLongTemp");   // the temporary folder too long for the socket's path
    QTest::addColumn<bool>("bLongData");   // the data folder too
    QTest::addColumn<QString>("sPlace");   // "runtime", "temp" or "data"
    QTest::newRow("runtime folder") << "private" << false << false << "runtime";
    QTest::newRow("runtime folder open to others") << "open" << false << false << "temp";
    QTest::newRow("runtime folder open to its group") << "group" << false << false << "temp";
    QTest::newRow("runtime folder too long for a socket") << "long" << false << false << "temp";
    QTest::newRow("no runtime folder") << "unset" << false << false << "temp";
    QTest::newRow("runtime and temporary folders too long") << "long" << true << false << "data";
    QTest::newRow("no runtime folder, temporary folder too long") << "unset" << true << false << "data";
    QTest::newRow("every folder too long") << "long" << true << true << "data";
}

// In the desktop's runtime folder where it is private and leaves room for the socket's name; otherwise
// in a folder of the user's own in the temporary folder, made private; where that is too long as well, in
// a private folder of the data folder, whatever its length. A later start finds it there.
void TestLaterStarts::socketIsPrivate()
{
    QFETCH(QString, sRuntime);
    QFETCH(bool, bLongTemp);
    QFETCH(bool, bLongData);
    QFETCH(QString, sPlace);
    if (sRuntime == "open" || sRuntime == "group")
        QCOMPARE(::chmod(QFile::encodeName(m_pRuntime->path()).constData(), sRuntime == "open" ? 0755 : 0770),
                 0);
    if (sRuntime == "long") {
        // Private, but with the socket's name beyond what a local socket takes.
        const QString sLong = makeLongFolder(m_pRuntime->path(), 100);
        QVERIFY(!sLong.isEmpty());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(sLong));
    }
    if (sRuntime == "unset")
        qunsetenv("XDG_RUNTIME_DIR");
    QTemporaryDir dataParent; // made before the temporary folder grows
    QString sTemp = m_pTemp->path();
    if (bLongTemp) {
        sTemp = makeLongFolder(m_pTemp->path(), 90);
        QVERIFY(!sTemp.isEmpty());
        qputenv("TMPDIR", QFile::encodeName(sTemp));
    }
    const QString sDataDir = bLongData ? makeLongFolder(dataParent.path(), 150) : dataParent.path();
    QVERIFY(!sDataDir.isEmpty());
    LinuxSingleInstance holder(sDataDir);
    QCOMPARE(holder.tryAcquire(), SingleInstance::HELD);
    int nShown = 0;
    QVERIFY2(holder.listenForStarts([&nShown] { ++nShown; }), qPrintable(holder.failureReason()));
    const QString sFolder = QFileInfo(holder.socketPath()).path();
    if (sPlace == "runtime")
        QCOMPARE(sFolder, m_pRuntime->path());
    else if (sPlace == "temp")
        QCOMPARE(sFolder, sTemp + "/WendoAgent-" + QString::number(::getuid()));
    else
        QCOMPARE(sFolder, sDataDir + "/start-socket");
    QCOMPARE(modeOf(sFolder) & 077, mode_t(0));
    QCOMPARE(modeOf(holder.socketPath()) & 0777, mode_t(0600));
    QVERIFY(askFromAnotherThread(sDataDir, &nShown));
    holder.release();
    QVERIFY(!QFileInfo::exists(holder.socketPath()));
}

void TestLaterStarts::takenFolderPassedOver_data()
{
    QTest::addColumn<QString>("sSetup");
    QTest::addColumn<bool>("bRootOnly"); // another user's folder needs root to make
    QTest::newRow("folder of another user") << "foreign" << true;
    QTest::newRow("folder open to others") << "open" << false;
    QTest::newRow("folder open to its group") << "group" << false;
    QTest::newRow("folder is a link") << "link" << false;
}

// With no runtime folder, the socket's folder in the temporary folder may have been made by someone else
// before the agent's first start, with a socket of theirs inside: nobody talks to that, and the agent
// listens in its data folder instead, where a later start finds it.
void TestLaterStarts::takenFolderPassedOver()
{
    QFETCH(QString, sSetup);
    QFETCH(bool, bRootOnly);
    const struct passwd* pNobody = ::getpwnam("nobody");
    if (bRootOnly && (::getuid() != 0 || !pNobody))
        QSKIP("needs root and the user nobody");
    qunsetenv("XDG_RUNTIME_DIR");
    QTemporaryDir dataDir;
    LinuxSingleInstance holder(dataDir.path());
    const QString sTaken = m_pTemp->path() + "/WendoAgent-" + QString::number(::getuid());
    QCOMPARE(QFileInfo(holder.socketPath()).path(), sTaken);
    const QString sName = QFileInfo(holder.socketPath()).fileName();
    const QByteArray taken = QFile::encodeName(sTaken);
    QTemporaryDir elsewhere(m_pTemp->path() + "/e-XXXXXX");
    QVERIFY(QFile::setPermissions(elsewhere.path(),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    StandIn standIn(false);
    if (sSetup == "link") {
        QVERIFY(standIn.listen(elsewhere.path() + "/" + sName));
        QVERIFY(QFile::link(elsewhere.path(), sTaken));
    } else {
        QCOMPARE(::mkdir(taken.constData(), 0700), 0);
        QVERIFY(standIn.listen(sTaken + "/" + sName));
    }
    if (sSetup == "foreign")
        QCOMPARE(::chown(taken.constData(), pNobody->pw_uid, pNobody->pw_gid), 0);
    if (sSetup == "open" || sSetup == "group")
        QCOMPARE(::chmod(taken.constData(), sSetup == "open" ? 0777 : 0770), 0);

    QCOMPARE(holder.tryAcquire(), SingleInstance::HELD);
    int nShown = 0;
    QStringList troubles;
    QVERIFY2(holder.listenForStarts([&nShown] { ++nShown; },
                                    [&troubles](const QString& sWhat) { troubles << sWhat; }),
             qPrintable(holder.failureReason()));
    QCOMPARE(QFileInfo(holder.socketPath()).path(), dataDir.path() + "/start-socket");
    QCOMPARE(modeOf(dataDir.path() + "/start-socket"), mode_t(0700));
    QVERIFY(askFromAnotherThread(dataDir.path(), &nShown));
    QCOMPARE(standIn.heard(), QByteArray());
    // The taken folder is left as it was.
    QVERIFY(QFileInfo::exists(sTaken + "/" + sName));
    QVERIFY(troubles.isEmpty());

    // Once it is gone, later starts look in the temporary folder again, and the agent follows them.
    if (sSetup == "link")
        QVERIFY(QFile::remove(sTaken));
    else
        QVERIFY(QDir(sTaken).removeRecursively());
    QVERIFY(MachineLoad::waitFor([&] { return troubles.size() >= 2; }, 30000));
    QVERIFY2(troubles.first().contains("the socket moves from"), qPrintable(troubles.join("; ")));
    QVERIFY(troubles.last().contains("later starts reach this agent again"));
    QCOMPARE(holder.socketPath(), sTaken + "/" + sName);
    QCOMPARE(modeOf(sTaken), mode_t(0700));
    QVERIFY(askFromAnotherThread(dataDir.path(), &nShown));
    QVERIFY(!QFileInfo::exists(dataDir.path() + "/start-socket/" + sName));
}

void TestLaterStarts::dataFoldersDoNotMeet()
{
    QTemporaryDir first;
    QTemporaryDir second;
    LinuxSingleInstance firstHolder(first.path());
    LinuxSingleInstance secondHolder(second.path());
    QVERIFY(firstHolder.socketPath() != secondHolder.socketPath());
    QCOMPARE(firstHolder.tryAcquire(), SingleInstance::HELD);
    QCOMPARE(secondHolder.tryAcquire(), SingleInstance::HELD);
    int nFirstShown = 0;
    int nSecondShown = 0;
    QVERIFY(firstHolder.listenForStarts([&nFirstShown] { ++nFirstShown; }));
    QVERIFY(secondHolder.listenForStarts([&nSecondShown] { ++nSecondShown; }));
    QVERIFY(askFromAnotherThread(second.path(), &nSecondShown));
    QCOMPARE(nFirstShown, 0);
}

void TestLaterStarts::leftSocketTakenOver_data()
{
    QTest::addColumn<QString>("sLeft"); // "file", "folder" or "full folder"
    QTest::newRow("a file") << "file";
    QTest::newRow("an empty folder") << "folder";
    QTest::newRow("a folder with a file") << "full folder";
}

// A holder that crashed left its socket file, or something else lies at its name: the next holder makes
// its own in its place; what a folder held is kept aside.
void TestLaterStarts::leftSocketTakenOver()
{
    QFETCH(QString, sLeft);
    QTemporaryDir dataDir;
    LinuxSingleInstance holder(dataDir.path());
    const QString sSocket = holder.socketPath();
    if (sLeft == "file") {
        QFile left(sSocket);
        QVERIFY(left.open(QIODevice::WriteOnly));
    } else {
        QVERIFY(QDir().mkdir(sSocket));
    }
    if (sLeft == "full folder") {
        QFile kept(sSocket + "/kept");
        QVERIFY(kept.open(QIODevice::WriteOnly));
    }
    QCOMPARE(holder.tryAcquire(), SingleInstance::HELD);
    int nShown = 0;
    QVERIFY2(holder.listenForStarts([&nShown] { ++nShown; }), qPrintable(holder.failureReason()));
    QCOMPARE(holder.socketPath(), sSocket);
    QVERIFY(askFromAnotherThread(dataDir.path(), &nShown));
    const QStringList aside =
        QDir(QFileInfo(sSocket).path()).entryList({QFileInfo(sSocket).fileName() + ".aside-*"}, QDir::Dirs);
    QCOMPARE(aside.size(), sLeft == "full folder" ? 1 : 0);
    if (!aside.isEmpty())
        QVERIFY(QFileInfo::exists(QFileInfo(sSocket).path() + "/" + aside.first() + "/kept"));
}

void TestLaterStarts::otherTalkDropped_data()
{
    QTest::addColumn<QByteArray>("talk");
    QTest::newRow("another word") << QByteArray("exit\n");
    QTest::newRow("show with more") << QByteArray("show me\n");
    QTest::newRow("endless line") << QByteArray(4096, 's');
    QTest::newRow("nothing at all") << QByteArray();
}

void TestLaterStarts::otherTalkDropped()
{
    QFETCH(QByteArray, talk);
    QTemporaryDir dataDir;
    LinuxSingleInstance holder(dataDir.path());
    QCOMPARE(holder.tryAcquire(), SingleInstance::HELD);
    int nShown = 0;
    QVERIFY(holder.listenForStarts([&nShown] { ++nShown; }));
    QLocalSocket socket;
    socket.connectToServer(holder.socketPath());
    QVERIFY(socket.waitForConnected(MachineLoad::guardMs(10000)));
    if (!talk.isEmpty())
        socket.write(talk);
    QVERIFY(
        MachineLoad::waitFor([&socket] { return socket.state() == QLocalSocket::UnconnectedState; }, 30000));
    QCOMPARE(nShown, 0);
    QVERIFY(!socket.readAll().contains("shown"));
}

// Starts that connect and say nothing hold their places for a moment only: more of them than are talked to
// at once are all let go, and the window still shows for the start after.
void TestLaterStarts::silentStartsLetGo()
{
    QTemporaryDir dataDir;
    LinuxSingleInstance holder(dataDir.path());
    QCOMPARE(holder.tryAcquire(), SingleInstance::HELD);
    int nShown = 0;
    QVERIFY(holder.listenForStarts([&nShown] { ++nShown; }));
    std::vector<std::unique_ptr<QLocalSocket>> silent;
    for (int n = 0; n <= LocalStartListener::OPEN_LIMIT; ++n) {
        silent.emplace_back(new QLocalSocket);
        silent.back()->connectToServer(holder.socketPath());
        QVERIFY(silent.back()->waitForConnected(MachineLoad::guardMs(10000)));
    }
    const auto allLetGo = [&silent] {
        for (const auto& pSocket : silent) {
            if (pSocket->state() != QLocalSocket::UnconnectedState)
                return false;
        }
        return true;
    };
    QVERIFY(MachineLoad::waitFor(allLetGo, 30000));
    QCOMPARE(nShown, 0);
    QVERIFY(askFromAnotherThread(dataDir.path(), &nShown));
}

void TestLaterStarts::endingHolderMakesWay_data()
{
    QTest::addColumn<bool>("bEnds"); // the holder ends as the start asks, or runs on without answering
    QTest::addColumn<int>("nResult");
    QTest::newRow("holder ends while asked") << true << int(SingleInstance::HELD);
    QTest::newRow("holder runs on, not answering") << false << int(SingleInstance::CANNOT_LOCK);
}

// A later start while the agent is ending: its event loop is over (the socket takes a start but nobody
// answers it), then the lock goes and the socket closes. The start tries the lock once more and runs in
// its place; an agent that runs on without answering leaves the start saying why.
void TestLaterStarts::endingHolderMakesWay()
{
    QFETCH(bool, bEnds);
    QFETCH(int, nResult);
    QTemporaryDir dataDir;
    LinuxSingleInstance holder(dataDir.path());
    QCOMPARE(holder.tryAcquire(), SingleInstance::HELD);
    // The holder's socket as an ending agent leaves it: listening, never answering.
    QLocalServer deaf;
    QVERIFY(deaf.listen(holder.socketPath()));
    connect(&deaf, &QLocalServer::newConnection, &deaf, [&deaf, &holder, bEnds] {
        if (!bEnds)
            return;
        holder.release();
        while (QLocalSocket* pSocket = deaf.nextPendingConnection())
            delete pSocket;
        deaf.close();
    });
    SingleInstance::Result nGot = SingleInstance::OTHER_RUNNING;
    QString sWhy;
    std::unique_ptr<LinuxSingleInstance> pLater(new LinuxSingleInstance(dataDir.path()));
    std::unique_ptr<QThread> pThread(QThread::create([&pLater, &nGot, &sWhy] {
        if (pLater->tryAcquire() != SingleInstance::OTHER_RUNNING)
            return;
        nGot = pLater->showRunningOrTakeOver();
        sWhy = pLater->failureReason();
    }));
    pThread->start();
    QVERIFY(MachineLoad::waitFor([&pThread] { return pThread->isFinished(); }, 30000));
    QVERIFY2(nGot == SingleInstance::Result(nResult), qPrintable(sWhy));
    if (bEnds) {
        QVERIFY(sWhy.isEmpty());
        QCOMPARE(LinuxSingleInstance(dataDir.path()).tryAcquire(), SingleInstance::OTHER_RUNNING);
    } else {
        QVERIFY2(sWhy.contains("did not answer within"), qPrintable(sWhy));
    }
}

int TestLaterStarts::waitingAt(const QString& sPath)
{
    QFile table("/proc/net/unix");
    if (!table.open(QIODevice::ReadOnly))
        return -1;
    int nWaiting = 0;
    const QByteArray path = " " + QFile::encodeName(sPath);
    for (const QByteArray& line : table.readAll().split('\n')) {
        // The listening socket is in state 01; a start it has not taken yet is there under its path too.
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (line.endsWith(path) && fields.size() >= 6 && fields.at(5) != "01")
            ++nWaiting;
    }
    return nWaiting;
}

// The agent's exit as it runs: the event loop is over, so a start waits at the socket unanswered, then
// the lock is released. The start that waited runs afterwards.
void TestLaterStarts::startDuringExitRunsAfter()
{
    QTemporaryDir dataDir;
    LinuxSingleInstance holder(dataDir.path());
    QCOMPARE(holder.tryAcquire(), SingleInstance::HELD);
    QVERIFY(holder.listenForStarts([] {}));
    const QString sSocket = holder.socketPath();
    QCOMPARE(waitingAt(sSocket), 0);
    SingleInstance::Result nGot = SingleInstance::OTHER_RUNNING;
    QString sWhy;
    LinuxSingleInstance later(dataDir.path());
    std::unique_ptr<QThread> pThread(QThread::create([&later, &nGot, &sWhy] {
        if (later.tryAcquire() != SingleInstance::OTHER_RUNNING)
            return;
        nGot = later.showRunningOrTakeOver();
        sWhy = later.failureReason();
    }));
    pThread->start();
    // No events are handled here, as in the exit: the start stays in the socket's queue.
    QDeadlineTimer deadline(MachineLoad::guardMs(30000));
    while (waitingAt(sSocket) < 1 && !pThread->isFinished() && !deadline.hasExpired())
        QThread::msleep(5);
    QCOMPARE(waitingAt(sSocket), 1);
    holder.release();
    QVERIFY(pThread->wait(MachineLoad::guardMs(30000)));
    QVERIFY2(nGot == SingleInstance::HELD, qPrintable(sWhy));
    QCOMPARE(LinuxSingleInstance(dataDir.path()).tryAcquire(), SingleInstance::OTHER_RUNNING);
}

void TestLaterStarts::nobodyListening()
{
    QTemporaryDir dataDir;
    LinuxSingleInstance holder(dataDir.path());
    QCOMPARE(holder.tryAcquire(), SingleInstance::HELD);
    LinuxSingleInstance later(dataDir.path());
    QCOMPARE(later.tryAcquire(), SingleInstance::OTHER_RUNNING);
    QVERIFY(!later.askRunningToShow());
    QVERIFY(later.failureReason().contains("cannot be reached"));
}

void TestLaterStarts::onlyTheHolderListens()
{
    QTemporaryDir dataDir;
    LinuxSingleInstance holder(dataDir.path());
    QCOMPARE(holder.tryAcquire(), SingleInstance::HELD);
    QVERIFY(holder.listenForStarts([] {}));
    LinuxSingleInstance later(dataDir.path());
    QCOMPARE(later.tryAcquire(), SingleInstance::OTHER_RUNNING);
    // A later start never takes the holder's socket away.
    QVERIFY(!later.listenForStarts([] {}));
    QVERIFY(QFileInfo::exists(holder.socketPath()));
}

void TestLaterStarts::strangersNotAsked_data()
{
    QTest::addColumn<QString>("sSetup");
    QTest::addColumn<bool>("bRootOnly"); // another user's files need root to make
    QTest::addColumn<QString>("sWhy");   // what the failure says
    QTest::newRow("data folder's socket folder of another user")
        << "foreign folder" << true << "is not a private folder of this user (it belongs to the user with id";
    QTest::newRow("data folder's socket folder open to others")
        << "open folder" << false << "is not a private folder of this user (it is open to others: mode 0777)";
    QTest::newRow("socket of another user") << "foreign socket" << true << "belongs to the user with id";
    QTest::newRow("socket served by another user")
        << "foreign listener" << true << "is served by a process of the user with id";
    QTest::newRow("socket is a link") << "linked socket" << false << "cannot be reached: the socket";
    QTest::newRow("answer dripping in") << "drip" << false << "did not answer within";
}

// With no runtime folder, the socket's place may have been taken, or the data folder's socket folder made
// by someone else or opened: a later start talks to none of that, ends by its deadline and says why. What
// answers slowly is left at the deadline.
void TestLaterStarts::strangersNotAsked()
{
    QFETCH(QString, sSetup);
    QFETCH(bool, bRootOnly);
    QFETCH(QString, sWhy);
    const struct passwd* pNobody = ::getpwnam("nobody");
    if (bRootOnly && (::getuid() != 0 || !pNobody))
        QSKIP("needs root and the user nobody");
    qunsetenv("XDG_RUNTIME_DIR");
    QTemporaryDir dataDir(m_pTemp->path() + "/d-XXXXXX"); // short enough for the socket in it
    LinuxSingleInstance holder(dataDir.path());
    QCOMPARE(holder.tryAcquire(), SingleInstance::HELD);
    QString sFolder = QFileInfo(holder.socketPath()).path();
    const QString sName = QFileInfo(holder.socketPath()).fileName();
    QTemporaryDir elsewhere(m_pTemp->path() + "/e-XXXXXX"); // the target of a link, short enough for a socket
    QVERIFY(QFile::setPermissions(elsewhere.path(),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    StandIn standIn(sSetup == "drip");
    ForeignListener foreign;

    if (sSetup.endsWith("folder")) {
        // The temporary folder's place taken (passed over), so the data folder's is the socket's folder.
        QFile taken(m_pTemp->path() + "/WendoAgent-" + QString::number(::getuid()));
        QVERIFY(taken.open(QIODevice::WriteOnly));
        taken.close();
        sFolder = dataDir.path() + "/start-socket";
        QCOMPARE(QFileInfo(holder.socketPath()).path(), sFolder);
    }
    const QByteArray folder = QFile::encodeName(sFolder);
    QCOMPARE(::mkdir(folder.constData(), 0700), 0);
    if (sSetup == "foreign folder" || sSetup == "open folder" || sSetup == "foreign socket" ||
        sSetup == "drip")
        QVERIFY(standIn.listen(sFolder + "/" + sName));
    if (sSetup == "foreign folder")
        QCOMPARE(::chown(folder.constData(), pNobody->pw_uid, pNobody->pw_gid), 0);
    if (sSetup == "open folder")
        QCOMPARE(::chmod(folder.constData(), 0777), 0);
    if (sSetup == "foreign socket")
        QCOMPARE(
            ::chown(QFile::encodeName(holder.socketPath()).constData(), pNobody->pw_uid, pNobody->pw_gid), 0);
    if (sSetup == "foreign listener")
        QVERIFY(foreign.start(holder.socketPath(), pNobody->pw_uid, pNobody->pw_gid));
    if (sSetup == "linked socket") {
        QVERIFY(standIn.listen(elsewhere.path() + "/" + sName));
        QVERIFY(QFile::link(elsewhere.path() + "/" + sName, holder.socketPath()));
    }
    // The agent refuses another user's folder for its own socket as well.
    if (sSetup == "foreign folder") {
        QVERIFY(!holder.listenForStarts([] {}));
        QVERIFY2(holder.failureReason().contains("is not a private folder of this user"),
                 qPrintable(holder.failureReason()));
    }

    QString sFailure;
    QVERIFY(!askFromAnotherThread(dataDir.path(), &sFailure));
    QVERIFY2(sFailure.contains(sWhy), qPrintable(sFailure));
    if (sSetup == "drip")
        QCOMPARE(standIn.heard(), QByteArray("show\n")); // ours, only slow
    else
        QCOMPARE(standIn.heard(), QByteArray());
    QCOMPARE(foreign.heard(), QByteArray());
}

// The agent meets starts while it can open no file for them: it takes them once it can again, and keeps
// its socket for the starts after.
void TestLaterStarts::listenerOutlastsFullFileTable()
{
    QTemporaryDir dataDir;
    LinuxSingleInstance holder(dataDir.path());
    QCOMPARE(holder.tryAcquire(), SingleInstance::HELD);
    int nShown = 0;
    QStringList troubles;
    QVERIFY(holder.listenForStarts([&nShown] { ++nShown; },
                                   [&troubles](const QString& sWhat) { troubles << sWhat; }));
    {
        FullFileTable full;
        QVERIFY(full.fill(holder.socketPath(), 4));
        // Either it says it cannot take them, or it has given up its socket.
        QVERIFY(MachineLoad::waitFor(
            [&] { return !troubles.isEmpty() || !QFileInfo::exists(holder.socketPath()); }, 30000));
        // Meanwhile it rests between tries instead of spinning on the queue it cannot take: the event loop
        // wakes it for the waiting starts about once per rest.
        WakeCounter wakes;
        QVERIFY(MachineLoad::waitFor([&] { return wakes.rests() >= 3; }, 30000));
        const int nRounds = wakes.acceptRounds();
        const int nRests = wakes.rests();
        QVERIFY2(nRounds <= 2 * nRests + 2,
                 qPrintable(QString("%1 rounds in %2 rests").arg(nRounds).arg(nRests)));
    }
    QVERIFY(askFromAnotherThread(dataDir.path(), &nShown));
    QVERIFY2(troubles.first().contains(qt_error_string(EMFILE)), qPrintable(troubles.join("; ")));
    // Told again once over, for a log that could not be written while no file could be opened.
    QVERIFY2(troubles.last().contains("later starts reach this agent again"),
             qPrintable(troubles.join("; ")));
    QVERIFY(troubles.last().contains(qt_error_string(EMFILE)));
}

void TestLaterStarts::lostSocketMadeAgain_data()
{
    QTest::addColumn<QString>("sLoss"); // "removed", "replaced" (by a file), "folder", "full folder",
                                        // "socket" (of another listener) or "folder removed"
    QTest::newRow("socket removed") << "removed";
    QTest::newRow("socket replaced by a file") << "replaced";
    QTest::newRow("socket replaced by a folder") << "folder";
    QTest::newRow("socket replaced by a folder with a file") << "full folder";
    QTest::newRow("socket replaced by another socket") << "socket";
    QTest::newRow("folder removed") << "folder removed";
}

// A cleaner of the temporary folder, or a person, takes the socket away: the agent listens there again.
void TestLaterStarts::lostSocketMadeAgain()
{
    QFETCH(QString, sLoss);
    qunsetenv("XDG_RUNTIME_DIR");
    QTemporaryDir dataDir;
    LinuxSingleInstance holder(dataDir.path());
    QCOMPARE(holder.tryAcquire(), SingleInstance::HELD);
    int nShown = 0;
    QStringList troubles;
    QVERIFY(holder.listenForStarts([&nShown] { ++nShown; },
                                   [&troubles](const QString& sWhat) { troubles << sWhat; }));
    const QString sSocket = holder.socketPath();
    if (sLoss == "folder removed")
        QVERIFY(QDir(QFileInfo(sSocket).path()).removeRecursively());
    else
        QVERIFY(QFile::remove(sSocket));
    if (sLoss == "replaced") {
        QFile file(sSocket);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    if (sLoss.endsWith("folder"))
        QVERIFY(QDir().mkdir(sSocket));
    if (sLoss == "full folder") {
        QFile file(sSocket + "/kept");
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    StandIn standIn(false);
    if (sLoss == "socket")
        QVERIFY(standIn.listen(sSocket));
    QVERIFY(MachineLoad::waitFor([&] { return troubles.size() >= 2; }, 30000));
    QVERIFY2(troubles.first().contains("was removed or replaced; listening there again"),
             qPrintable(troubles.join("; ")));
    QVERIFY(troubles.last().contains("later starts reach this agent again"));
    QCOMPARE(modeOf(sSocket) & 0777, mode_t(0600));
    QVERIFY(askFromAnotherThread(dataDir.path(), &nShown));
    QCOMPARE(standIn.heard(), QByteArray());
    holder.release();
    QVERIFY(!QFileInfo::exists(sSocket));
}

// A socket someone else bound in the holder's place is not the holder's to remove when it ends.
void TestLaterStarts::releaseLeavesSocketPutInItsPlace()
{
    QTemporaryDir dataDir;
    LinuxSingleInstance holder(dataDir.path());
    QCOMPARE(holder.tryAcquire(), SingleInstance::HELD);
    QVERIFY(holder.listenForStarts([] {}));
    const QString sSocket = holder.socketPath();
    QVERIFY(QFile::remove(sSocket));
    StandIn standIn(false);
    QVERIFY(standIn.listen(sSocket));
    holder.release();
    QVERIFY(QFileInfo(sSocket).exists());
    QLocalSocket socket;
    socket.connectToServer(sSocket);
    QVERIFY(socket.waitForConnected(MachineLoad::guardMs(10000)));
}

bool TestLaterStarts::askFromAnotherSession(const QString& sLockDir, const QString& sRuntime)
{
    const QByteArray runtime = QFile::encodeName(sRuntime);
    const pid_t nPid = ::fork();
    if (nPid == 0) {
        if (runtime.isEmpty())
            ::unsetenv("XDG_RUNTIME_DIR");
        else
            ::setenv("XDG_RUNTIME_DIR", runtime.constData(), 1);
        LinuxSingleInstance later(sLockDir);
        const bool bShown = later.tryAcquire() == SingleInstance::OTHER_RUNNING && later.askRunningToShow();
        if (!bShown)
            std::fprintf(stderr, "not shown: %s\n", qPrintable(later.failureReason()));
        ::_exit(bShown ? 0 : 1);
    }
    if (nPid < 0)
        return false;
    int nStatus = -1;
    // This process answers meanwhile; the asker's deadline ends it in any case.
    const bool bEnded =
        MachineLoad::waitFor([nPid, &nStatus] { return ::waitpid(nPid, &nStatus, WNOHANG) == nPid; }, 30000);
    if (!bEnded) {
        ::kill(nPid, SIGKILL);
        ::waitpid(nPid, &nStatus, 0);
        return false;
    }
    return WIFEXITED(nStatus) && WEXITSTATUS(nStatus) == 0;
}

void TestLaterStarts::laterStartFromAnotherSession_data()
{
    QTest::addColumn<QString>("sOther"); // the later start's runtime folder: "other" or "none"
    QTest::newRow("another runtime folder") << "other";
    QTest::newRow("no runtime folder") << "none";
}

// The agent started in the desktop's session; a start from a shell of another session (ssh, su) has
// another runtime folder or none, and still finds the agent through the data folder they share.
void TestLaterStarts::laterStartFromAnotherSession()
{
    QFETCH(QString, sOther);
    QTemporaryDir dataDir;
    LinuxSingleInstance holder(dataDir.path());
    QCOMPARE(holder.tryAcquire(), SingleInstance::HELD);
    int nShown = 0;
    QVERIFY(holder.listenForStarts([&nShown] { ++nShown; }));
    QVERIFY(holder.socketPath().startsWith(m_pRuntime->path() + "/"));
    QTemporaryDir otherRuntime;
    QVERIFY(QFile::setPermissions(otherRuntime.path(),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    QVERIFY(askFromAnotherSession(dataDir.path(), sOther == "other" ? otherRuntime.path() : QString()));
    QCOMPARE(nShown, 1);
    // The record goes with the agent: a start after it finds no agent and takes the lock.
    holder.release();
    QVERIFY(!QFileInfo::exists(dataDir.path() + "/WendoAgent.place"));
}

void TestLaterStarts::recordNotBelieved_data()
{
    QTest::addColumn<QString>("sRecord");
    QTest::newRow("open to others") << "open";
    QTest::newRow("a link to a record") << "link";
    QTest::newRow("a FIFO") << "fifo";
    QTest::newRow("another user's") << "foreign";
    QTest::newRow("naming a folder open to others") << "open folder";
    QTest::newRow("naming a folder with a link on the way") << "linked folder";
    QTest::newRow("two lines") << "two lines";
    QTest::newRow("too long") << "long";
    QTest::newRow("naming a folder where nobody listens") << "stale";
}

// Whoever could write the record could send later starts elsewhere: a record that does not hold up is
// passed over without asking what it names, and the start finds the agent where it would choose anyway.
void TestLaterStarts::recordNotBelieved()
{
    QFETCH(QString, sRecord);
    const struct passwd* pNobody = ::getpwnam("nobody");
    if (sRecord == "foreign" && (::getuid() != 0 || !pNobody))
        QSKIP("needs root and the user nobody");
    QTemporaryDir dataDir(m_pTemp->path() + "/d-XXXXXX");
    LinuxSingleInstance holder(dataDir.path());
    QCOMPARE(holder.tryAcquire(), SingleInstance::HELD);
    int nShown = 0;
    QVERIFY(holder.listenForStarts([&nShown] { ++nShown; }));
    const QString sRecordPath = dataDir.path() + "/WendoAgent.place";
    QVERIFY(QFileInfo(sRecordPath).isFile());
    const QString sName = QFileInfo(holder.socketPath()).fileName();
    // What a forged record names: a folder of its own with a stand-in answering as the agent would.
    QTemporaryDir elsewhere(m_pTemp->path() + "/e-XXXXXX");
    QString sNamed = elsewhere.path();
    QVERIFY(QFile::setPermissions(sNamed,
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    if (sRecord == "open folder")
        QCOMPARE(::chmod(QFile::encodeName(sNamed).constData(), 0777), 0);
    if (sRecord == "linked folder") {
        QVERIFY(QFile::link(elsewhere.path(), m_pTemp->path() + "/linked"));
        sNamed = m_pTemp->path() + "/linked";
    }
    StandIn standIn(false);
    if (sRecord != "stale")
        QVERIFY(standIn.listen(elsewhere.path() + "/" + sName));
    QByteArray text = QFile::encodeName(sNamed) + "\n";
    if (sRecord == "two lines")
        text += QFile::encodeName(sNamed) + "\n";
    if (sRecord == "long")
        text = "/" + QByteArray(5000, 'x') + "\n";
    const QByteArray record = QFile::encodeName(sRecordPath);
    QVERIFY(QFile::remove(sRecordPath));
    if (sRecord == "fifo") {
        QCOMPARE(::mkfifo(record.constData(), 0600), 0);
    } else {
        const QString sWritten = sRecord == "link" ? m_pTemp->path() + "/record" : sRecordPath;
        QFile file(sWritten);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(text), qint64(text.size()));
        file.close();
        QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        if (sRecord == "link")
            QVERIFY(QFile::link(sWritten, sRecordPath));
    }
    if (sRecord == "open")
        QCOMPARE(::chmod(record.constData(), 0644), 0);
    if (sRecord == "foreign")
        QCOMPARE(::chown(record.constData(), pNobody->pw_uid, pNobody->pw_gid), 0);

    QVERIFY(askFromAnotherThread(dataDir.path(), &nShown));
    QCOMPARE(standIn.heard(), QByteArray());
}

QTEST_GUILESS_MAIN(TestLaterStarts)
#include "tst_laterstarts.moc"
