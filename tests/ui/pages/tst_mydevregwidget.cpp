/*
 * Drives the device page's registration box on shown widgets. Each test sets up a device record
 * and stored values, builds the box inside a fresh parent with makeBox, then either compares what
 * is visible or emits actionFinish results from the manager singleton and checks how the box
 * reacts. init attaches a drive-family record before every test and cleanup detaches it, so a test
 * that attaches its own record replaces that one. The fixture is built once and reset before each
 * test, and its notifier collects the message boxes the page raises. Two tests start an
 * EarlierUnpack on the device path and wait for the page to notice when it starts and when it
 * ends.
 */
#include "core/AgentFolders.h"
#include "core/DeviceWriteRecord.h"
#include "support/EarlierUnpack.h"
#include "support/RegisterInfoParent.h"
#include "support/TestDeviceRecord.h"
#include "support/UiFixture.h"
#include "ui/main/AgentResources.h"
#include "ui/pages/BackupRestoreDailog.h"
#include "ui/pages/MyDevRegWidget.h"
#include "ui/pages/PageLoops.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTextBoundaryFinder>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <memory>

// The registration box of the device page on real widgets: states, the registration button, the backup
// line and the backup dialog.
class TestMyDevRegWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void states_data();
    void states();
    void deviceLine_data();
    void deviceLine();
    void oneClickOneRequest();
    void registeredClickStaysEnabled();
    void failedRegistrationBringsButtonBack();
    void backupSuccessShowsDateAndRestore();
    void backupButtons_data();
    void backupButtons();
    void disabledThenBackupSuccess();
    void languageChangeKeepsState();
    void dialogRunsInsidePageLoop_data();
    void dialogRunsInsidePageLoop();
    void earlierWriteHoldsRestore();
    void earlierWriteNoticeFits_data();
    void earlierWriteNoticeFits();

private:
    // Owns the parent, and the box is created as its child. Destroying pParent therefore deletes
    // the box and every child reached through these pointers, so the pointers are valid only while
    // the Box that found them lives.
    struct Box {
        std::unique_ptr<RegisterInfoParent> pParent;
        MyDevRegWidget* pBox = nullptr;
        QPushButton* pRegister = nullptr;
        QPushButton* pBackup = nullptr;
        QPushButton* pRestore = nullptr;
        QLabel* pBackupLine = nullptr;
        QLabel* pDevice = nullptr;
    };
    static Box makeBox(int nState);
    static QString orange(const QString& sText);
    static bool heldWhole(const QLabel* pLabel, const QString& sText);

    // Created once in initTestCase and reset in init rather than rebuilt, so whatever it collects
    // is cleared before each test.
    std::unique_ptr<UiFixture> m_pFixture;
};

void TestMyDevRegWidget::initTestCase()
{
    m_pFixture.reset(new UiFixture());
    AgentResources::init();
}

void TestMyDevRegWidget::init()
{
    // Every test starts from a drive-family record. Tests that need another family or device name
    // attach their own record over this one.
    m_pFixture->reset();
    TestDeviceRecord::attach(Worker::FAMILY_DRIVE, TestDeviceRecord::record("Zeq Wendo 500"));
}

void TestMyDevRegWidget::cleanup()
{
    // Pairs with the attach in init and with the attaches inside the tests, so the next test never
    // finds this test's record.
    TestDeviceRecord::detach();
}

// Applies the registration state before the parent is sized to 800 x 110 and shown, then finds the
// children by object name. A name that is not found leaves its pointer null. The tests use states
// 0, 1 and 2 for registered, not registered and registered elsewhere, as the rows of states_data
// name them.
TestMyDevRegWidget::Box TestMyDevRegWidget::makeBox(int nState)
{
    Box box;
    box.pParent.reset(new RegisterInfoParent());
    box.pBox = new MyDevRegWidget(box.pParent.get());
    box.pBox->refreshDevInfo(nState);
    // The geometry checks in states depend on this exact size, because the box is expected to fill
    // all of it.
    box.pParent->resize(800, 110);
    box.pParent->show();
    box.pRegister = box.pBox->findChild<QPushButton*>("btn_registerinfo");
    box.pBackup = box.pBox->findChild<QPushButton*>("btn_backup");
    box.pRestore = box.pBox->findChild<QPushButton*>("btn_restore");
    box.pBackupLine = box.pBox->findChild<QLabel*>("label_backup");
    box.pDevice = box.pBox->findChild<QLabel*>("label_devinfo");
    return box;
}

