#include "WidgetNotifier.h"

#include "Balloons.h"
#include "BoxText.h"
#include "core/DebugLog.h"
#include "ui/pages/MessageBoxTitleRoom.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTextDocumentFragment>

namespace
{
const struct {
    Notifier::Button notice;
    QMessageBox::StandardButton box;
} BUTTONS[] = {{Notifier::OK, QMessageBox::Ok},
               {Notifier::CANCEL, QMessageBox::Cancel},
               {Notifier::YES, QMessageBox::Yes},
               {Notifier::NO, QMessageBox::No}};

// A notice shows no markup: a box's link text is told as the words it shows.
QString plainText(const QString& sRichText)
{
    return QTextDocumentFragment::fromHtml(sRichText).toPlainText();
}

// Qt's own labels ("&Yes") are not in the agent's translations; the agent's are.
void labelYesNo(QMessageBox* pBox)
{
    if (QAbstractButton* pYes = pBox->button(QMessageBox::Yes))
        pYes->setText(QCoreApplication::translate("QObject", "Yes"));
    if (QAbstractButton* pNo = pBox->button(QMessageBox::No))
        pNo->setText(QCoreApplication::translate("QObject", "No"));
}
} // namespace

int WidgetNotifier::showMessage(const QString& sTitle, const QString& sText, int nButtons, Format format)
{
    // What the rider was told stands in the log beside its cause.
    writeLog(1, "[WidgetNotifier][showMessage] %s: %s", qUtf8Printable(sTitle), qUtf8Printable(sText));
    if (m_bEnding)
        return answerWithoutBox(sTitle, sText, nButtons, format);
    QMessageBox box;
    box.setIcon(QMessageBox::NoIcon);
    box.setWindowTitle(sTitle);
    box.setTextFormat(format == RICH_TEXT ? Qt::RichText : Qt::PlainText);
    box.setText(sText);
    // A plain text (an address, a path, an error code) can be selected and copied, and is shown whole
    // (BoxText); rich text keeps its links.
    if (format == PLAIN_TEXT)
        box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.setAttribute(Qt::WA_QuitOnClose, false);
    QMessageBox::StandardButtons buttons;
    for (const auto& button : BUTTONS) {
        if (nButtons & button.notice)
            buttons |= button.box;
    }
    box.setStandardButtons(buttons ? buttons : QMessageBox::StandardButtons(QMessageBox::Ok));
    labelYesNo(&box);
    MessageBoxTitleRoom::apply(&box);
    if (format == PLAIN_TEXT)
        BoxText::replaceLabel(&box);
    const bool bTells = safeAnswer(nButtons) == OK;
    const int nChosen = runBox(&box, {&box, sTitle, format == RICH_TEXT ? plainText(sText) : sText, bTells});
    for (const auto& button : BUTTONS) {
        if (nChosen == button.box)
            return button.notice;
    }
    // Closed without a button (the window's close box, the exit of the program, an end signal): the safe
    // answer.
    return safeAnswer(nButtons);
}

int WidgetNotifier::askWithCheckBox(const QString& sTitle, const QString& sText, const QString& sCheckText,
                                    bool* pChecked)
{
    if (m_bEnding) {
        writeLog(1, "[WidgetNotifier][askWithCheckBox] the agent ends: %s: %s is answered No unasked",
                 qUtf8Printable(sTitle), qUtf8Printable(sText));
        if (pChecked)
            *pChecked = false;
        return NO;
    }
    QMessageBox box;
    box.setIcon(QMessageBox::NoIcon);
    box.setWindowTitle(sTitle);
    box.setTextFormat(Qt::PlainText);
    box.setText(sText);
    box.setAttribute(Qt::WA_QuitOnClose, false);
    box.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    // In the action role and with its signals blocked, ticking the box never answers the question.
    auto* pCheck = new QCheckBox(sCheckText, &box);
    pCheck->blockSignals(true);
    box.addButton(pCheck, QMessageBox::ActionRole);
    box.addButton(QMessageBox::Yes);
    box.addButton(QMessageBox::No);
    labelYesNo(&box);
    MessageBoxTitleRoom::apply(&box);
    const int nChosen = runBox(&box, {&box, sTitle, sText, false});
    if (pChecked)
        *pChecked = pCheck->isChecked();
    return nChosen == QMessageBox::Yes ? YES : NO;
}

void WidgetNotifier::showBalloon(const QString& sTitle, const QString& sText)
{
    if (m_bEnding) {
        tellInNotice(sTitle, sText);
        return;
    }
    if (!m_pBalloons) {
        writeLog(1, "[WidgetNotifier][showBalloon] no window yet: %s", qUtf8Printable(sText));
        return;
    }
    m_pBalloons->show(sTitle, sText);
}

void WidgetNotifier::setBalloons(Balloons* pBalloons)
{
    m_pBalloons = pBalloons;
}

int WidgetNotifier::runBox(QMessageBox* pBox, const OpenBox& open)
{
    m_lstOpen.append(open);
    const int nChosen = pBox->exec();
    for (int n = m_lstOpen.size() - 1; n >= 0; --n) {
        if (m_lstOpen.at(n).pBox == pBox)
            m_lstOpen.removeAt(n);
    }
    return nChosen;
}

// At a logout or a closed terminal nobody answers: a box open now would hold the agent until the session's
// stop kills it, and a job's result in it would be lost with it.
void WidgetNotifier::endWithoutBoxes()
{
    if (m_bEnding)
        return;
    m_bEnding = true;
    writeLog(1, "[WidgetNotifier][endWithoutBoxes] the agent ends: no box waits; open now: %d",
             m_lstOpen.size());
    // Each box's loop ends once control gets back to it; its caller goes on with the safe answer.
    const QList<OpenBox> lstOpen = m_lstOpen;
    for (const OpenBox& open : lstOpen) {
        if (!open.pBox)
            continue;
        if (open.bTells)
            tellInNotice(open.sTitle, open.sText);
        else
            writeLog(1, "[WidgetNotifier][endWithoutBoxes] the question %s: %s is left unanswered",
                     qUtf8Printable(open.sTitle), qUtf8Printable(open.sText));
        open.pBox->reject();
    }
}

int WidgetNotifier::answerWithoutBox(const QString& sTitle, const QString& sText, int nButtons, Format format)
{
    const int nAnswer = safeAnswer(nButtons);
    if (nAnswer == OK)
        tellInNotice(sTitle, format == RICH_TEXT ? plainText(sText) : sText);
    else
        writeLog(1, "[WidgetNotifier][answerWithoutBox] the agent ends: the question is not asked, answer %d",
                 nAnswer);
    return nAnswer;
}

void WidgetNotifier::tellInNotice(const QString& sTitle, const QString& sText)
{
    if (!m_pBalloons) {
        writeLog(1, "[WidgetNotifier][tellInNotice] no window: only the log holds %s: %s",
                 qUtf8Printable(sTitle), qUtf8Printable(sText));
        return;
    }
    writeLog(1, "[WidgetNotifier][tellInNotice] %s: %s", qUtf8Printable(sTitle), qUtf8Printable(sText));
    m_pBalloons->showLasting(sTitle, sText);
}
