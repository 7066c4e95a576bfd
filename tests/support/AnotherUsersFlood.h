#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

// Another user of this computer ("nobody") floods a port on 127.0.0.1 with connections: a child process
// of the test that becomes that user keeps CONCURRENT connections open at all times, sends each the request
// given as soon as it is connected, and closes it as soon as anything comes back (an answer, a close, a
// reset) or its time is up, then opens the next, as fast as the machine lets it; bounded by a number of
// connections and a time. Root only (only root can become another user). The destructor ends the child.
class AnotherUsersFlood
{
public:
    static constexpr int CONCURRENT = 256;
    static constexpr int CONNECTION_MS = 2000;

    AnotherUsersFlood() = default;
    ~AnotherUsersFlood();
    AnotherUsersFlood(const AnotherUsersFlood&) = delete;
    AnotherUsersFlood& operator=(const AnotherUsersFlood&) = delete;

    // Whether this test can flood as another user; *pWhy says why not.
    static bool isPossible(QString* pWhy);
    // Starts the flood of at most nConnections within nLimitMs; false with *pWhy when it cannot.
    bool start(quint16 nPort, const QByteArray& request, int nConnections, int nLimitMs, QString* pWhy);
    // Handles events until the flood has made nConnections connections (or has ended); false when it
    // ended first or within the guard.
    bool waitForConnections(int nConnections, int nIdleGuardMs);
    bool isRunning();
    // Ends the flood now; the connections it made (with how many got an answer line starting "HTTP/1.1 403"
    // and how many any answer at all) are known then.
    void stop();
    int connections() const { return m_nConnections; }
    int forbidden() const { return m_nForbidden; }
    int answered() const { return m_nAnswered; }

private:
    void readProgress();

    pid_t m_nChild = -1;
    int m_nProgress = -1; // the child writes its counts here now and then
    int m_nConnections = 0;
    int m_nForbidden = 0;
    int m_nAnswered = 0;
};