// The text as the label lays it out, judged without the page's own fit: wrapped at the label's width in its
// font, every row lies within the label's room, and the label itself asks no more height than it has.
bool TestMyDevRegWidget::heldWhole(const QLabel* pLabel, const QString& sText)
{
    const QRect room = pLabel->contentsRect();
    // The text is measured inside a rectangle 100 times as tall as the room, so the query never
    // clips the height and the real need shows. For example, a 41-pixel label is measured inside
    // 4100 pixels.
    const QRect used =
        QFontMetrics(pLabel->font())
            .boundingRect(QRect(0, 0, room.width(), 100 * room.height()), Qt::TextWordWrap, sText);
    // Logging the sizes and point size shows by how much a failing fit misses.
    qInfo("%d pt: %d x %d of %d x %d; the label asks %d of %d", pLabel->font().pointSize(), used.width(),
          used.height(), room.width(), room.height(), pLabel->heightForWidth(pLabel->width()),
          pLabel->height());
    // Both kinds of check are needed. The font metrics measure sText as given, while
    // heightForWidth measures the label's own content, which may be the marked-up form.
    return used.width() <= room.width() && used.height() <= room.height() &&
           pLabel->heightForWidth(pLabel->width()) <= pLabel->height();
}

QString TestMyDevRegWidget::orange(const QString& sText)
{
    // Wraps text the way the page marks its notices, so the label's whole rich text can be
    // compared. The text is inserted as given, so a caller whose text may hold markup escapes it
    // first.
    return QString("<a style=\"color:#e76d25;text-decoration:none\">%1</a>").arg(sText);
}

void TestMyDevRegWidget::states_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("backupTime");
    QTest::addColumn<QString>("registerText"); // empty: hidden
    QTest::addColumn<QString>("backupLine");   // empty: hidden
    QTest::addColumn<bool>("backup");
    QTest::addColumn<bool>("restore");
    // The expected width of the backup line is 370 in the registered state and 700 in the other
    // two, whatever the family.
    QTest::addColumn<int>("lineWidth");

    const QString sNotice =
        orange("This device has not been registered. Please register your device to get your "
               "History and Tracks synchronised with ZeqShare.");
    const QString sOther = orange("The connected device is not linked to the current account, but you can "
                                  "still use the update function.");
    // Columns in order: family (the rows call 2 a drive and 1 a serial device), state, stored
    // backup date, register button text, backup line text, backup visibility, restore visibility
    // and line width. A registered serial device shows no backup line or buttons, even when a date
    // is stored.
    QTest::newRow("registered serial") << 1 << 0 << "2026/12/01"
                                       << "Register info" << QString() << false << false << 370;
    QTest::newRow("registered drive, never backed up") << 2 << 0 << QString() << "Register info"
                                                       << "Back up your Wendo data" << true << false << 370;
    QTest::newRow("registered drive, backed up") << 2 << 0 << "2026/12/01"
                                                 << "Register info"
                                                 << "Last backup: 2026/12/01" << true << true << 370;
    // When the device is not registered, the stored date is ignored and the orange notice replaces
    // the backup line.
    QTest::newRow("not registered drive") << 2 << 1 << "2026/12/01"
                                          << "Register" << sNotice << false << false << 700;
    QTest::newRow("not registered serial")
        << 1 << 1 << QString() << "Register" << sNotice << false << false << 700;
    // When the device is registered elsewhere, the register button is hidden and only the notice
    // is shown.
    QTest::newRow("registered elsewhere")
        << 2 << 2 << "2026/12/01" << QString() << sOther << false << false << 700;
}

