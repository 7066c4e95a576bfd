#pragma once

#include <QList>
#include <QObject>
#include <QString>

// A stand-in for the desktop's org.gnome.SessionManager on a session bus of the test's own: Inhibit records
// the program, window, reason and flags and hands out a cookie (counted from 1); Uninhibit(cookie) lets
// that inhibitor go.
class FakeSessionManager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.SessionManager")

public:
    struct Inhibitor {
        QString sAppId;
        uint nToplevelXid;
        QString sReason;
        uint nFlags;
        uint nCookie;
        bool bReleased;
    };

    explicit FakeSessionManager(QObject* pParent = nullptr);
    ~FakeSessionManager() override;

    bool start(const QString& sAddress);
    void stop();

    QList<Inhibitor> inhibitors() const { return m_lstInhibitors; }
    int heldCount() const;

public slots:
    uint Inhibit(const QString& sAppId, uint nToplevelXid, const QString& sReason, uint nFlags);
    void Uninhibit(uint nCookie);

private:
    QString m_sConnection;
    QList<Inhibitor> m_lstInhibitors;
};
