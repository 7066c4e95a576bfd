#include "DialogCloseGuard.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QList>
#include <QWindow>

namespace
{
// The guards whose job must finish, the latest last.
QList<DialogCloseGuard*>& mustFinishGuards()
{
    static QList<DialogCloseGuard*> s_guards;
    return s_guards;
}

const int NOTE_MARGIN = 20;
} // namespace

DialogCloseGuard::DialogCloseGuard(QDialog* pDialog)
    : QObject(pDialog), m_pDialog(pDialog), m_pWatched(pDialog)
{
    m_pDialog->installEventFilter(this);
}

// A dialog that goes while its job should still finish leaves nobody waiting for good.
DialogCloseGuard::~DialogCloseGuard()
{
    if (mustFinishGuards().removeAll(this) > 0)
        emit mustFinishEnded();
}

void DialogCloseGuard::setJobRunning(bool bRunning)
{
    m_bJobRunning = bRunning;
    refuseClose(m_bJobRunning || m_bMustFinish);
}

void DialogCloseGuard::setMustFinish(bool bMustFinish)
{
    if (bMustFinish == m_bMustFinish)
        return;
    m_bMustFinish = bMustFinish;
    refuseClose(m_bJobRunning || m_bMustFinish);
    if (bMustFinish) {
        mustFinishGuards().append(this);
        return;
    }
    mustFinishGuards().removeAll(this);
    removeNote();
    emit mustFinishEnded();
}

DialogCloseGuard* DialogCloseGuard::mustFinishJob()
{
    return mustFinishGuards().isEmpty() ? nullptr : mustFinishGuards().last();
}

void DialogCloseGuard::tellWaiting(const QString& sText)
{
    m_pDialog->raise();
    m_pDialog->activateWindow();
    if (!m_pNote) {
        m_pNote = new QLabel(m_pDialog);
        m_pNote->setObjectName("label_waiting");
        m_pNote->setTextFormat(Qt::PlainText);
        m_pNote->setWordWrap(true);
        m_pNote->setStyleSheet("color: #373737;");
        m_nHeightBeforeNote = m_pDialog->height();
    }
    m_pNote->setText(sText);
    if (QLayout* pLayout = m_pDialog->layout()) {
        pLayout->addWidget(m_pNote);
        m_pNote->show();
        return;
    }
    // The progress dialogs place their widgets by hand: the line goes below them and the dialog grows.
    const int nWidth = m_pDialog->width() - 2 * NOTE_MARGIN;
    const int nHeight = m_pNote->heightForWidth(nWidth);
    m_pNote->setGeometry(NOTE_MARGIN, m_nHeightBeforeNote, nWidth, nHeight);
    m_pNote->show();
    m_pDialog->resize(m_pDialog->width(), m_nHeightBeforeNote + nHeight + NOTE_MARGIN / 2);
}

void DialogCloseGuard::removeNote()
{
    if (!m_pNote)
        return;
    const bool bPlacedByHand = !m_pDialog->layout();
    delete m_pNote;
    if (bPlacedByHand)
        m_pDialog->resize(m_pDialog->width(), m_nHeightBeforeNote);
}

void DialogCloseGuard::refuseClose(bool bRefuse)
{
    if (bRefuse == m_bRefusing)
        return;
    if (bRefuse) {
        const Qt::WindowFlags flags = m_pDialog->windowFlags();
        m_bHadCloseButton = flags.testFlag(Qt::WindowCloseButtonHint);
        m_bHadCustomize = flags.testFlag(Qt::CustomizeWindowHint);
    }
    m_bRefusing = bRefuse;
    applyCloseButton(!bRefuse);
}

bool DialogCloseGuard::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (m_bRefusing && pWatched == m_pWatched && isCloseRequest(pEvent)) {
        // A close event counts as accepted unless ignored: returning true alone would still close.
        pEvent->ignore();
        return true;
    }
    return QObject::eventFilter(pWatched, pEvent);
}

bool DialogCloseGuard::isCloseRequest(QEvent* pEvent)
{
    if (pEvent->type() == QEvent::Close)
        return true;
    if (pEvent->type() != QEvent::KeyPress)
        return false;
    // QDialog rejects on the Cancel key sequence; a key pressed in a child reaches the dialog's
    // filters on its way up.
    auto* pKey = static_cast<QKeyEvent*>(pEvent);
    return pKey->matches(QKeySequence::Cancel) || pKey->key() == Qt::Key_Escape;
}

void DialogCloseGuard::applyCloseButton(bool bShown)
{
    Qt::WindowFlags flags = m_pDialog->windowFlags();
    if (bShown) {
        flags.setFlag(Qt::WindowCloseButtonHint, m_bHadCloseButton);
        flags.setFlag(Qt::CustomizeWindowHint, m_bHadCustomize);
    } else {
        // Without CustomizeWindowHint the window system adds its default buttons back.
        flags.setFlag(Qt::WindowCloseButtonHint, false);
        flags.setFlag(Qt::CustomizeWindowHint, true);
    }
    if (flags == m_pDialog->windowFlags())
        return;
    QWindow* pWindow = m_pDialog->windowHandle();
    if (!m_pDialog->isVisible() || !pWindow) {
        m_pDialog->setWindowFlags(flags);
        return;
    }
    // setWindowFlags on a shown dialog re-creates it hidden, and hiding a dialog ends its exec().
    m_pDialog->overrideWindowFlags(flags);
    pWindow->setFlags(flags);
}
