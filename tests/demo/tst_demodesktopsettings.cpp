#include "DemoEnvironment.h"
#include "platform/DesktopHandoff.h"
#include "platform/LinuxInstallerLauncher.h"
#include "support/DesktopHandlerStub.h"
#include "support/HandoffRecord.h"
#include "support/TestFolders.h"

#include <QTemporaryDir>
#include <QtTest>

// The demo runs the agent with its own data, configuration and cache folders; what the agent hands to the
// desktop (a page for the browser, its package for the installer) and the desktop's tools it asks still
// get the rider's own desktop settings, so the rider's default browser and installer take it, not a fresh
// profile in the demo's folder.
class TestDemoDesktopSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void handedProgramsGetTheRidersSettings_data();
    void handedProgramsGetTheRidersSettings();

private:
    // Puts the demo's environment for the agent in place of this process's folder settings.
    static void runAsTheDemosAgent(const QProcessEnvironment& agent);
    static QStringList folderSettings(const QStringList& lstEnvironment);

    QList<QPair<QByteArray, QByteArray>> m_lstSaved;
    QList<QByteArray> m_lstWasSet;
};

namespace
{
const QList<QByteArray> FOLDER_NAMES = {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"};

QList<QByteArray> touchedNames()
{
    QList<QByteArray> lstNames = FOLDER_NAMES;
    for (const QByteArray& name : FOLDER_NAMES)
        lstNames << "WENDO_DESKTOP_" + name;
    return lstNames;
}
} // namespace

void TestDemoDesktopSettings::init()
{
    m_lstSaved.clear();
    m_lstWasSet.clear();
    for (const QByteArray& name : touchedNames()) {
        if (qEnvironmentVariableIsSet(name.constData()))
            m_lstWasSet << name;
        m_lstSaved.append({name, qgetenv(name.constData())});
    }
}

void TestDemoDesktopSettings::cleanup()
{
    for (const auto& saved : m_lstSaved) {
        if (m_lstWasSet.contains(saved.first))
            qputenv(saved.first.constData(), saved.second);
        else
            qunsetenv(saved.first.constData());
    }
}

void TestDemoDesktopSettings::runAsTheDemosAgent(const QProcessEnvironment& agent)
{
    for (const QByteArray& name : touchedNames()) {
        const QString sName = QString::fromLatin1(name);
        if (agent.contains(sName))
            qputenv(name.constData(), QFile::encodeName(agent.value(sName)));
        else
            qunsetenv(name.constData());
    }
}

QStringList TestDemoDesktopSettings::folderSettings(const QStringList& lstEnvironment)
{
    QStringList lstSettings;
    for (const QString& sEntry : lstEnvironment) {
        if (sEntry.startsWith("XDG_") && sEntry.contains("_HOME="))
            lstSettings << sEntry;
        if (sEntry.startsWith("WENDO_DESKTOP_"))
            lstSettings << sEntry;
    }
    lstSettings.sort();
    return lstSettings;
}

void TestDemoDesktopSettings::handedProgramsGetTheRidersSettings_data()
{
    QTest::addColumn<QStringList>("rider"); // the rider's own folder settings, NAME=value
    QTest::addColumn<QStringList>("handed");
    QTest::newRow("the rider set some")
        << QStringList{"XDG_CONFIG_HOME=/home/rider/conf", "XDG_DATA_HOME=/home/rider/share"}
        << QStringList{"XDG_CONFIG_HOME=/home/rider/conf", "XDG_DATA_HOME=/home/rider/share"};
    QTest::newRow("the rider set none") << QStringList() << QStringList();
    QTest::newRow("the rider set all")
        << QStringList{"XDG_CACHE_HOME=/var/cache/rider", "XDG_CONFIG_HOME=/home/rider/conf",
                       "XDG_DATA_HOME=/home/rider/share"}
        << QStringList{"XDG_CACHE_HOME=/var/cache/rider", "XDG_CONFIG_HOME=/home/rider/conf",
                       "XDG_DATA_HOME=/home/rider/share"};
}

void TestDemoDesktopSettings::handedProgramsGetTheRidersSettings()
{
    QFETCH(QStringList, rider);
    QFETCH(QStringList, handed);
    QProcessEnvironment riderEnv;
    riderEnv.insert("PATH", qEnvironmentVariable("PATH"));
    for (const QString& sEntry : rider)
        riderEnv.insert(sEntry.section('=', 0, 0), sEntry.section('=', 1));
    QTemporaryDir demo;
    const QProcessEnvironment agent = DemoEnvironment::forAgent(riderEnv, demo.path());
    // The agent itself keeps its own folders below the demo's.
    QCOMPARE(agent.value("XDG_CONFIG_HOME"), demo.filePath("config"));
    QCOMPARE(agent.value("XDG_DATA_HOME"), demo.filePath("data"));
    QCOMPARE(agent.value("XDG_CACHE_HOME"), demo.filePath("cache"));
    runAsTheDemosAgent(agent);

    // A page to the browser.
    {
        DesktopHandlerStub stub({"xdg-open"}, DesktopHandlerStub::ONLY_STUBS);
        QVERIFY(stub.isValid());
        HandoffRecord record;
        DesktopHandoff::start("https://www.zeqwendo.example/", QString(), record.watch(600000));
        QTRY_COMPARE_WITH_TIMEOUT(record.m_lstOutcomes.size(), 1, 60000);
        QCOMPARE(folderSettings(stub.environment("xdg-open")), handed);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The package to the installer: the desktop's own tool asked first sees the same.
    {
        DesktopHandlerStub stub({"xdg-open", "xdg-mime"}, DesktopHandlerStub::ONLY_STUBS);
        QVERIFY(stub.isValid());
        QTemporaryDir work;
        const QString sPackage = work.filePath("WendoAgent_1.1.0.deb");
        QVERIFY(TestFolders::writeFile(sPackage, "package"));
        HandoffRecord record;
        LinuxInstallerLauncher().launch(sPackage, record.watch(600000));
        QTRY_COMPARE_WITH_TIMEOUT(record.m_lstOutcomes.size(), 1, 60000);
        QCOMPARE(folderSettings(stub.environment("xdg-mime")), handed);
    }
}

QTEST_GUILESS_MAIN(TestDemoDesktopSettings)
#include "tst_demodesktopsettings.moc"
