#pragma once

#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>
#include <QList>
#include <QObject>
#include <QString>

class QSocketNotifier;

// A stand-in for logind's org.freedesktop.login1.Manager on a bus of the test's own (the agent's system
// bus): Inhibit records what, who, why and mode and hands back the write end of a pipe, as logind hands back
// one of a FIFO; the hold ends when every copy of that end is closed, which the read end kept here sees
// (end of file). The test asks what was held and whether it has been let go.
class FakeLogind : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")

public:
    struct Inhibitor {
        QString sWhat;
        QString sWho;
        QString sWhy;
        QString sMode;
        bool bReleased;
    };

    explicit FakeLogind(QObject* pParent = nullptr);
    ~FakeLogind() override;

    // Connects to the bus at sAddress and takes logind's name there.
    bool start(const QString& sAddress);
    void stop();

    QList<Inhibitor> inhibitors() const { return m_lstInhibitors; }
    // The inhibitors not yet let go, as the event loop has seen them.
    int heldCount() const;
    // The same as the descriptors are at this moment: a holder that ended has closed its copies before
    // anyone can see it gone, so this counts it let go without waiting for the event loop.
    int heldCountNow();
    // Inhibit records, but answers never (a hung logind); the calls it kept are answered at the end.
    void setSilent(bool bSilent) { m_bSilent = bSilent; }
    // Inhibit answers nMs late, as a busy logind does (within the caller's bound).
    void setAnswerDelay(int nMs) { m_nAnswerDelayMs = nMs; }
    // How many Inhibit calls have had their descriptor sent.
    int answeredCount() const { return m_nAnswered; }

public slots:
    QDBusUnixFileDescriptor Inhibit(const QString& sWhat, const QString& sWho, const QString& sWhy,
                                    const QString& sMode);

private:
    void readEnded(int nIndex);

    QString m_sConnection;
    bool m_bSilent = false;
    int m_nAnswerDelayMs = 0;
    int m_nAnswered = 0;
    QList<QDBusMessage> m_lstUnanswered;
    QList<Inhibitor> m_lstInhibitors;
    // Per inhibitor, the pipe's read end and its watch (null once let go).
    QList<int> m_lstReadFds;
    QList<QSocketNotifier*> m_lstWatches;
};