void TestMyDevRegWidget::states()
{
    QFETCH(int, family);
    QFETCH(int, state);
    QFETCH(QString, backupTime);
    QFETCH(QString, registerText);
    QFETCH(QString, backupLine);
    QFETCH(bool, backup);
    QFETCH(bool, restore);
    QFETCH(int, lineWidth);

    // Replaces the record attached in init so that the row's family takes effect.
    TestDeviceRecord::attach(family, TestDeviceRecord::record("Zeq Wendo 500"));
    // An empty backupTime leaves the value unset, which is what gives the never-backed-up text.
    if (!backupTime.isEmpty())
        UiFixture::setValue("0123456789ABCDEF", "backuptime", backupTime);
    Box box = makeBox(state);

    QCOMPARE(box.pDevice->text(), QString("Wendo 500 is connected"));
    QCOMPARE(box.pRegister->isVisible(), !registerText.isEmpty());
    if (!registerText.isEmpty()) {
        QCOMPARE(box.pRegister->text(), registerText);
        QVERIFY(box.pRegister->isEnabled());
    }
    QCOMPARE(box.pBackupLine->isVisible(), !backupLine.isEmpty());
    if (!backupLine.isEmpty())
        QCOMPARE(box.pBackupLine->text(), backupLine);
    QCOMPARE(box.pBackup->isVisible(), backup);
    QCOMPARE(box.pRestore->isVisible(), restore);
    // The line's position never changes; only its width follows the state.
    QCOMPARE(box.pBackupLine->geometry(), QRect(25, 66, lineWidth, 41));
    QCOMPARE(box.pBox->size(), QSize(800, 110));
}

void TestMyDevRegWidget::deviceLine_data()
{
    QTest::addColumn<QString>("hwName");
    QTest::addColumn<QString>("line");

    // Markup in a device's name is shown as it stands.
    QTest::newRow("markup") << "Zeq \"5&0\" <b>"
                            << "\"5&0\" <b> is connected";
    QTest::newRow("second brand") << "Quorvane Wendo 500"
                                  << "Wendo 500 is connected";
    // A brand word only loses its place when a blank follows it. When it is joined to the model
    // name, it stays.
    QTest::newRow("brand word without blank") << "ZeqWendo"
                                              << "ZeqWendo is connected";
    // A brand word followed by a blank is dropped even from the middle of the name.
    QTest::newRow("inside") << "Wendo Zeq 5"
                            << "Wendo 5 is connected";
    QTest::newRow("no prefix") << "Wendo 100"
                               << "Wendo 100 is connected";
}

void TestMyDevRegWidget::deviceLine()
{
    QFETCH(QString, hwName);
    QFETCH(QString, line);

    TestDeviceRecord::attach(Worker::FAMILY_DRIVE, TestDeviceRecord::record(hwName));
    Box box = makeBox(1);
    QCOMPARE(box.pDevice->text(), line);
    // Plain text format is what keeps the tags of the markup row visible instead of rendered.
    QCOMPARE(box.pDevice->textFormat(), Qt::PlainText);
}

void TestMyDevRegWidget::oneClickOneRequest()
{
    Box box = makeBox(1);
    // In the not-registered state the first click asks the parent once and disables the button. A
    // click on a disabled button is not delivered, so the count stays at 1.
    QTest::mouseClick(box.pRegister, Qt::LeftButton);
    QCOMPARE(box.pParent->m_nRegisterInfo, 1);
    QVERIFY(!box.pRegister->isEnabled());
    QTest::mouseClick(box.pRegister, Qt::LeftButton);
    QCOMPARE(box.pParent->m_nRegisterInfo, 1);
}

void TestMyDevRegWidget::registeredClickStaysEnabled()
{
    // In the registered state every click opens the register info and the button is never
    // disabled, so two clicks count two.
    Box box = makeBox(0);
    QTest::mouseClick(box.pRegister, Qt::LeftButton);
    QTest::mouseClick(box.pRegister, Qt::LeftButton);
    QCOMPARE(box.pParent->m_nRegisterInfo, 2);
    QVERIFY(box.pRegister->isEnabled());
}

