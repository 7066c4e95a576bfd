/*
 * Checks the Escaping helpers for XML, JSON and URLs, and WorkFile's rows. A row is written as one
 * line with fields joined by ';', and a ';' or '%' inside a field is percent-escaped. appendRow
 * and takeFirstRow use a file as a queue. Text is written as UTF-8 under any locale, and readRows
 * refuses a FIFO, a link to one or a folder without waiting on it.
 */
#include "core/Escaping.h"
#include "core/WorkFile.h"
#include "support/HangGuard.h"
#include "support/TestFolders.h"

#include <QtTest>

#include <sys/stat.h>

class TestWorkFile : public QObject
{
    Q_OBJECT

private slots:
    void escapers_data();
    void escapers();
    void fillIsOnePass();
    void rowsRoundTrip();
    void takeFirstRow();
    void utf8WhateverTheLocale();
    void onlyAFileOfOursIsRead_data();
    void onlyAFileOfOursIsRead();
};

void TestWorkFile::escapers_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("json");
    QTest::newRow("plain") << "abc@d.e"
                           << "abc@d.e"
                           << "abc@d.e";
    QTest::newRow("markup") << "a&b<c\"d'"
                            << "a&amp;b&lt;c\"d'"
                            << "a&b<c\\\"d'";
    QTest::newRow("backslash") << "a\\b"
                               << "a\\b"
                               << "a\\\\b";
    QTest::newRow("control") << QString("a\nb\x01") << QString("a\nb\x01") << "a\\nb\\u0001";
}

void TestWorkFile::escapers()
{
    QFETCH(QString, value);
    QFETCH(QString, xml);
    QFETCH(QString, json);
    QCOMPARE(Escaping::xml(value), xml);
    QCOMPARE(Escaping::jsonString(value), json);
    // Unlike xml, xmlAttribute escapes both quote marks as well.
    QCOMPARE(Escaping::xmlAttribute("a\"b'c&"), QString("a&quot;b&apos;c&amp;"));
}

void TestWorkFile::fillIsOnePass()
{
    // Filling takes a single pass: the "%2" put in for %1 is not filled again, and only the values
    // are escaped.
    QCOMPARE(Escaping::fillXml("<a>%1</a><b>%2</b>", {"%2", "x&y"}), QString("<a>%2</a><b>x&amp;y</b>"));
    QCOMPARE(Escaping::fillXml("%1%3", {"a"}), QString("a%3"));
    // With one value, "%10" is taken as %1 followed by a literal 0, which gives "a0".
    QCOMPARE(Escaping::fillXml("%10", {"a"}), QString("a0"));
    QCOMPARE(Escaping::url("a+b&c=d é"), QString("a%2Bb%26c%3Dd%20%C3%A9"));
}

void TestWorkFile::rowsRoundTrip()
{
    TestFolders folders;
    const QString sPath = folders.tempDir() + "/Sync.script";
    // The rows hold an empty field, a ';' and a '%' inside fields, and line breaks, and all of
    // them must come back unchanged.
    const QList<WorkFile::Row> rows = {{"upload", "", "a;b", "100%"}, {"download", "line\nbreak\r", "x"}};
    QVERIFY(WorkFile::writeRows(sPath, rows));
    QList<WorkFile::Row> back;
    QVERIFY(WorkFile::readRows(sPath, &back));
    QCOMPARE(back, rows);
    // ';' becomes %3B and '%' becomes %25, so splitting a line on ';' stays unambiguous.
    QVERIFY(TestFolders::readFile(sPath).startsWith("upload;;a%3Bb;100%25\n"));
    QVERIFY(!WorkFile::readRows(folders.tempDir() + "/missing.script", &back));
}

void TestWorkFile::takeFirstRow()
{
    TestFolders folders;
    const QString sPath = folders.tempDir() + "/Update.script";
    // Rows are appended to a file that does not exist yet, and takeFirstRow hands them back in the
    // same order. It returns false once none are left.
    QVERIFY(WorkFile::appendRow(sPath, {"a", "1"}));
    QVERIFY(WorkFile::appendRow(sPath, {"b", "2"}));
    WorkFile::Row first;
    QVERIFY(WorkFile::takeFirstRow(sPath, &first));
    QCOMPARE(first, WorkFile::Row({"a", "1"}));
    QVERIFY(WorkFile::takeFirstRow(sPath, &first));
    QCOMPARE(first, WorkFile::Row({"b", "2"}));
    QVERIFY(!WorkFile::takeFirstRow(sPath, &first));
}

void TestWorkFile::utf8WhateverTheLocale()
{
    TestFolders folders; // the tests run under LC_ALL=C
    const QString sPath = folders.tempDir() + "/map.script";
    QVERIFY(WorkFile::writeRows(sPath, {{QString::fromUtf8("Österreich"), QString::fromUtf8("日本")}}));
    // The expected bytes are the UTF-8 form of both fields, written even though the locale is C.
    QCOMPARE(TestFolders::readFile(sPath), QByteArray("\xc3\x96sterreich;\xe6\x97\xa5\xe6\x9c\xac\n"));
}

void TestWorkFile::onlyAFileOfOursIsRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a FIFO") << QString("fifo");
    QTest::newRow("a link to a FIFO") << QString("link to fifo");
    QTest::newRow("a folder") << QString("folder");
}

// Something else than a file under a work list's name is refused at once: never waited on.
void TestWorkFile::onlyAFileOfOursIsRead()
{
    QFETCH(QString, kind);
    TestFolders folders;
    const QString sPath = folders.tempDir() + "/syncwork.txt";
    // For a link, the FIFO lives elsewhere and only the link stands under the list's name.
    const QString sFifo = kind == "fifo" ? sPath : folders.programPath("fifo");
    if (kind.endsWith("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(sFifo).constData(), 0600), 0);
    if (kind == "link to fifo")
        QVERIFY(QFile::link(sFifo, sPath));
    if (kind == "folder")
        QVERIFY(QDir().mkpath(sPath));
    // Left behind when it hangs: it may only use what lives as long as the process.
    auto* pRead = new bool(true);
    // Captured by value, because the read may outlive this test's locals.
    const QString sCopy = sPath;
    QVERIFY(HangGuard::finishes([pRead, sCopy] {
        QList<WorkFile::Row> rows;
        *pRead = WorkFile::readRows(sCopy, &rows);
    }));
    // All three kinds are refused with false.
    QVERIFY(!*pRead);
    delete pRead;
}

QTEST_GUILESS_MAIN(TestWorkFile)
#include "tst_workfile.moc"
