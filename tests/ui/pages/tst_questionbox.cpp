/*
 * Tests WidgetNotifier's real message boxes: each test arms whenOpen() and then makes the blocking
 * notifier call, so the queued callback runs inside the box's modal loop, reads the box's widgets
 * and answers it by mouse or key. Results are written into locals captured by reference and
 * compared only after the notifier call returns. The data functions give one row per case: answer,
 * tick count, translation, or text to display.
 */
#include "ui/main/WidgetNotifier.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <functional>

// The program's own message boxes, run for real offscreen: the Yes/No question with its check box, the
// Yes and No labels in the agent's translation, and a plain text with a long address or path shown whole
// and selectable.
class TestQuestionBox : public QObject
{
    Q_OBJECT

private slots:
    void checkBoxQuestion_data();
    void checkBoxQuestion();
    void yesNoInAgentsLanguage_data();
    void yesNoInAgentsLanguage();
    void plainTextShownWhole_data();
    void plainTextShownWhole();

private:
    // Runs pAct on the modal box once it is open; fails the test if none opens.
    static void whenOpen(std::function<void(QMessageBox*)> act)
    {
        // The zero-delay timer is queued before the notifier call blocks, so it fires once the
        // box's own event loop runs; qWaitFor then polls until the modal widget is a visible
        // QMessageBox.
        QTimer::singleShot(0, [act] {
            QMessageBox* pBox = nullptr;
            const bool bOpen = QTest::qWaitFor([&] {
                pBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                return pBox && pBox->isVisible();
            });
            // A failure here only returns from this lambda, so act is not called.
            QVERIFY(bOpen);
            act(pBox);
        });
    }
};

void TestQuestionBox::checkBoxQuestion_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("answer"); // "yes", "no", "escape"
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("checked");
    // Each tick toggles the box, which starts unticked: two ticks end unticked (false), and Escape
    // still answers NO while keeping the tick.
    QTest::newRow("yes, ticked") << 1 << "yes" << int(Notifier::YES) << true;
    QTest::newRow("yes, ticked and unticked") << 2 << "yes" << int(Notifier::YES) << false;
    QTest::newRow("yes") << 0 << "yes" << int(Notifier::YES) << false;
    QTest::newRow("no, ticked") << 1 << "no" << int(Notifier::NO) << true;
    QTest::newRow("closed") << 1 << "escape" << int(Notifier::NO) << true;
}

void TestQuestionBox::checkBoxQuestion()
{
    QFETCH(int, ticks);
    QFETCH(QString, answer);
    QFETCH(int, result);
    QFETCH(bool, checked);
    bool bStayedOpen = true;
    QString sYes, sNo, sCheck, sTitle, sText;
    whenOpen([&](QMessageBox* pBox) {
        // The QPointer becomes null if the box is deleted, so the loop can tell whether a tick
        // closed the box.
        QPointer<QMessageBox> pGuard(pBox);
        QCheckBox* pCheck = pBox->findChild<QCheckBox*>();
        QVERIFY(pCheck);
        sCheck = pCheck->text();
        sTitle = pBox->windowTitle();
        sText = pBox->text();
        sYes = pBox->button(QMessageBox::Yes)->text();
        sNo = pBox->button(QMessageBox::No)->text();
        for (int i = 0; i < ticks; ++i) {
            // Clicks 5 pixels from the left, halfway down the check box (y=10 for a 20-pixel-high
            // box).
            QTest::mouseClick(pCheck, Qt::LeftButton, Qt::NoModifier, QPoint(5, pCheck->height() / 2));
            QCoreApplication::processEvents();
            // Stays true only if the box was still alive and visible after every tick.
            bStayedOpen = bStayedOpen && pGuard && pGuard->isVisible();
        }
        if (answer == "yes")
            QTest::mouseClick(pBox->button(QMessageBox::Yes), Qt::LeftButton);
        else if (answer == "no")
            QTest::mouseClick(pBox->button(QMessageBox::No), Qt::LeftButton);
        else
            QTest::keyClick(pBox, Qt::Key_Escape);
    });
    WidgetNotifier notifier;
    // Starting from the opposite of the expected value proves the box wrote the flag rather than
    // leaving it alone.
    bool bChecked = !checked;
    const int nResult = notifier.askWithCheckBox("Device Deregisteration", "Sure?",
                                                 "Remove my backup file if any.", &bChecked);
    QVERIFY(bStayedOpen);
    QCOMPARE(nResult, result);
    QCOMPARE(bChecked, checked);
    QCOMPARE(sTitle, QString("Device Deregisteration"));
    QCOMPARE(sText, QString("Sure?"));
    QCOMPARE(sCheck, QString("Remove my backup file if any."));
    QCOMPARE(sYes, QString("Yes"));
    QCOMPARE(sNo, QString("No"));
}