// A registration whose answer could not be read leaves the box in place: the user may try again.
void TestMyDevRegWidget::failedRegistrationBringsButtonBack()
{
    Box box = makeBox(1);
    QTest::mouseClick(box.pRegister, Qt::LeftButton);
    QVERIFY(!box.pRegister->isEnabled());
    // A deregistration error is not the answer to this request and leaves the button disabled.
    // Only DEVICE_REGERROR brings it back.
    emit ZeqAgentCtrlMgr::getInstance()->actionFinish(DEVICE_DEREGERROR, "true");
    QVERIFY(!box.pRegister->isEnabled());
    emit ZeqAgentCtrlMgr::getInstance()->actionFinish(DEVICE_REGERROR, QString());
    QVERIFY(box.pRegister->isEnabled());
    QTest::mouseClick(box.pRegister, Qt::LeftButton);
    // The count goes on from the first request, which shows that the parent was asked again.
    QCOMPARE(box.pParent->m_nRegisterInfo, 2);
    QVERIFY(!box.pRegister->isEnabled());
}

void TestMyDevRegWidget::backupSuccessShowsDateAndRestore()
{
    Box box = makeBox(0);
    QCOMPARE(box.pBackupLine->text(), QString("Back up your Wendo data"));
    QVERIFY(!box.pRestore->isVisible());
    // The new date is stored before the success is announced, because the box rereads it when it
    // hears BACKUP_SUCCESS.
    UiFixture::setValue("0123456789ABCDEF", "backuptime", "2026/12/10");
    emit ZeqAgentCtrlMgr::getInstance()->actionFinish(BACKUP_SUCCESS, QString());
    QCOMPARE(box.pBackupLine->text(), QString("Last backup: 2026/12/10"));
    QVERIFY(box.pRestore->isVisible());
    QVERIFY(box.pBackup->isVisible());
}

void TestMyDevRegWidget::backupButtons_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("59 enables") << int(BACKUP_BUTTONSENABLE) << true;
    QTest::newRow("60 disables") << int(BACKUP_BUTTONSDISABLE) << false;
}

void TestMyDevRegWidget::backupButtons()
{
    QFETCH(int, status);
    QFETCH(bool, enabled);

    UiFixture::setValue("0123456789ABCDEF", "backuptime", "2026/12/01");
    Box box = makeBox(0);
    // Each row starts both buttons in the opposite state, so only the status can produce the
    // expected one.
    box.pBackup->setEnabled(!enabled);
    box.pRestore->setEnabled(!enabled);
    emit ZeqAgentCtrlMgr::getInstance()->actionFinish(ACTION_STATUS(status), QString());
    QCOMPARE(box.pBackup->isEnabled(), enabled);
    QCOMPARE(box.pRestore->isEnabled(), enabled);
    // The backup statuses never touch the register button.
    QVERIFY(box.pRegister->isEnabled());
}

void TestMyDevRegWidget::disabledThenBackupSuccess()
{
    Box box = makeBox(0);
    // A disable that comes before the success stays in force. The success shows the restore button
    // and the new date, but both buttons stay disabled.
    emit ZeqAgentCtrlMgr::getInstance()->actionFinish(BACKUP_BUTTONSDISABLE, QString());
    UiFixture::setValue("0123456789ABCDEF", "backuptime", "2026/12/10");
    emit ZeqAgentCtrlMgr::getInstance()->actionFinish(BACKUP_SUCCESS, QString());
    QVERIFY(box.pRestore->isVisible());
    QVERIFY(!box.pRestore->isEnabled());
    QVERIFY(!box.pBackup->isEnabled());
    QCOMPARE(box.pBackupLine->text(), QString("Last backup: 2026/12/10"));
}

