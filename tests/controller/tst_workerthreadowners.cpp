/*
 * Checks at run time, through Qt's meta-object data, that each class that starts a WorkerThread as
 * its owner declares every slot that WorkerThread::ownerSlots lists for the job mode it uses.
 * ownerClass maps a row's owner name to that class's static meta-object, and missingSlots returns
 * the listed signatures the class lacks. One test checks that the lists are in Qt's normalized
 * form, because the lookup compares signature text. Another runs each owner and mode row, and a
 * third shows that the check catches a near-miss slot name.
 */
#include "net/WorkerThread.h"
#include "sync/SyncTransfer.h"
#include "update/DeviceUpdateWorker.h"
#include "update/KorvoUpdateWorker.h"
#include "update/MapFreeUpdateWorker.h"

#include <QMetaObject>
#include <QtTest>

// An owner with the download progress slot misspelt: what the check must catch.
class MisspeltOwner : public QObject
{
    Q_OBJECT

public slots:
    // Both slots exist so that request mode finds nothing missing, while download mode reports
    // only the slot whose name differs.
    void netFinish(bool) {}
    void slotDownloadProgress(qint64, qint64) {}
};

namespace
{

// Every class that makes a WorkerThread with itself as the owner, by name.
const QMetaObject* ownerClass(const QString& sName)
{
    if (sName == "SyncTransfer")
        return &SyncTransfer::staticMetaObject;
    if (sName == "DeviceUpdateWorker")
        return &DeviceUpdateWorker::staticMetaObject;
    if (sName == "KorvoUpdateWorker")
        return &KorvoUpdateWorker::staticMetaObject;
    if (sName == "MapFreeUpdateWorker")
        return &MapFreeUpdateWorker::staticMetaObject;
    if (sName == "MisspeltOwner")
        return &MisspeltOwner::staticMetaObject;
    // An unknown name gives null, which the QVERIFY in ownerHasTheSlots turns into a test failure
    // instead of a null dereference.
    return nullptr;
}

QList<QByteArray> missingSlots(const QMetaObject* pClass, WorkerThread::MODE eMode)
{
    QList<QByteArray> missing;
    for (const QByteArray& slot : WorkerThread::ownerSlots(eMode)) {
        // indexOfSlot matches only the exact normalized signature text, so a listed entry with
        // spaces or const references would always count as missing; signaturesAreNormalized guards
        // against that.
        if (pClass->indexOfSlot(slot.constData()) < 0)
            missing.append(slot);
    }
    return missing;
}

} // namespace

class TestWorkerThreadOwners : public QObject
{
    Q_OBJECT

private slots:
    void signaturesAreNormalized_data();
    void signaturesAreNormalized();
    void ownerHasTheSlots_data();
    void ownerHasTheSlots();
    void misspeltSlotIsFound();
};

void TestWorkerThreadOwners::signaturesAreNormalized_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("request") << int(WorkerThread::MODE_REQUEST);
    QTest::newRow("download") << int(WorkerThread::MODE_DOWNLOAD);
    QTest::newRow("unzip") << int(WorkerThread::MODE_UNZIP);
}

void TestWorkerThreadOwners::signaturesAreNormalized()
{
    QFETCH(int, mode);
    const QList<QByteArray> lstSlots = WorkerThread::ownerSlots(WorkerThread::MODE(mode));
    // An empty list would let every owner pass without checking anything, so each mode must list
    // at least one slot.
    QVERIFY(!lstSlots.isEmpty());
    for (const QByteArray& slot : lstSlots)
        QCOMPARE(QMetaObject::normalizedSignature(slot.constData()), slot);
}

// One row per owner class and job kind it starts.
void TestWorkerThreadOwners::ownerHasTheSlots_data()
{
    QTest::addColumn<QString>("owner");
    QTest::addColumn<int>("mode");
    QTest::newRow("SyncTransfer, check and upload requests")
        << "SyncTransfer" << int(WorkerThread::MODE_REQUEST);
    QTest::newRow("SyncTransfer, ride download") << "SyncTransfer" << int(WorkerThread::MODE_DOWNLOAD);
    QTest::newRow("DeviceUpdateWorker, check") << "DeviceUpdateWorker" << int(WorkerThread::MODE_REQUEST);
    QTest::newRow("DeviceUpdateWorker, packages") << "DeviceUpdateWorker" << int(WorkerThread::MODE_DOWNLOAD);
    QTest::newRow("DeviceUpdateWorker, agent unpack")
        << "DeviceUpdateWorker" << int(WorkerThread::MODE_UNZIP);
    QTest::newRow("KorvoUpdateWorker, checks") << "KorvoUpdateWorker" << int(WorkerThread::MODE_REQUEST);
    QTest::newRow("KorvoUpdateWorker, country file")
        << "KorvoUpdateWorker" << int(WorkerThread::MODE_DOWNLOAD);
    QTest::newRow("MapFreeUpdateWorker, country file")
        << "MapFreeUpdateWorker" << int(WorkerThread::MODE_DOWNLOAD);
}

void TestWorkerThreadOwners::ownerHasTheSlots()
{
    QFETCH(QString, owner);
    QFETCH(int, mode);
    const QMetaObject* pClass = ownerClass(owner);
    QVERIFY(pClass);
    // Comparing with an empty list, rather than checking emptiness, makes a failure print the
    // missing signatures.
    QCOMPARE(missingSlots(pClass, WorkerThread::MODE(mode)), QList<QByteArray>());
}

void TestWorkerThreadOwners::misspeltSlotIsFound()
{
    const QMetaObject* pClass = ownerClass("MisspeltOwner");
    // MisspeltOwner declares slotDownloadProgress(qint64,qint64), so in download mode the lookup
    // of slotDownloadProcess(qint64,qint64) fails and that one signature comes back, while request
    // mode returns none.
    QCOMPARE(missingSlots(pClass, WorkerThread::MODE_REQUEST), QList<QByteArray>());
    QCOMPARE(missingSlots(pClass, WorkerThread::MODE_DOWNLOAD),
             QList<QByteArray>({"slotDownloadProcess(qint64,qint64)"}));
}

QTEST_GUILESS_MAIN(TestWorkerThreadOwners)
#include "tst_workerthreadowners.moc"
