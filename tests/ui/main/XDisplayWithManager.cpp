#include "XDisplayWithManager.h"

#include <QDir>
#include <QStandardPaths>
#include <QTest>

XDisplayWithManager::~XDisplayWithManager()
{
    stop();
}

XDisplayWithManager::Outcome XDisplayWithManager::start()
{
    m_xvfb.start("Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1280x1024x24"});
    if (!m_xvfb.waitForStarted(20000))
        return NO_XVFB;
    if (!QTest::qWaitFor([this] { return m_xvfb.canReadLine(); }, 30000))
        return FAILED;
    m_sDisplay = ":" + QString::fromLatin1(m_xvfb.readLine().trimmed());
    m_pScreen.reset(new XTopWindows(m_sDisplay));
    if (!m_pScreen->isOpen())
        return FAILED;
    const QString sOpenbox = QStandardPaths::findExecutable("openbox");
    if (sOpenbox.isEmpty())
        return NO_OPENBOX;
    m_windowManager.setProcessEnvironment(environment());
    m_windowManager.start(sOpenbox, {"--sm-disable"});
    if (!m_windowManager.waitForStarted(30000))
        return FAILED;
    return QTest::qWaitFor([this] { return m_pScreen->hasWindowManager(); }, 30000) ? READY : FAILED;
}

void XDisplayWithManager::stop()
{
    stopProcess(m_windowManager);
    m_pScreen.reset();
    stopProcess(m_xvfb);
}

void XDisplayWithManager::killDisplay()
{
    m_pScreen.reset();
    if (m_xvfb.state() != QProcess::NotRunning) {
        m_xvfb.kill();
        m_xvfb.waitForFinished(30000);
    }
    stopProcess(m_windowManager);
}

void XDisplayWithManager::screenshot(const QString& sName)
{
    const QString sDir = QString::fromLocal8Bit(qgetenv("WENDO_SCREENSHOT_DIR"));
    if (sDir.isEmpty() || !m_pScreen)
        return;
    QDir().mkpath(sDir);
    m_pScreen->saveScreen(sDir + "/" + sName + ".png");
}

QProcessEnvironment XDisplayWithManager::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", m_sDisplay);
    return env;
}

void XDisplayWithManager::stopProcess(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished(30000);
    }
}
