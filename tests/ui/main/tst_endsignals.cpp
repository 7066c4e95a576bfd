#include "support/AgentHome.h"

#include <QProcess>
#include <QSettings>
#include <QtTest>

#include <csignal>
#include <memory>
#include <unistd.h>

// The real program as a process, ended as a desktop's logout ends it (SIGTERM), as Ctrl+C does in the
// terminal it was started from (SIGINT to the terminal's whole foreground group), as that terminal's closing
// does (its shell hands SIGHUP on to each of its jobs' groups) or as a person's kill does: it ends as its own Exit does, with exit code 0, its end having run (workers stopped, its lock and
// socket let go, its settings whole), also when the signal comes during the welcome.
class TestEndSignals : public QObject
{
    Q_OBJECT

private slots:
    void endSignalIsExit_data();
    void endSignalIsExit();
};

namespace
{
// The program in a process group of its own, as a shell's job is: a signal to the group reaches it and
// whatever it started in the group, and nothing of the test. It starts with the system's own handling of
// SIGHUP, as from a terminal, also where the tests themselves run under nohup.
class GroupLeader : public QProcess
{
protected:
    void setupChildProcess() override
    {
        ::setpgid(0, 0);
        ::signal(SIGHUP, SIG_DFL);
    }
};
} // namespace

void TestEndSignals::endSignalIsExit_data()
{
    QTest::addColumn<int>("nSignal");
    QTest::addColumn<bool>("toGroup");
    QTest::addColumn<QByteArray>("whenLogged"); // the signal is sent once the log holds this
    const QByteArray shown = "[main][main] window shown";
    const QByteArray welcome = "[ZeqAgentMainDialog][createTray]";
    QTest::newRow("logout") << int(SIGTERM) << false << shown;
    QTest::newRow("kill -INT") << int(SIGINT) << false << shown;
    QTest::newRow("Ctrl+C in its terminal") << int(SIGINT) << true << shown;
    QTest::newRow("logout during the welcome") << int(SIGTERM) << false << welcome;
    QTest::newRow("Ctrl+C during the welcome") << int(SIGINT) << true << welcome;
    QTest::newRow("its terminal closed") << int(SIGHUP) << true << shown;
    QTest::newRow("kill -HUP") << int(SIGHUP) << false << shown;
    QTest::newRow("its terminal closed during the welcome") << int(SIGHUP) << true << welcome;
}

void TestEndSignals::endSignalIsExit()
{
    QFETCH(int, nSignal);
    QFETCH(bool, toGroup);
    QFETCH(QByteArray, whenLogged);
    AgentHome home;
    QVERIFY(home.prepare());

    GroupLeader agent;
    QProcessEnvironment env = home.environment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    home.start(agent, env);
    QVERIFY(agent.waitForStarted(60000));
    QTRY_VERIFY_WITH_TIMEOUT(home.log().contains(whenLogged), 120000);
    const pid_t nPid = pid_t(agent.processId());
    QCOMPARE(::kill(toGroup ? -nPid : nPid, nSignal), 0);
    if (!agent.waitForFinished(120000)) {
        agent.kill();
        agent.waitForFinished(30000);
        QFAIL(qPrintable("the agent did not end; its log:\n" + home.log().right(3000)));
    }

    QCOMPARE(agent.exitStatus(), QProcess::NormalExit);
    QCOMPARE(agent.exitCode(), 0);
    const QByteArray log = home.log();
    const QByteArray name = nSignal == SIGTERM ? "SIGTERM" : nSignal == SIGINT ? "SIGINT" : "SIGHUP";
    QVERIFY(log.contains("[EndSignalExit][endAsked] " + name));
    QVERIFY(log.contains("[ZeqAgentMainDialog][doExitSequence][End]"));
    QVERIFY(log.contains("[main][main][End] 0"));
    // Its socket for later starts went with it; its settings are whole, and no save was left half done.
    QCOMPARE(home.runtimeDir.sockets().size(), 0);
    QSettings settings(home.dataDir() + "/settings.ini", QSettings::IniFormat);
    QCOMPARE(settings.status(), QSettings::NoError);
    QCOMPARE(settings.value("SETTING/RunAtStartup").toString(), QString("false"));
    QCOMPARE(QDir(home.dataDir()).entryList({"*.tmp-*", "*.aside-*"}, QDir::AllEntries | QDir::System),
             QStringList());

    // The next start finds nothing of this run to clear.
    GroupLeader next;
    home.start(next, env);
    QVERIFY(next.waitForStarted(60000));
    QTRY_VERIFY_WITH_TIMEOUT(home.log().count("[ZeqAgentMainDialog][createTray]") == 2, 120000);
    QVERIFY(!home.log().contains("another instance is running"));
    QVERIFY(!home.log().contains("left by an earlier run"));
    ::kill(pid_t(next.processId()), SIGTERM);
    QVERIFY(next.waitForFinished(120000));
    QCOMPARE(next.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestEndSignals)
#include "tst_endsignals.moc"
