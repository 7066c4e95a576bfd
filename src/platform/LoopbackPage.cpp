#include "LoopbackPage.h"

#include "LoopbackListener.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QThread>

namespace
{
constexpr int TOKEN_WORDS = 8; // 256 bits

QByteArray newToken()
{
    quint32 words[TOKEN_WORDS];
    QRandomGenerator::system()->fillRange(words);
    return QByteArray(reinterpret_cast<const char*>(words), sizeof(words))
        .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

// Only what a fully encoded address holds: nothing that could end a header line.
bool isPlainAddress(const QByteArray& address)
{
    if (address.isEmpty())
        return false;
    for (const char c : address)
        if (c <= ' ' || c > '~')
            return false;
    return true;
}
} // namespace

LoopbackPage* LoopbackPage::serve(const QString& sAddress, int nWaitMs, int nRequestMs, QString* pWhy)
{
    const QByteArray address = sAddress.toLatin1();
    if (!isPlainAddress(address) || QString::fromLatin1(address) != sAddress) {
        *pWhy = "the address is not fully encoded";
        return nullptr;
    }
    qRegisterMetaType<LoopbackPage::End>("LoopbackPage::End");
    const QByteArray path = "/" + newToken();
    auto* pListener = new LoopbackListener(address, path, nWaitMs, nRequestMs);
    if (!pListener->listen(pWhy)) {
        delete pListener;
        return nullptr;
    }
    auto* pThread = new QThread;
    pThread->setObjectName("LoopbackPage");
    pThread->start();
    if (!pThread->isRunning()) {
        *pWhy = "the system gave no thread for the listener";
        delete pListener;
        delete pThread;
        return nullptr;
    }
    const QString sHanded =
        QString("http://127.0.0.1:%1%2").arg(pListener->port()).arg(QString::fromLatin1(path));
    pListener->moveToThread(pThread);
    connect(pThread, &QThread::finished, pListener, &LoopbackListener::release, Qt::DirectConnection);
    auto* pPage = new LoopbackPage(pListener, pThread, sHanded);
    QMetaObject::invokeMethod(
        pListener, [pListener] { pListener->begin(); }, Qt::QueuedConnection);
    return pPage;
}

// Owned by the application until it ends itself, so one still waiting at the agent's end goes with it.
LoopbackPage::LoopbackPage(LoopbackListener* pListener, QThread* pThread, const QString& sHandedAddress)
    : QObject(QCoreApplication::instance()), m_pListener(pListener), m_pThread(pThread),
      m_sHandedAddress(sHandedAddress)
{
    connect(m_pListener, &LoopbackListener::ended, this, &LoopbackPage::listenerEnded, Qt::QueuedConnection);
    connect(m_pThread, &QThread::finished, this, &LoopbackPage::threadEnded, Qt::QueuedConnection);
}

LoopbackPage::~LoopbackPage()
{
    m_pThread->quit();
    m_pThread->wait();
    delete m_pListener;
    delete m_pThread;
}

QString LoopbackPage::handedAddress() const
{
    return m_sHandedAddress;
}

// The listener may be answering the browser at this moment: what it did is what ended() says.
void LoopbackPage::close(const QString& sWhy)
{
    if (m_bEnded || m_bClosing)
        return;
    m_bClosing = true;
    LoopbackListener* pListener = m_pListener;
    QMetaObject::invokeMethod(
        pListener, [pListener, sWhy] { pListener->close(sWhy); }, Qt::QueuedConnection);
}

void LoopbackPage::listenerEnded(LoopbackPage::End eEnd, const QString& sWhat)
{
    if (m_bEnded)
        return;
    m_bEnded = true;
    emit ended(eEnd, sWhat);
}

// The listener has ended (and told its end first): nothing of this page is left to keep.
void LoopbackPage::threadEnded()
{
    deleteLater();
}
