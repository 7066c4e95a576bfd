#pragma once

#include "core/Notifier.h"

#include <QList>
#include <QPointer>

class Balloons;
class QMessageBox;

// The program's notices: modal message boxes without icon and parent that never end the program when
// closed, and balloons where the main window shows its own (the tray, or the desktop's notices). Once the
// agent ends by an end signal no box waits: what it tells becomes a notice that outlives the agent.
class WidgetNotifier : public Notifier
{
public:
    int showMessage(const QString& sTitle, const QString& sText, int nButtons = OK,
                    Format format = PLAIN_TEXT) override;
    int askWithCheckBox(const QString& sTitle, const QString& sText, const QString& sCheckText,
                        bool* pChecked) override;
    void showBalloon(const QString& sTitle, const QString& sText) override;
    void endWithoutBoxes() override;

    void setBalloons(Balloons* pBalloons);
    bool isEndingWithoutBoxes() const { return m_bEnding; }

private:
    // A box on show, with what it tells; bTells when it only tells (its one answer is OK).
    struct OpenBox {
        QPointer<QMessageBox> pBox;
        QString sTitle;
        QString sText;
        bool bTells;
    };
    // The box runs its loop; it is known as open meanwhile, so that an end signal can close it.
    int runBox(QMessageBox* pBox, const OpenBox& open);
    // In place of a box while the agent ends: the log, a notice for a box that tells, the safe answer.
    int answerWithoutBox(const QString& sTitle, const QString& sText, int nButtons, Format format);
    void tellInNotice(const QString& sTitle, const QString& sText);

    QPointer<Balloons> m_pBalloons;
    QList<OpenBox> m_lstOpen;
    bool m_bEnding = false;
};