void TestMyDevRegWidget::languageChangeKeepsState()
{
    Box box = makeBox(1);
    // Sending LanguageChange straight to the box makes it retranslate. The texts of state 1 must
    // come back rather than the defaults.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(box.pBox, &change);
    QCOMPARE(box.pRegister->text(), QString("Register"));
    // Only the start of the orange notice markup is checked, since the notice is the line's text
    // in state 1.
    QVERIFY(box.pBackupLine->text().startsWith("<a style="));
    QCOMPARE(box.pDevice->text(), QString("Wendo 500 is connected"));
}

void TestMyDevRegWidget::dialogRunsInsidePageLoop_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("backup") << "btn_backup";
    QTest::newRow("restore") << "btn_restore";
}

// The device page goes away (a device change) while the dialog is open: the box outlives the dialog's
// loop and its click handler, and is deleted afterwards.
void TestMyDevRegWidget::dialogRunsInsidePageLoop()
{
    QFETCH(QString, button);

    UiFixture::setValue("0123456789ABCDEF", "backuptime", "2026/12/01");
    Box box = makeBox(0);
    // The QPointer turns null when the box is deleted, which is how the end of the test sees the
    // deletion.
    QPointer<MyDevRegWidget> pBox = box.pBox;
    // PageLoops::retire takes over the page inside the timer, so the Box must no longer own it.
    QWidget* pPage = box.pParent.release();
    bool bSawDialog = false;
    bool bInLoop = false;
    // mouseClick does not return until the modal dialog closes, so this zero-time timer fires
    // inside the dialog's loop. There it retires the page and flushes deferred deletions while the
    // dialog still runs, then rejects the dialog so that the click returns.
    QTimer::singleShot(0, [&] {
        QDialog* pDialog = qobject_cast<BackupRestoreDailog*>(QApplication::activeModalWidget());
        bSawDialog = pDialog != nullptr;
        bInLoop = PageLoops::isRunning();
        PageLoops::retire(pPage);
        // Flushing DeferredDelete here gives an early deletion its chance; the box must still
        // exist afterwards.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (pDialog)
            pDialog->reject();
    });
    QTest::mouseClick(pBox->findChild<QPushButton*>(button), Qt::LeftButton);
    QVERIFY(bSawDialog);
    QVERIFY(bInLoop);
    // After the click the box is alive and marked retired. QTRY_VERIFY then runs the event loop
    // until its deferred deletion has happened.
    QVERIFY(pBox);
    QVERIFY(PageLoops::isRetired(pBox));
    QTRY_VERIFY(!pBox);
}

// The slot bodies below this line are still members of the class declared above; moc needs only
// the declarations.
QTEST_MAIN(TestMyDevRegWidget)
#include "tst_mydevregwidget.moc"