void TestQuestionBox::yesNoInAgentsLanguage_data()
{
    QTest::addColumn<bool>("question"); // the check-box question, else a plain Yes/No box
    QTest::newRow("Yes/No box") << false;
    QTest::newRow("question with check box") << true;
}

void TestQuestionBox::yesNoInAgentsLanguage()
{
    QFETCH(bool, question);
    QTranslator translator;
    // TEST_QM must load, or the expected German labels cannot appear.
    QVERIFY(translator.load(TEST_QM));
    QCoreApplication::installTranslator(&translator);
    QString sYes, sNo;
    whenOpen([&](QMessageBox* pBox) {
        sYes = pBox->button(QMessageBox::Yes)->text();
        sNo = pBox->button(QMessageBox::No)->text();
        QTest::mouseClick(pBox->button(QMessageBox::No), Qt::LeftButton);
    });
    WidgetNotifier notifier;
    bool bChecked = false;
    const int nResult = question ? notifier.askWithCheckBox("T", "Q", "C", &bChecked)
                                 : notifier.showMessage("T", "Q", Notifier::YES | Notifier::NO);
    // Removed before the comparisons, because a failing QCOMPARE returns early and would leave a
    // pointer to this local translator installed.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(nResult, int(Notifier::NO));
    QCOMPARE(sYes, QString("Ja"));
    QCOMPARE(sNo, QString("Nein"));
}

void TestQuestionBox::plainTextShownWhole_data()
{
    QTest::addColumn<QString>("detail");
    QTest::newRow("address") << "https://www.zeqshare.example/login/agentLauncher";
    // One unbroken word several hundred characters long, with no place where a line can wrap.
    QTest::newRow("address of one long word")
        << "https://www.zeqshare.example/" +
               QString("dXNlcm5hbWU9cmlkZXIlNDBleGFtcGxlLm9yZyZwYXNzd29yZD1z").repeated(6);
    // The name repeated 30 times makes a 150-character folder name inside the path.
    QTest::newRow("path") << "/home/" + QString("rider").repeated(30) +
                                 "/.local/share/WendoAgent/temp/WendoAgent_1.10.12.deb";
}

// Every character of the text lies inside the box (none cut at its edge), the text can be selected with
// the keyboard as with the mouse, and Return still answers the box.
void TestQuestionBox::plainTextShownWhole()
{
    QFETCH(QString, detail);
    const QString sText =
        "The web page could not be opened. Please check that a web browser is installed.\n\n" + detail;
    QString sShown, sSelected;
    bool bFound = false, bInside = false, bNoScroll = false, bLabelHidden = false;
    Qt::TextInteractionFlags flags;
    whenOpen([&](QMessageBox* pBox) {
        QPointer<QMessageBox> pGuard(pBox);
        auto* pText = pBox->findChild<QTextEdit*>("boxText");
        bFound = pText && pText->isVisible();
        if (bFound) {
            sShown = pText->toPlainText();
            flags = pText->textInteractionFlags();
            // The text widget must lie inside the box, and the laid-out document must fit the
            // viewport in both width and height.
            bInside = pBox->rect().contains(pText->geometry()) &&
                      pText->document()->size().width() <= pText->viewport()->width() &&
                      pText->document()->size().height() <= pText->viewport()->height();
            bNoScroll =
                pText->verticalScrollBar()->maximum() == 0 && pText->horizontalScrollBar()->maximum() == 0;
            pText->setFocus();
            QTest::keyClick(pText, Qt::Key_A, Qt::ControlModifier);
            // selectedText() marks paragraph breaks with U+2029, so they are turned back into '\n'
            // to compare with sText.
            sSelected = pText->textCursor().selectedText().replace(QChar::ParagraphSeparator, '\n');
        }
        auto* pLabel = pBox->findChild<QLabel*>("qt_msgbox_label");
        bLabelHidden = !pLabel || !pLabel->isVisible();
        QTest::keyClick(pBox->button(QMessageBox::Ok), Qt::Key_Return);
        QCoreApplication::processEvents();
        // If the box is still open, done(-1) ends its modal loop so showMessage() returns; the
        // final comparison with OK then fails instead of the test hanging.
        if (pGuard && pGuard->isVisible())
            pGuard->done(-1); // the box did not take Return: closed here so the test goes on
    });
    WidgetNotifier notifier;
    // Without a buttons argument the box is expected to answer OK.
    const int nResult = notifier.showMessage("WendoAgent", sText);
    QVERIFY(bFound);
    QCOMPARE(sShown, sText);
    QVERIFY(flags.testFlag(Qt::TextSelectableByMouse) && flags.testFlag(Qt::TextSelectableByKeyboard));
    QVERIFY(bInside);
    QVERIFY(bNoScroll);
    QVERIFY(bLabelHidden);
    QCOMPARE(sSelected, sText);
    QCOMPARE(nResult, int(Notifier::OK));
}

QTEST_MAIN(TestQuestionBox)
#include "tst_questionbox.moc"
