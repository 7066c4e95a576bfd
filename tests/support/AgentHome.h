#pragma once

#include "support/AgentRuntimeDir.h"
#include "support/TestFolders.h"

#include <QProcess>
#include <QTemporaryDir>

// The folders of one real agent a test starts as a process, each its own (XDG_DATA_HOME, XDG_CONFIG_HOME,
// XDG_RUNTIME_DIR), and what the agent writes there.
struct AgentHome {
    QTemporaryDir dataHome;
    QTemporaryDir configHome;
    AgentRuntimeDir runtimeDir;

    QString dataDir() const { return dataHome.path() + "/WendoAgent"; }
    QByteArray log() const { return TestFolders::readFile(dataDir() + "/WendoAgent.log"); }

    // Every folder made and the agent set to log all it does; false otherwise.
    bool prepare() const
    {
        return dataHome.isValid() && configHome.isValid() && runtimeDir.isValid() &&
               TestFolders::writeFile(dataDir() + "/msg.ini", "[DEBUG]\nLOG_LEVEL=2\n");
    }

    // This process's environment with the agent's folders in it.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", dataHome.path());
        env.insert("XDG_CONFIG_HOME", configHome.path());
        env.insert("XDG_RUNTIME_DIR", runtimeDir.path());
        return env;
    }

    // Starts the program built beside the tests in env. Its own output is kept beside its data for a look
    // after a failure.
    void start(QProcess& process, const QProcessEnvironment& env) const
    {
        process.setProcessEnvironment(env);
        process.setStandardOutputFile(dataHome.path() + "/stdout.txt", QIODevice::Append);
        process.setStandardErrorFile(dataHome.path() + "/stderr.txt", QIODevice::Append);
        process.start(QString::fromLocal8Bit(qgetenv("WENDO_TEST_BIN")) + "/WendoAgent", QStringList());
    }
};