// An install's unpack that an earlier run left running still writes to the device: the page says so, a
// restore asked for meanwhile is refused with a box that says why and opens no dialog, and once the write
// has ended the page is as before.
void TestMyDevRegWidget::earlierWriteHoldsRestore()
{
    UiFixture::setValue("0123456789ABCDEF", "backuptime", "2026/12/01");
    ZeqAgentCtrlMgr* pCtrl = ZeqAgentCtrlMgr::getInstance();
    Box box = makeBox(0);
    // The agent's own temp folder has to exist before the earlier unpack is started.
    QVERIFY(AgentFolders::makeOwnDir(AgentFolders::tempDir()));
    EarlierUnpack earlier;
    QVERIFY(earlier.start("/media/ZEQ_SYSTEM/"));
    // The manager looks for the write only when asked. QTRY_COMPARE then waits for the page to
    // show the notice.
    pCtrl->lookForEarlierDeviceWrite();
    const QString sLine =
        "WendoAgent is still finishing an earlier update on your Zeq Wendo 500. Updates and "
        "restores are possible again once it has finished.";
    QTRY_COMPARE(box.pBackupLine->text(), orange(sLine));
    // Read whole: the line's two rows hold it, in a smaller font.
    QVERIFY(heldWhole(box.pBackupLine, sLine));
    // The page shrinks the font below its usual 12 points so that two rows hold the notice. After
    // the write ends, the font returns to 12.
    QVERIFY(box.pBackupLine->font().pointSize() < 12);

    // A restore asked for during the write yields exactly one notice box, no dialog and no running
    // backup.
    QTest::mouseClick(box.pRestore, Qt::LeftButton);
    QCOMPARE(m_pFixture->m_notifier.m_notices.size(), 1);
    QCOMPARE(m_pFixture->m_notifier.m_notices.first().sTitle, QString("Device restore"));
    QCOMPARE(
        m_pFixture->m_notifier.m_notices.first().sText,
        QString("WendoAgent is still finishing an earlier update on your Zeq Wendo 500. Please wait until "
                "it has finished, then try again."));
    QVERIFY(!pCtrl->isBackupRunning());
    // No top-level widget, shown or hidden, may be the backup dialog.
    for (QWidget* pWidget : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<BackupRestoreDailog*>(pWidget));

    QVERIFY(earlier.end());
    // The manager gets up to 30 seconds to see the write end. After that the stored date and the
    // 12-point font come back, and the write record file is gone.
    QTRY_VERIFY_WITH_TIMEOUT(!pCtrl->isEarlierDeviceWriteRunning(), 30000);
    QCOMPARE(box.pBackupLine->text(), QString("Last backup: 2026/12/01"));
    QCOMPARE(box.pBackupLine->font().pointSize(), 12);
    QVERIFY(!QFile::exists(DeviceWriteRecord::path()));
}

namespace
{
// The source text looked up in context QObject. The page's notice is compared against its
// translation, so this must be exactly the source the page translates, %1 included.
const char* const EARLIER_WRITE_LINE =
    "WendoAgent is still finishing an earlier update on your %1. Updates and "
    "restores are possible again once it has finished.";

// A language whose compounds are longer than the line is wide at the page's own size, as translations to
// come may have: the widest word of every built one fills less than half the line.
class LongWordsTranslator : public QTranslator
{
public:
    // Reports itself as not empty, since it loads no file and answers from code.
    bool isEmpty() const override { return false; }
    QString translate(const char* szContext, const char* szSource, const char* = nullptr,
                      int = -1) const override
    {
        // Answers only this one notice. Every other lookup gets a null string, so all other texts
        // stay in the source language.
        if (qstrcmp(szContext, "QObject") != 0 || qstrcmp(szSource, EARLIER_WRITE_LINE) != 0)
            return QString();
        // A single unbroken compound followed by the device placeholder. Its length alone is what
        // makes the word wider than the line.
        return QString::fromUtf8(
            "Ger\xc3\xa4tesoftwareaktualisierungswiederherstellungsvorg\xc3\xa4nge laufen auf %1.");
    }
};

// The widest piece of sText that cannot wrap (a word; a single character in a script written without
// spaces) in font, in pixels.
int widestWord(const QFont& font, const QString& sText)
{
    // Walks the line-break opportunities and measures each piece between two of them, with
    // surrounding blanks trimmed. The loop ends when the finder returns -1, which is never greater
    // than the last start. For example, "ab cd" is measured as "ab" and "cd". An empty text gives
    // 0.
    int nWidest = 0;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, sText);
    for (int nStart = 0, nEnd = breaks.toNextBoundary(); nEnd > nStart;
         nStart = nEnd, nEnd = breaks.toNextBoundary())
        nWidest =
            qMax(nWidest, QFontMetrics(font).horizontalAdvance(sText.mid(nStart, nEnd - nStart).trimmed()));
    return nWidest;
}

