/*
 * Records each address as a strict URL and reports it handed over, or not opened with m_sFailure.
 */
#include "FakeUrlLauncher.h"

void FakeUrlLauncher::open(const QString& sAddress, const HandoffWatch& watch)
{
    m_lstUrls.append(QUrl(sAddress, QUrl::StrictMode));
    watch.reportOutcome(m_sFailure.isEmpty() ? HandoffWatch::HANDED_OVER : HandoffWatch::NOT_OPENED,
                        m_sFailure.isEmpty() ? "taken by the fake browser" : m_sFailure);
}