// Of the built translations, the one whose line holds the widest word in font.
QString builtWithWidestWord(const QFont& font)
{
    // The folder is WENDO_TEST_BIN followed by /lang. When no file matches or none loads, the
    // result is an empty string.
    const QDir lang(QString::fromLocal8Bit(qgetenv("WENDO_TEST_BIN")) + "/lang");
    QString sWidest;
    int nWidest = -1;
    // Files are visited in name order, and a later file wins only with a strictly wider word, so a
    // tie goes to the first by name. Files that fail to load are skipped.
    for (const QString& sFile : lang.entryList({"WendoAgent_*.qm"}, QDir::Files, QDir::Name)) {
        QTranslator translator;
        if (!translator.load(lang.filePath(sFile)))
            continue;
        // A file without the line translates it to an empty string, which measures 0. Such a file
        // is picked only when no file that has the line shows any width.
        const int nWidth = widestWord(font, translator.translate("QObject", EARLIER_WRITE_LINE));
        if (nWidth > nWidest) {
            nWidest = nWidth;
            sWidest = lang.filePath(sFile);
        }
    }
    return sWidest;
}
} // namespace

void TestMyDevRegWidget::earlierWriteNoticeFits_data()
{
    QTest::addColumn<bool>("built"); // the built language with the widest word, or one wider than the line
    QTest::newRow("the built language with the widest word") << true;
    QTest::newRow("a word wider than the line") << false;
}

// The earlier write's notice on the narrow line of a registered device, in the language whose words are
// widest: a fit that looks at the height alone would leave such a word cut off at the line's end.
void TestMyDevRegWidget::earlierWriteNoticeFits()
{
    QFETCH(bool, built);
    UiFixture::setValue("0123456789ABCDEF", "backuptime", "2026/12/01");
    // The font is copied from a throwaway box built before any translator is installed. The
    // temporary Box dies at the end of the statement and takes its parent with it.
    const QFont lineFont = makeBox(0).pBackupLine->font();
    QTranslator fromBuild;
    LongWordsTranslator longWords;
    // The long-words translator is the default; a built file replaces it when the row asks for
    // one.
    QTranslator* pTranslator = &longWords;
    if (built) {
        const QString sFile = builtWithWidestWord(lineFont);
        // Fails when no file was found or when the chosen file does not load a second time.
        QVERIFY2(!sFile.isEmpty() && fromBuild.load(sFile), "no built translation");
        qInfo("%s", qPrintable(sFile.section('/', -1)));
        pTranslator = &fromBuild;
    }
    QVERIFY(QCoreApplication::installTranslator(pTranslator));
    // The scope guard removes the translator on every exit, failed checks included, so later tests
    // see the source texts.
    const auto uninstall = qScopeGuard([pTranslator] { QCoreApplication::removeTranslator(pTranslator); });
    const QString sLine = QCoreApplication::translate("QObject", EARLIER_WRITE_LINE).arg("Zeq Wendo 500");
    // A result equal to the source would mean the translator never answered, and the row would
    // check nothing new.
    QVERIFY(sLine != QString(EARLIER_WRITE_LINE).arg("Zeq Wendo 500"));

    ZeqAgentCtrlMgr* pCtrl = ZeqAgentCtrlMgr::getInstance();
    Box box = makeBox(0);
    QVERIFY(AgentFolders::makeOwnDir(AgentFolders::tempDir()));
    EarlierUnpack earlier;
    QVERIFY(earlier.start("/media/ZEQ_SYSTEM/"));
    pCtrl->lookForEarlierDeviceWrite();
    // The page escapes the translated text before wrapping it, so the expected text is escaped
    // too.
    QTRY_COMPARE(box.pBackupLine->text(), orange(sLine.toHtmlEscaped()));
    if (!built) // the word alone is wider than the line at the line's own size
        QVERIFY(widestWord(lineFont, sLine) > box.pBackupLine->contentsRect().width());
    // heldWhole measures the plain sLine for width as well as height, which catches a word cut off
    // at the line's end.
    QVERIFY(heldWhole(box.pBackupLine, sLine));

    // The unpack is ended and the manager is awaited, so the write does not outlive the row.
    QVERIFY(earlier.end());
    QTRY_VERIFY_WITH_TIMEOUT(!pCtrl->isEarlierDeviceWriteRunning(), 30000);
}
